#include "utils/formatter/FormatterConversionFun.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "utils/DateUtil.h"
#include "utils/NumText.h"
#include "utils/NumUtil.h"
#include "utils/formatter/UriCodec.h"

namespace abacor {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Gives −1 for any other character, so callers test for a result of at least 0.
int hexDigit(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t skipBlanks(std::string_view text) {
  // Skips the space and the ASCII range from tab to carriage return, which includes line feed,
  // vertical tab and form feed.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  return i;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

// The longest decimal literal at the start: [sign] ("Infinity" | digits ["." digits] |
// "." digits) [("e" | "E") [sign] digits]; empty when there is none.
std::string_view decimalPrefix(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // The returned view includes the sign, which leadingDecimal reads again to choose between the
  // two infinities.
  if (text.substr(i, 8) == "Infinity") return text.substr(0, i + 8);
  const std::size_t intEnd = skipDigits(text, i);
  std::size_t end = intEnd;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = skipDigits(text, end + 1);
    // A point counts if digits stand on at least one side: "5." and ".5" are taken whole, while
    // "." alone leaves `end` at i and gives an empty result.
    if (fractionEnd > end + 1 || intEnd > i) end = fractionEnd;
  }
  if (end == i) return {};
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t e = end + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    const std::size_t expEnd = skipDigits(text, e);
    // An exponent without digits is left out, so "3em" and "3e+" both give "3".
    if (expEnd > e) end = expEnd;
  }
  return text.substr(0, end);
}

// Shifts the 26 letters from `from` on to those from `to` on: 'h' is 7 after 'a' and becomes 'H',
// 7 after 'A'. Bytes of multi-byte UTF-8 characters lie outside both ranges and stay as they are.
FormatValue mapAscii(const FormatValue& value, char from, char to) {
  std::string text = value.toString();
  for (char& c : text)
    if (c >= from && c <= from + 25) c = static_cast<char>(c - from + to);
  return FormatValue(std::move(text));
}

FormatValue fromOptional(std::optional<std::string> text) {
  return text ? FormatValue(std::move(*text)) : FormatValue();
}

// Does nothing in compact mode, so appendJson can call it without testing. With indent 2, an item
// at depth 2 starts after four blanks.
void newline(std::string& out, int indent, int depth) {
  if (indent <= 0) return;
  out += '\n';
  out.append(static_cast<std::size_t>(indent * depth), ' ');
}

void appendJsonString(std::string& out, const std::string& text) {
  // The `false` keeps non-ASCII characters unescaped. The `replace` handler writes U+FFFD for
  // invalid UTF-8, where the default handler would throw.
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string isoDate(std::int64_t time) {
  // The remainder is negative for times before 1970, and adding 1000 brings it back into 0 to 999:
  // a time of −1 gives 999.
  const auto millis = static_cast<int>(((time % 1000) + 1000) % 1000);
  std::string out = DateUtil::format("%FT%T", time, true);
  out += '.';
  // Three digits are written one by one to keep leading zeros: 832 gives 8, 3, 2 and 7 gives 0, 0,
  // 7.
  out += static_cast<char>('0' + millis / 100);
  out += static_cast<char>('0' + millis / 10 % 10);
  out += static_cast<char>('0' + millis % 10);
  out += 'Z';
  return out;
}

void appendJson(std::string& out, const FormatValue& value, int indent, int depth) {
  // There is no default case, so a new kind needs its own: unmatched, it would write nothing and
  // leave broken JSON such as {"a":}.
  switch (value.kind()) {
    // Reached for nulls inside lists and objects or through a direct toJson call; the formatter
    // refuses a null argument before it converts.
    case FormatValue::Kind::NONE:
      out += "null";
      break;
    case FormatValue::Kind::BOOLEAN:
      out += value.boolean() ? "true" : "false";
      break;
    case FormatValue::Kind::NUMBER:
      // JSON has no notation for NaN or the infinities.
      if (std::isfinite(value.number()))
        appendNumber(out, value.number());
      else
        out += "null";
      break;
    case FormatValue::Kind::LIST: {
      // Returning early keeps an empty list as "[]" in indented output too, instead of splitting
      // the brackets over two lines.
      if (value.items().empty()) {
        out += "[]";
        break;
      }
      out += '[';
      bool first = true;
      for (const auto& item : value.items()) {
        if (!first) out += ',';
        first = false;
        newline(out, indent, depth + 1);
        appendJson(out, item, indent, depth + 1);
      }
      // Uses `depth`, not depth + 1, so that the closing bracket lines up with the line that
      // opened the list.
      newline(out, indent, depth);
      out += ']';
      break;
    }
    case FormatValue::Kind::OBJECT: {
      if (value.properties().empty()) {
        out += "{}";
        break;
      }
      out += '{';
      bool first = true;
      // Members are written in the order in which properties() yields them.
      for (const auto& [name, item] : value.properties()) {
        if (!first) out += ',';
        first = false;
        newline(out, indent, depth + 1);
        appendJsonString(out, name);
        out += indent > 0 ? ": " : ":";
        appendJson(out, item, indent, depth + 1);
      }
      newline(out, indent, depth);
      out += '}';
      break;
    }
    case FormatValue::Kind::DATE:
      appendJsonString(out, isoDate(value.time()));
      break;
    case FormatValue::Kind::TEXT:
    case FormatValue::Kind::FORMATTABLE:
      appendJsonString(out, value.toString());
      break;
  }
}

}  // namespace

// Identifiers that are taken keep their function, so a conversion registered beforehand under one
// of these names survives, and calling this twice changes nothing. Identifiers are case-sensitive:
// "j" and "J" are two entries. The same formatter is returned, so calls can be chained.
Formatter& FormatterConversionFun::extend(Formatter& formatter, bool numberConv, bool caseConv, bool jsonConv,
                                          bool uriConv) {
  if (numberConv) {
    formatter.addConversion("i", leadingInteger);
    formatter.addConversion("f", leadingDecimal);
    formatter.addConversion("n", exactNumber);
  }
  if (caseConv) {
    formatter.addConversion("u", upperCase);
    formatter.addConversion("l", lowerCase);
  }
  if (jsonConv) {
    formatter.addConversion("j", compactJson);
    formatter.addConversion("J", indentedJson);
  }
  if (uriConv) {
    formatter.addConversion("eu", encodeUri);
    formatter.addConversion("du", decodeUri);
    formatter.addConversion("ec", encodeUriComponent);
    formatter.addConversion("dc", decodeUriComponent);
  }
  return formatter;
}

// As the platform's integer reading: blanks, a sign, then "0x" and hexadecimal digits or
// decimal digits: "  -12.7kg" → −12, "0x1F" → 31, "px" → NaN.
FormatValue FormatterConversionFun::leadingInteger(const FormatValue& value) {
  // Kept in a named variable because `rest` is a view into it.
  const std::string text = value.toString();
  std::string_view rest = std::string_view(text).substr(skipBlanks(text));
  const bool negative = !rest.empty() && rest[0] == '-';
  if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) rest.remove_prefix(1);
  // At least one hexadecimal digit must follow the "x"; "0xg" goes on to the decimal branch, which
  // reads the "0" and gives 0.
  if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X') && hexDigit(rest[2]) >= 0) {
    // Summing in a double avoids integer overflow on long inputs, at the cost of exactness above
    // 2^53. "0x1F" gives 1, then 1 * 16 + 15 = 31.
    double result = 0;
    for (std::size_t i = 2; i < rest.size() && hexDigit(rest[i]) >= 0; ++i)
      result = result * 16 + hexDigit(rest[i]);
    return negative ? -result : result;
  }
  // The sign is already removed, so "-12.7kg" is scanned as "12.7kg": two digits, 12, then
  // negated.
  const std::size_t end = skipDigits(rest, 0);
  if (end == 0) return NOT_A_NUMBER;
  const double result = NumUtil::parseNumber(rest.substr(0, end));
  return negative ? -result : result;
}

