#pragma once

#include <optional>
#include <vector>

#include "app/Version.h"
#include "calculator/data/dto/ChangeLogEntry.h"
#include "utils/EventDispatcher.h"
#include "utils/objectParser/IObjectParserTarget.h"

namespace abacor {

// The releases of the change log, in the order of the file. Filled by the object parser
// through parseObject (the file's top level is an array of entries, see ChangeLogEntry) and
// read by the release notes.
//
//   getEntries(Version("0.3.1"), Version("0.3.9")) → the entries from 0.3.1 to 0.3.9, both
//   included, compared by version code (the build number takes no part), in file order.
class ChangeLogModel final : public EventDispatcher, public IObjectParserCustomTarget {
 public:
  static constexpr const char* CHANGE = "change";

  const std::vector<ChangeLogEntry>& entries() const { return entries_; }

  // A missing minimum is the lowest version (code 0), a missing maximum the highest (code
  // 2147483647).
  std::vector<ChangeLogEntry> getEntries(const std::optional<Version>& minVersion = std::nullopt,
                                         const std::optional<Version>& maxVersion = std::nullopt) const;

  // Replaces the entries by those of the array and announces "change"; returns true (parsing
  // done). Anything but an array raises an ArgumentError "The obj argument (…) is not an
  // Array."; a malformed entry raises its own ArgumentError. On failure the entries stay as
  // they were and nothing is announced.
  bool parseObject(nlohmann::json& object) override;

  const ClassInfo& classInfo() const override;

 private:
  std::vector<ChangeLogEntry> entries_;
};

}  // namespace abacor
