#pragma once

#include <string>
#include <vector>

#include "calculator/data/dto/ChangeLogEntry.h"

namespace abacor {

// The message of the release-notes alert. Each entry becomes blocks joined by one blank
// line: the heading (version text, then " - " and the description when there is one)
// underlined by as many em dashes as the heading has characters; "Features:", a blank line
// and one "• " line per feature, when the entry has a features list (even an empty one);
// the same for "Bugfixes:". Entries are joined by two blank lines, in the order given.
//
//   {1.2.3, "Spring", features ["Dark mode"]} →
//   1.2.3 - Spring
//   ——————————————
//
//   Features:
//
//   • Dark mode
class ReleaseNotesText {
 public:
  static constexpr const char* TITLE = "Release notes";
  static constexpr const char* BUTTON_LABEL = "OK";

  static std::string build(const std::vector<ChangeLogEntry>& entries);
  static std::string entryText(const ChangeLogEntry& entry);
  static std::string heading(const ChangeLogEntry& entry);
};

}  // namespace abacor