// As the platform's decimal reading: blanks, then the longest decimal literal, read
// exactly: " 2.5e1x" → 25, ".5" → 0.5, "-Infinity" → −∞, "e5" → NaN.
FormatValue FormatterConversionFun::leadingDecimal(const FormatValue& value) {
  const std::string text = value.toString();
  const std::string_view literal = decimalPrefix(std::string_view(text).substr(skipBlanks(text)));
  if (literal.empty()) return NOT_A_NUMBER;
  // A numeric literal ends in a digit or a point, so the last letter is enough to recognize the
  // word.
  if (literal.back() == 'y') {  // "Infinity" with its sign
    const double infinity = std::numeric_limits<double>::infinity();
    return literal[0] == '-' ? -infinity : infinity;
  }
  return NumUtil::parseNumber(literal);
}

FormatValue FormatterConversionFun::exactNumber(const FormatValue& value) {
  // Hands over the whole text, without skipping blanks or cutting a prefix as the two readers
  // above do; what counts as a number is up to parseNumber.
  return NumUtil::parseNumber(value.toString());
}

FormatValue FormatterConversionFun::upperCase(const FormatValue& value) {
  return mapAscii(value, 'a', 'A');
}
FormatValue FormatterConversionFun::lowerCase(const FormatValue& value) {
  return mapAscii(value, 'A', 'a');
}

// Starts at depth 0, and the first line is not indented. A negative indent acts like 0.
std::string FormatterConversionFun::toJson(const FormatValue& value, int indent) {
  std::string out;
  appendJson(out, value, indent, 0);
  return out;
}

FormatValue FormatterConversionFun::compactJson(const FormatValue& value) {
  return toJson(value, 0);
}
FormatValue FormatterConversionFun::indentedJson(const FormatValue& value) {
  return toJson(value, 2);
}

// Like the three functions below, passes on a missing result from the codec as an empty value, so
// the failure is reported under the identifier used in the field.
FormatValue FormatterConversionFun::encodeUri(const FormatValue& value) {
  return fromOptional(UriCodec::encodeUri(value.toString()));
}
FormatValue FormatterConversionFun::decodeUri(const FormatValue& value) {
  return fromOptional(UriCodec::decodeUri(value.toString()));
}
FormatValue FormatterConversionFun::encodeUriComponent(const FormatValue& value) {
  return fromOptional(UriCodec::encodeUriComponent(value.toString()));
}
FormatValue FormatterConversionFun::decodeUriComponent(const FormatValue& value) {
  return fromOptional(UriCodec::decodeUriComponent(value.toString()));
}

}  // namespace abacor
