/*
 * Turns one JSON object of the change log into an entry, and an entry into its text form. fromJSON
 * passes each member to a helper that checks its type and throws an ArgumentError quoting the
 * offending JSON. A missing or null optional member becomes an empty optional, which toString
 * prints as an unquoted null, whereas the version must be present.
 */
#include "calculator/data/dto/ChangeLogEntry.h"

#include <limits>

#include "utils/Errors.h"
#include "utils/StrUtil.h"

namespace abacor {

namespace {

Version versionOf(const nlohmann::json& object) {
  auto it = object.find("version");
  if (it == object.end() || it->is_null()) throw ArgumentError("A change log entry has no version.");
  if (it->is_string()) return Version(it->get<std::string>());
  if (it->is_number_integer()) {
    auto code = it->get<std::int64_t>();
    // The code is read as 64 bits first, so 3000000000 is seen as too large instead of being
    // narrowed to a negative number. Anything out of range falls through to the error at the end.
    if (code >= 0 && code <= std::numeric_limits<std::int32_t>::max()) {
      return Version(static_cast<std::int32_t>(code));
    }
  }
  throw ArgumentError("The version (" + it->dump() + ") of a change log entry is not a version.");
}

std::optional<std::string> textOf(const nlohmann::json& object, const char* member) {
  auto it = object.find(member);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) {
    throw ArgumentError(std::string("The ") + member + " (" + it->dump() +
                        ") of a change log entry is not a String.");
  }
  return it->get<std::string>();
}

ChangeLogEntry::Lines linesOf(const nlohmann::json& object, const char* member) {
  auto it = object.find(member);
  if (it == object.end() || it->is_null()) return std::nullopt;
  bool valid = it->is_array();
  // Stops at the first element that is not a string, so ["a", 3] is refused as a whole. An empty
  // array passes and gives an empty list, which stays distinct from an absent member.
  for (std::size_t i = 0; valid && i < it->size(); ++i) valid = (*it)[i].is_string();
  if (!valid) {
    throw ArgumentError(std::string("The ") + member + " (" + it->dump() +
                        ") of a change log entry is not an Array of Strings.");
  }
  return it->get<std::vector<std::string>>();
}

std::string linesText(const ChangeLogEntry::Lines& lines) {
  return lines ? StrUtil::vectorToString(*lines) : std::string("null");
}

}  // namespace

ChangeLogEntry::ChangeLogEntry(Version version, std::optional<std::string> description, Lines features,
                               Lines bugfixes)
    : version_(std::move(version)),
      description_(std::move(description)),
      features_(std::move(features)),
      bugfixes_(std::move(bugfixes)) {}

ChangeLogEntry ChangeLogEntry::fromJSON(const nlohmann::json& object) {
  // find() on a JSON value that is not an object finds nothing, so without this check an array
  // would be reported as an entry without a version.
  if (!object.is_object()) {
    throw ArgumentError("A change log entry (" + object.dump() + ") is not an Object.");
  }
  return ChangeLogEntry(versionOf(object), textOf(object, "description"), linesOf(object, "features"),
                        linesOf(object, "bugfixes"));
}

std::string ChangeLogEntry::toString() const {
  std::string description = description_ ? "\"" + *description_ + "\"" : std::string("null");
  return "[ChangeLogEntry version=\"" + version_.toString() + "\" description=" + description +
         " features=" + linesText(features_) + " bugfixes=" + linesText(bugfixes_) + "]";
}

}  // namespace abacor
