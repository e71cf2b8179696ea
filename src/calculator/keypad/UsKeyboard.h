#pragma once

#include <optional>
#include <string_view>

namespace abacor {

// Typing on a US keyboard layout as shortcut codes (KeyCode), for the command line, the
// benchmarks and the tests: each printable ASCII character is the key that produces it,
// with Shift where the layout needs it, and a chord names a key with modifiers.
//
//   codeOfChar('7') → digit 7          codeOfChar('S') → Shift+S    codeOfChar('+') → Shift+"="
//   codeOfChar('(') → Shift+9          codeOfChar('%') → Shift+5    codeOfChar('\t') → none
//   parseChord("Ctrl+S") → Ctrl+S      parseChord("Alt+Shift+5") → Alt+Shift+5
//   parseChord("Ctrl+=") → Ctrl+"="    parseChord("Ctrl+Home") → Ctrl+Home
//   parseChord("Enter"), "Esc", "Backspace", "Delete", "Insert", "Home", "End", "Left",
//   "Right", "Up", "Down", "Space", "F1" … "F12"; parseChord("Hyper+X") → none
// In a chord a letter names its key in either case (Ctrl+s is Ctrl+S); any other character
// brings the Shift its key needs (Ctrl++ is Ctrl+Shift+"="). The modifiers "Ctrl+", "Alt+"
// and "Shift+" come in any order, each at most once.
class UsKeyboard {
 public:
  static std::optional<int> codeOfChar(char c);
  // The text between the angle brackets of a chord.
  static std::optional<int> parseChord(std::string_view chord);

 private:
  static std::optional<int> namedKey(std::string_view name);
};

}  // namespace abacor
