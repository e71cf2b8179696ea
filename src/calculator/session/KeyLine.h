#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace abacor {

// A line of text typed as key-downs on a US keyboard, each a shortcut code (KeyCode: key
// code or'ed with the modifier bits).
//
// A printable ASCII character is the key, with Shift when the US layout needs it, that
// produces it: "7" → digit 7, "s" → S, "S" → Shift+S, "+" → Shift+"=", "*" → Shift+8,
// "(" → Shift+9, "^" → Shift+6, "%" → Shift+5, "?" → Shift+"/". A chord in angle brackets
// names one key with modifiers, in any order: <Enter>, <Esc>, <Backspace>, <Delete>,
// <Insert>, <Home>, <End>, <Left>, <Right>, <Up>, <Down>, <Space>, <F1> … <F12>, or one key
// character, each after any of "Ctrl+", "Alt+", "Shift+":
//   "5<Ctrl+S>"     → 5, Ctrl+S          "<Alt+Shift+5>" → 5 with Alt and Shift
//   "<Ctrl+=>"      → Ctrl+"="           "<Ctrl++>"      → Ctrl+Shift+"=" (the key of "+")
// Letters in a chord name their key whatever their case (<Ctrl+s> is <Ctrl+S>); the keys
// are those of UsKeyboard. Other characters (controls, non-ASCII bytes) press no key.
//
// A chord that names no key (<Foo>, <Ctrl+>, a "<" without its ">") makes the whole line
// unknown: parse gives no codes and the chord's text, "<Foo>".
struct KeyLine {
  std::vector<int> codes;
  // The text of the first chord that names no key.
  std::optional<std::string> unknownChord;

  static KeyLine parse(std::string_view line);
  // The key (and Shift) of one printable ASCII character; 0 for anything else.
  static int codeOfChar(char c);
  // The code of a chord's text without its angle brackets ("Ctrl+S"); 0 when it names no key.
  static int codeOfChord(std::string_view chord);
  // The chord whose "<" is at line[start]: its code, 0 when it names no key, and in end the
  // index of its ">" (the end of the line when there is none).
  static int chordAt(std::string_view line, std::size_t start, std::size_t& end);
};

}  // namespace abacor
