#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/Version.h"

namespace abacor {

// One release of the change log: its version, an optional short title and optional lists of
// new features and fixed faults, one line each. Immutable after construction.
//
// Made from one element of the change-log file:
//   {"version": "0.3.9.94", "description": "…", "features": ["…"], "bugfixes": ["…"]}
// "version" is a text (major.minor.patch or major.minor.patch.build, shown as written) or an
// integer version code (shown as major.minor.patch); other members are ignored. A missing
// or malformed version, or members of the wrong JSON type, raise an ArgumentError, which
// the loading controller reports as a parse error.
class ChangeLogEntry {
 public:
  using Lines = std::optional<std::vector<std::string>>;

  ChangeLogEntry(Version version, std::optional<std::string> description = std::nullopt,
                 Lines features = std::nullopt, Lines bugfixes = std::nullopt);

  static ChangeLogEntry fromJSON(const nlohmann::json& object);

  const Version& version() const { return version_; }
  const std::optional<std::string>& description() const { return description_; }
  const Lines& features() const { return features_; }
  const Lines& bugfixes() const { return bugfixes_; }

  // [ChangeLogEntry version="0.3.9" description="Spring" features=["a"] bugfixes=null]
  std::string toString() const;

 private:
  Version version_;
  std::optional<std::string> description_;
  Lines features_;
  Lines bugfixes_;
};

}  // namespace abacor
