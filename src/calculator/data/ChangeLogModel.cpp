/*
 * Holds the list of change log entries, replaced as a whole by parsing a JSON array and queried by
 * a range of version codes. Parsing announces a change once the new list is in place, so listeners
 * can read it straight away. Queries return copies, which a later parse does not affect.
 */
#include "calculator/data/ChangeLogModel.h"

#include "utils/Errors.h"
#include "utils/StrUtil.h"

namespace abacor {

std::vector<ChangeLogEntry> ChangeLogModel::getEntries(const std::optional<Version>& minVersion,
                                                       const std::optional<Version>& maxVersion) const {
  // A missing bound becomes the extreme code, so one comparison serves open and closed ranges.
  std::int32_t minCode = minVersion ? minVersion->versionCode() : Version::MIN_VALUE.versionCode();
  std::int32_t maxCode = maxVersion ? maxVersion->versionCode() : Version::MAX_VALUE.versionCode();
  std::vector<ChangeLogEntry> found;
  for (const ChangeLogEntry& entry : entries_) {
    std::int32_t code = entry.version().versionCode();
    // Every entry is tested, so the file's order need not be sorted; a minimum above the maximum
    // simply gives an empty list.
    if (code >= minCode && code <= maxCode) found.push_back(entry);
  }
  return found;
}

bool ChangeLogModel::parseObject(nlohmann::json& object) {
  if (!object.is_array()) {
    throw ArgumentError("The obj argument (" + StrUtil::valueToString(object) + ") is not an Array.");
  }
  // Built aside, so that a malformed entry leaves the previous list in place.
  std::vector<ChangeLogEntry> parsed;
  parsed.reserve(object.size());
  for (const nlohmann::json& element : object) parsed.push_back(ChangeLogEntry::fromJSON(element));
  entries_ = std::move(parsed);
  dispatchEvent(CHANGE);
  return true;
}

const ClassInfo& ChangeLogModel::classInfo() const {
  static const ClassInfo INFO("ChangeLogModel", "abacor::ChangeLogModel", {});
  return INFO;
}

}  // namespace abacor
