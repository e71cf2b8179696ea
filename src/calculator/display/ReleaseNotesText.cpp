/*
 * Builds the alert's message as plain text, keeping no state between calls. build walks the
 * entries and asks entryText for each one; entryText takes its first line from heading and uses
 * that same string to measure the underline, so the two cannot drift apart.
 */
#include "calculator/display/ReleaseNotesText.h"

#include "utils/StrUtil.h"

namespace abacor {

namespace {

// Characters, not bytes: the underline must be as wide as a heading with non-ASCII text.
int characterCount(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) {
    // In UTF-8 the continuation bytes have the form 10xxxxxx, so counting the other bytes counts
    // characters: "é" is C3 A9 and adds 1, not 2.
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string listBlock(const char* title, const std::vector<std::string>& lines) {
  std::string block = std::string(title) + "\n\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) block += '\n';
    block += "• " + lines[i];
  }
  return block;
}

}  // namespace

std::string ReleaseNotesText::heading(const ChangeLogEntry& entry) {
  std::string text = entry.version().toString();
  // A description that is present but empty counts as none; otherwise the heading would end in a
  // dangling " - ".
  if (entry.description() && !entry.description()->empty()) text += " - " + *entry.description();
  return text;
}

std::string ReleaseNotesText::entryText(const ChangeLogEntry& entry) {
  std::string head = heading(entry);
  std::string text = head + "\n" + StrUtil::repeat("—", characterCount(head));
  if (entry.features()) text += "\n\n" + listBlock("Features:", *entry.features());
  if (entry.bugfixes()) text += "\n\n" + listBlock("Bugfixes:", *entry.bugfixes());
  return text;
}

std::string ReleaseNotesText::build(const std::vector<ChangeLogEntry>& entries) {
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text += "\n\n\n";
    text += entryText(entries[i]);
  }
  return text;
}

}  // namespace abacor
