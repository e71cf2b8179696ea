#include "calculator/session/KeyLine.h"

#include <array>
#include <cctype>

#include "calculator/keypad/KeyCode.h"

namespace abacor {

namespace {

using K = KeyCode;

// US layout keys that are not letters or digits (Windows virtual key codes).
constexpr int SEMICOLON = 186;
constexpr int BACKQUOTE = 192;
constexpr int LEFT_BRACKET = 219;
constexpr int RIGHT_BRACKET = 221;
constexpr int QUOTE = 222;

struct CharKey {
  char c;
  int code;
};

// Every printable ASCII character that is neither a letter nor a digit.
constexpr std::array<CharKey, 33> SYMBOLS{{
    {' ', K::SPACE},
    {'!', K::shift(K::digit(1))},
    {'"', K::shift(QUOTE)},
    {'#', K::shift(K::digit(3))},
    {'$', K::shift(K::digit(4))},
    {'%', K::shift(K::digit(5))},
    {'&', K::shift(K::digit(7))},
    {'\'', QUOTE},
    {'(', K::shift(K::digit(9))},
    {')', K::shift(K::digit(0))},
    {'*', K::shift(K::digit(8))},
    {'+', K::shift(K::EQUALS)},
    {',', K::COMMA},
    {'-', K::MINUS},
    {'.', K::PERIOD},
    {'/', K::SLASH},
    {':', K::shift(SEMICOLON)},
    {';', SEMICOLON},
    {'<', K::shift(K::COMMA)},
    {'=', K::EQUALS},
    {'>', K::shift(K::PERIOD)},
    {'?', K::shift(K::SLASH)},
    {'@', K::shift(K::digit(2))},
    {'[', LEFT_BRACKET},
    {'\\', K::BACKSLASH},
    {']', RIGHT_BRACKET},
    {'^', K::shift(K::digit(6))},
    {'_', K::shift(K::MINUS)},
    {'`', BACKQUOTE},
    {'{', K::shift(LEFT_BRACKET)},
    {'|', K::shift(K::BACKSLASH)},
    {'}', K::shift(RIGHT_BRACKET)},
    {'~', K::shift(BACKQUOTE)},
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

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// The key of a chord without modifiers: a name, F1 … F12 or one character.
int keyOfChord(std::string_view key) {
  for (const NamedKey& k : NAMED_KEYS)
    if (equalsIgnoreCase(key, k.name)) return k.code;
  if (key.size() >= 2 && key.size() <= 3 && (key[0] == 'F' || key[0] == 'f')) {
    int n = 0;
    for (char c : key.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
      n = n * 10 + (c - '0');
    }
    if (key[1] == '0') return 0;
    return n >= 1 && n <= 12 ? K::function(n) : 0;
  }
  if (key.size() != 1) return 0;
  char c = key[0];
  // A letter names its key in either case.
  if (std::isalpha(static_cast<unsigned char>(c)))
    return K::letter(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return KeyLine::codeOfChar(c);
}

}  // namespace

int KeyLine::codeOfChar(char c) {
  if (c >= '0' && c <= '9') return K::digit(c - '0');
  if (c >= 'a' && c <= 'z') return K::letter(static_cast<char>(c - 'a' + 'A'));
  if (c >= 'A' && c <= 'Z') return K::shift(K::letter(c));
  for (const CharKey& k : SYMBOLS)
    if (k.c == c) return k.code;
  return 0;
}

int KeyLine::codeOfChord(std::string_view chord) {
  int modifiers = 0;
  for (bool more = true; more;) {
    more = false;
    for (const auto& [prefix, bit] : {std::pair<std::string_view, int>{"Ctrl+", K::CTRL_KEY},
                                      {"Alt+", K::ALT_KEY},
                                      {"Shift+", K::SHIFT_KEY}}) {
      // "Ctrl++" is Ctrl and the key "+": a prefix needs a key after it.
      if (chord.size() > prefix.size() && startsWithIgnoreCase(chord, prefix)) {
        modifiers |= bit;
        chord.remove_prefix(prefix.size());
        more = true;
      }
    }
  }
  int key = keyOfChord(chord);
  return key == 0 ? 0 : key | modifiers;
}

KeyLine KeyLine::parse(std::string_view line) {
  KeyLine out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '<') {
      if (int code = codeOfChar(line[i])) out.codes.push_back(code);
      continue;
    }
    // The chord ends at the first ">" after at least one character, so "<>>" is the key ">".
    std::size_t end = line.find('>', i + 2);
    if (end == std::string_view::npos) {
      out.codes.clear();
      out.unknownChord = std::string(line.substr(i));
      return out;
    }
    std::string_view chord = line.substr(i + 1, end - i - 1);
    // A chord whose key is ">" ends at the second ">": "<Ctrl+>>".
    if (!chord.empty() && chord.back() == '+' && end + 1 < line.size() && line[end + 1] == '>') {
      chord = line.substr(i + 1, end - i);
      ++end;
    }
    int code = codeOfChord(chord);
    if (code == 0) {
      out.codes.clear();
      out.unknownChord = std::string(line.substr(i, end - i + 1));
      return out;
    }
    out.codes.push_back(code);
    i = end;
  }
  return out;
}

}  // namespace abacor
