#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace abacor {

// A line of formula text with chords in angle brackets, as the command line reads it: the
// text between the chords is formula text (FormulaTextReader), each chord one key-down
// with the names and rules of KeyLine:
//   "<F7>1/3"   → key F7, then the text "1/3"
//   "5<Ctrl+S>" → the text "5", then key Ctrl+S
// A chord that names no key makes the whole line unknown, as in KeyLine: no parts and the
// chord's text.
struct TextLine {
  struct Part {
    // The text, when code is 0.
    std::string text;
    // A chord's shortcut code (KeyCode), or 0 for text.
    int code = 0;
    // The characters of the line before this part, for the columns of the reader's errors.
    std::size_t offset = 0;
  };
  std::vector<Part> parts;
  std::optional<std::string> unknownChord;

  static TextLine parse(std::string_view line);
};

}  // namespace abacor
