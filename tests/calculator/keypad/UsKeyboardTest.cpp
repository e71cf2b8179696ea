/*
 * Checks two ways of turning text into key codes: a single character, and a written chord such as
 * "Ctrl+S". Each test walks a table of expected codes and then tries input that must yield no
 * code. Expected codes are built with the KeyCode helpers, so the numeric values are not fixed
 * here.
 */
#include <gtest/gtest.h>

#include "calculator/keypad/KeyCode.h"
#include "calculator/keypad/UsKeyboard.h"

namespace abacor {
namespace {

using K = KeyCode;

TEST(UsKeyboardTest, CharactersAreTheirKeys) {
  struct Row {
    char c;
    int code;
  };
  // A symbol on the upper half of a key maps to that key plus shift: '+' shares a key with '=', so
  // it is shift with EQUALS.
  const Row rows[] = {
      {'7', K::digit(7)},
      {'s', K::letter('S')},
      {'S', K::shift(K::letter('S'))},
      {' ', K::SPACE},
      {'.', K::PERIOD},
      {',', K::COMMA},
      {'-', K::MINUS},
      {'=', K::EQUALS},
      {'/', K::SLASH},
      {'\\', K::BACKSLASH},
      {'+', K::shift(K::EQUALS)},
      {'*', K::shift(K::digit(8))},
      {'(', K::shift(K::digit(9))},
      {')', K::shift(K::digit(0))},
      {'^', K::shift(K::digit(6))},
      {'!', K::shift(K::digit(1))},
      {'%', K::shift(K::digit(5))},
      {'_', K::shift(K::MINUS)},
  };
  for (const Row& row : rows) EXPECT_EQ(UsKeyboard::codeOfChar(row.c), row.code) << row.c;
  EXPECT_FALSE(UsKeyboard::codeOfChar('\t'));
  EXPECT_FALSE(UsKeyboard::codeOfChar('\x7f'));
}

TEST(UsKeyboardTest, Chords) {
  struct Row {
    const char* chord;
    int code;
  };
  // Letter case does not add shift in a chord, unlike for a lone 'S', and modifier order does not
  // matter. "+" is both separator and key: "Ctrl++" is EQUALS with ctrl and shift.
  const Row rows[] = {
      {"Enter", K::ENTER},
      {"Esc", K::ESCAPE},
      {"Space", K::SPACE},
      {"F1", K::function(1)},
      {"F12", K::function(12)},
      {"Ctrl+S", K::ctrl(K::letter('S'))},
      {"Ctrl+s", K::ctrl(K::letter('S'))},
      {"Alt+Shift+5", K::shortcut(K::digit(5), false, true, true)},
      {"Shift+Alt+5", K::shortcut(K::digit(5), false, true, true)},
      {"Ctrl+=", K::ctrl(K::EQUALS)},
      {"Ctrl+Home", K::ctrl(K::HOME)},
      {"Ctrl+Alt+R", K::shortcut(K::letter('R'), true, true)},
      {"+", K::shift(K::EQUALS)},
      {"Ctrl++", K::shortcut(K::EQUALS, true, false, true)},
      {"Shift+=", K::shift(K::EQUALS)},
  };
  for (const Row& row : rows) EXPECT_EQ(UsKeyboard::parseChord(row.chord), row.code) << row.chord;
  // Key names are case-sensitive, function keys run from F1 to F12 without a leading zero, and a
  // modifier may not repeat or stand without a key.
  for (const char* bad :
       {"", "Hyper+X", "F0", "F13", "F01", "Ctrl+", "Ctrl+Ctrl+S", "enter", "Ctrl+Foo", "\t"}) {
    EXPECT_FALSE(UsKeyboard::parseChord(bad)) << bad;
  }
}

}  // namespace
}  // namespace abacor
