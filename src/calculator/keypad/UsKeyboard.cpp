/*
 * Turns typed characters and chord text into integer key codes by plain table lookup, with no
 * state between calls. parseChord strips modifier prefixes into a bit mask and hands the remaining
 * text to namedKey, which tries the key names, then the function keys, then single characters
 * through codeOfChar. Input that matches nothing comes back as nullopt at each level, so a chord
 * with an unknown key yields no code even if its modifiers were valid.
 */
#include "calculator/keypad/UsKeyboard.h"

#include <array>
#include <string>

#include "calculator/keypad/KeyCode.h"

namespace abacor {

namespace {

using K = KeyCode;

struct CharKey {
  char c;
  int code;
};

// Shifted characters are written through the key they share, so '(' is Shift on the 9 key and '_'
// is Shift on the minus key.
constexpr std::array<CharKey, 32> PUNCTUATION{{
    {' ', K::SPACE},
    {'.', K::PERIOD},
    {',', K::COMMA},
    {'-', K::MINUS},
    {'=', K::EQUALS},
    {'/', K::SLASH},
    {'\\', K::BACKSLASH},
    {';', K::SEMICOLON},
    {'\'', K::QUOTE},
    {'`', K::BACKQUOTE},
    {'[', K::LEFT_BRACKET},
    {']', K::RIGHT_BRACKET},
    {'+', K::shift(K::EQUALS)},
    {'*', K::shift(K::digit(8))},
    {'(', K::shift(K::digit(9))},
    {')', K::shift(K::digit(0))},
    {'^', K::shift(K::digit(6))},
    {'!', K::shift(K::digit(1))},
    {'%', K::shift(K::digit(5))},
    {'@', K::shift(K::digit(2))},
    {'#', K::shift(K::digit(3))},
    {'$', K::shift(K::digit(4))},
    {'&', K::shift(K::digit(7))},
    {'_', K::shift(K::MINUS)},
    {':', K::shift(K::SEMICOLON)},
    {'"', K::shift(K::QUOTE)},
    {'~', K::shift(K::BACKQUOTE)},
    {'{', K::shift(K::LEFT_BRACKET)},
    {'}', K::shift(K::RIGHT_BRACKET)},
    {'|', K::shift(K::BACKSLASH)},
    {'<', K::shift(K::COMMA)},
    {'>', K::shift(K::PERIOD)},
}};

struct NamedKey {
  std::string_view name;
  int code;
};

constexpr std::array<NamedKey, 12> NAMED_KEYS{{
    {"Enter", K::ENTER},
    {"Esc", K::ESCAPE},
    {"Backspace", K::BACKSPACE},
    {"Delete", K::DELETE},
    {"Insert", K::INSERT},
    {"Home", K::HOME},
    {"End", K::END},
    {"Left", K::LEFT},
    {"Right", K::RIGHT},
    {"Up", K::UP},
    {"Down", K::DOWN},
    {"Space", K::SPACE},
}};

struct Modifier {
  std::string_view prefix;
  int bit;
};

constexpr std::array<Modifier, 3> MODIFIERS{{
    {"Ctrl+", K::CTRL_KEY},
    {"Alt+", K::ALT_KEY},
    {"Shift+", K::SHIFT_KEY},
}};

}  // namespace

// Both cases end at the capital's key code: 's' becomes letter('S'), while 'S' becomes the same
// code with Shift added.
std::optional<int> UsKeyboard::codeOfChar(char c) {
  if (c >= 'a' && c <= 'z') return K::letter(static_cast<char>(c - 'a' + 'A'));
  if (c >= 'A' && c <= 'Z') return K::shift(K::letter(c));
  if (c >= '0' && c <= '9') return K::digit(c - '0');
  for (const CharKey& key : PUNCTUATION) {
    if (key.c == c) return key.code;
  }
  return std::nullopt;
}

std::optional<int> UsKeyboard::namedKey(std::string_view name) {
  for (const NamedKey& key : NAMED_KEYS) {
    if (key.name == name) return key.code;
  }
  // The length test lets a lone "F" fall through to the letter key. For "F12", n goes 1, then 12;
  // "F0" and "F13" fail the range, and "F05" fails on its leading zero although n would be 5.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12 && name[1] != '0') return K::function(n);
    return std::nullopt;
  }
  if (name.size() != 1) return std::nullopt;
  char c = name[0];
  // A letter names its key, whatever its case.
  if (c >= 'a' && c <= 'z') return K::letter(static_cast<char>(c - 'a' + 'A'));
  // Unlike codeOfChar, no Shift is added for a capital: in a chord Shift has to be written out.
  if (c >= 'A' && c <= 'Z') return K::letter(c);
  return codeOfChar(c);
}

std::optional<int> UsKeyboard::parseChord(std::string_view chord) {
  int modifiers = 0;
  bool found = true;
  // A lone "+" (or "Ctrl++") is the key itself, so a prefix is taken only while a key
  // name remains after it.
  while (found) {
    found = false;
    // One pass can miss a prefix that stands earlier in the table, so passes repeat until none
    // matches: "Shift+Ctrl+A" loses "Shift+" in the first and "Ctrl+" in the second.
    for (const Modifier& m : MODIFIERS) {
      if (chord.size() > m.prefix.size() && chord.substr(0, m.prefix.size()) == m.prefix) {
        if ((modifiers & m.bit) != 0) return std::nullopt;
        modifiers |= m.bit;
        chord.remove_prefix(m.prefix.size());
        found = true;
      }
    }
  }
  std::optional<int> key = namedKey(chord);
  if (!key) return std::nullopt;
  // With OR, a modifier bit present on both sides is simply set once, where addition would carry
  // into another bit.
  return *key | modifiers;
}

}  // namespace abacor
