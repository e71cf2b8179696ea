/*
 * Reads a format spec in one pass from left to right, with one shared position: each optional part
 * either matches and moves it on, or keeps the default set by reset(). Text left over after the
 * type letter makes the spec invalid. The type is stored in lower case with upperCase beside it,
 * so the type tests need only small letters.
 */
#include "utils/formatter/FormatSpec.h"

#include <cstring>

#include "utils/Errors.h"
#include "utils/formatter/Utf8.h"

namespace abacor {

namespace {

constexpr const char* TYPE_LETTERS = "sdiuboxXceEfFgGnaAp";

bool isAlign(char c) {
  return c == '<' || c == '>' || c == '=' || c == '^';
}

[[noreturn]] void invalidSpec(std::string_view text) {
  throw Error("Invalid format spec: \"" + std::string(text) + "\".");
}

}  // namespace

bool FormatSpec::isUIntType() const {
  return type == 'u' || type == 'b' || type == 'o' || type == 'x' || type == 'c';
}

bool FormatSpec::isFloatType() const {
  return type == 'e' || type == 'f' || type == 'g' || type == 'n' || type == 'a' || type == 'p';
}

void FormatSpec::reset() {
  fill.assign(1, ' ');
  align = 0;
  sign = '-';
  altForm = false;
  upperCase = false;
  groupSep = 0;
  width = 0;
  precision = -1;
  type = 0;
}

// Without digits it succeeds and leaves `out` alone, so the caller's default stands. Past
// MAX_NUMBER the digits are still consumed but no longer added, so a long run of them cannot
// overflow `value`.
bool FormatSpec::readNumber(std::string_view text, std::size_t& i, std::int32_t& out) {
  std::int64_t value = 0;
  bool any = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    any = true;
    if (value <= MAX_NUMBER) value = value * 10 + (text[i] - '0');
  }
  if (value > MAX_NUMBER) return false;
  if (any) out = static_cast<std::int32_t>(value);
  return true;
}

// When this throws, the fields read so far keep their new values.
void FormatSpec::parse(std::string_view text) {
  reset();
  source.assign(text);
  const std::size_t n = text.size();
  std::size_t i = 0;
  // A fill is any one character, so "<<" is fill "<" with alignment "<".
  const std::size_t fillLength = utf8SequenceLength(text, 0);
  // The fill is tested before a bare alignment and before the sign, so "-<5" has fill "-" and no
  // sign of its own. The length is in bytes, as a fill may take several.
  if (n > fillLength && isAlign(text[fillLength])) {
    fill.assign(text.substr(0, fillLength));
    align = text[fillLength];
    i = fillLength + 1;
  } else if (n > 0 && isAlign(text[0])) {
    align = text[0];
    i = 1;
  }
  if (i < n && (text[i] == '-' || text[i] == '+' || text[i] == ' ')) sign = text[i++];
  if (i < n && text[i] == '#') {
    altForm = true;
    ++i;
  }
  // Takes one zero only; the digits after it are the width, so "010" gives width 10.
  if (i < n && text[i] == '0') {
    fill.assign(1, '0');
    align = '=';
    ++i;
  }
  if (!readNumber(text, i, width)) invalidSpec(text);
  if (i < n && (text[i] == ',' || text[i] == '_' || text[i] == '*')) {
    groupSep = text[i] == '*' ? ' ' : text[i];
    ++i;
  }
  if (i < n && text[i] == '.') {
    ++i;
    // Set before reading, so that a bare "." means 0 and not the −1 of a missing precision.
    precision = 0;
    if (!readNumber(text, i, precision)) invalidSpec(text);
  }
  // strchr also finds the terminating zero of TYPE_LETTERS, so a zero character in the text must
  // be ruled out first.
  if (i < n && text[i] != 0 && std::strchr(TYPE_LETTERS, text[i]) != nullptr) {
    char letter = text[i++];
    upperCase = letter >= 'A' && letter <= 'Z';
    type = upperCase ? static_cast<char>(letter - 'A' + 'a') : letter;
  }
  // For "5q" the width stops at position 1 of 2, "q" is no type letter, and the spec is refused.
  if (i != n) invalidSpec(text);
}

std::string FormatSpec::toString() const {
  auto quoted = [](char c) { return c ? std::string("\"") + c + "\"" : std::string("\"\""); };
  std::string out = "[FormatSpec fill=\"" + fill + "\"";
  out += " align=" + quoted(align);
  out += " sign=" + quoted(sign);
  out += altForm ? " altForm=true" : " altForm=false";
  out += upperCase ? " upperCase=true" : " upperCase=false";
  out += " groupSep=" + quoted(groupSep);
  out += " width=" + std::to_string(width);
  out += " precision=" + std::to_string(precision);
  out += " type=" + quoted(type);
  out += " source=\"" + source + "\"]";
  return out;
}

}  // namespace abacor
