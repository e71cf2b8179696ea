// The value rules of Formatter: handlers and self-formatting values, the choice of a type
// letter, and the integer and text rules. Floating point is in FormatterFloat.cpp.
#include <charconv>
#include <cmath>
#include <cstdint>

#include "utils/StrUtil.h"
#include "utils/formatter/Formatter.h"
#include "utils/formatter/Utf8.h"

namespace abacor {

namespace {

// Every field of every formatter is parsed into this one record, so formatting a field
// allocates no format spec. Nothing that runs while it is in use (the rules below) calls
// out of the formatter.
FormatSpec& sharedSpec() {
  thread_local FormatSpec spec;
  return spec;
}

[[noreturn]] void wrongClass(const char* expected, const FormatSpec& spec, const FormatValue& value) {
  throw FormatterArgumentError(std::string("Expected ") + expected +
                               " value for replacement field with format spec \"" + spec.source +
                               "\", but got \"" + value.toString() + "\".");
}

}  // namespace

// Digits grouped from the right: groupDigits("1234567", 3, ',') → "1,234,567".
std::string Formatter::groupDigits(std::string_view digits, std::size_t width, char separator) {
  std::string out;
  out.reserve(digits.size() + digits.size() / width);
  std::size_t first = digits.size() % width;
  if (first == 0) first = width;
  out.append(digits.substr(0, first));
  for (std::size_t i = first; i < digits.size(); i += width) {
    out += separator;
    out.append(digits.substr(i, width));
  }
  return out;
}

namespace {

// A one-byte fill (the usual case) is appended in place; a longer character is repeated.
void appendFill(std::string& out, const std::string& fill, std::int64_t count) {
  if (count <= 0) return;
  if (fill.size() == 1)
    out.append(static_cast<std::size_t>(count), fill[0]);
  else
    out += StrUtil::repeat(fill, static_cast<int>(count));
}

}  // namespace

void Formatter::appendValue(std::string& out, std::string_view specText, const FormatValue& value,
                            bool braces) {
  if (braces) {
    for (const Handler handler : handlers_) {
      if (std::optional<std::string> text = handler(specText, value)) {
        out += *text;
        return;
      }
    }
    if (value.isFormattable()) {
      out += value.formattable().toFormattedString(specText);
      return;
    }
  }
  FormatSpec& spec = sharedSpec();
  spec.parse(specText);
  if (spec.type == 0) {
    if (value.isNumber())
      spec.type = (value.isUInt32() || value.isInt32()) ? (value.number() >= 0 ? 'u' : 'd') : 'n';
    else
      spec.type = 's';
  } else {
    checkValueClass(spec, value);
  }
  if (spec.isIntType())
    appendSigned(out, spec, value.number());
  else if (spec.isUIntType())
    appendUnsigned(out, spec, value.number());
  else if (spec.isFloatType())
    appendFloat(out, spec, value.number());
  else
    appendText(out, spec, value.toString(), spec.align ? spec.align : '<');
}

void Formatter::checkValueClass(const FormatSpec& spec, const FormatValue& value) {
  if (spec.isUIntType() && !value.isUInt32()) wrongClass("an unsigned integer", spec, value);
  if (spec.isIntType() && !value.isInt32()) wrongClass("a signed integer", spec, value);
  if (spec.isFloatType() && !value.isNumber()) wrongClass("a numeric", spec, value);
}

void Formatter::appendUnsigned(std::string& out, const FormatSpec& spec, double value) const {
  const auto code = static_cast<std::uint32_t>(value);
  if (spec.type == 'c') {
    std::string character;
    appendUtf8(character, code);
    appendText(out, spec, character, spec.align ? spec.align : '>');
    return;
  }
  std::string_view prefix;
  std::size_t groupWidth = 0;
  int radix = 10;
  char align = spec.align;
  switch (spec.type) {
    case 'u':
      groupWidth = 3;
      if (align == '=') align = '>';
      break;
    case 'b':
      prefix = "0b", groupWidth = 4, radix = 2;
      break;
    case 'o':
      prefix = "0o", radix = 8;
      break;
    case 'x':
      prefix = spec.upperCase ? "0X" : "0x", groupWidth = 2, radix = 16;
      break;
    default:
      throw FormatterError(std::string("Invalid type \"") + spec.type + "\" in format spec \"" + spec.source +
                           "\".");
  }
  char buffer[40];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, code, radix).ptr;
  if (spec.upperCase)
    for (char* p = buffer; p < end; ++p)
      if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
  std::string digits(buffer, end);
  if (spec.groupSep && groupWidth) digits = groupDigits(digits, groupWidth, spec.groupSep);
  appendNumber(out, spec, prefix, digits, "", groupWidth, align);
}

void Formatter::appendSigned(std::string& out, const FormatSpec& spec, double value) const {
  const auto whole = static_cast<std::int64_t>(value);
  std::string sign;
  if (whole < 0)
    sign = "-";
  else if (spec.sign != '-')
    sign = spec.sign;
  std::string digits = std::to_string(whole < 0 ? -whole : whole);
  if (spec.groupSep) digits = groupDigits(digits, 3, spec.groupSep);
  appendNumber(out, spec, sign, digits, "", 3, spec.align);
}

// With a width and "=" the fill goes between prefix and digits; otherwise the whole number
// is filled as text, to the right by default.
void Formatter::appendNumber(std::string& out, const FormatSpec& spec, std::string_view prefix,
                             std::string_view digits, std::string_view suffix, std::size_t groupWidth,
                             char align) {
  if (spec.width > 0 && align == '=') {
    appendSignAware(out, spec, prefix, digits, suffix, groupWidth);
    return;
  }
  std::string text;
  text.reserve(prefix.size() + digits.size() + suffix.size());
  text.append(prefix).append(digits).append(suffix);
  appendText(out, spec, text, align ? align : '>');
}

// Fill "0" with a separator widens the digit groups instead: width 9 with "," turns
// "1,234" into "0,001,234" (the leading group is completed, then whole groups of zeros
// go in front, then whatever room is left, at least one zero and a separator).
void Formatter::appendSignAware(std::string& out, const FormatSpec& spec, std::string_view prefix,
                                std::string_view digits, std::string_view suffix, std::size_t groupWidth) {
  std::int64_t room = static_cast<std::int64_t>(spec.width) - static_cast<std::int64_t>(prefix.size()) -
                      static_cast<std::int64_t>(utf8Length(digits)) -
                      static_cast<std::int64_t>(suffix.size());
  out.append(prefix);
  if (spec.groupSep && groupWidth && spec.fill == "0") {
    std::string zeros;
    const std::size_t separator = digits.find(spec.groupSep);
    const std::size_t leading = separator == std::string_view::npos ? digits.size() : separator;
    for (std::size_t size = leading; size < groupWidth && room > 0; ++size, --room) zeros += '0';
    std::string front;
    const auto wholeGroup = static_cast<std::int64_t>(groupWidth + 1);
    while (room >= wholeGroup) {
      front.append(groupWidth, '0').append(1, spec.groupSep);
      room -= wholeGroup;
    }
    if (room > 0)
      out.append(static_cast<std::size_t>(std::max<std::int64_t>(room - 1, 1)), '0').append(1, spec.groupSep);
    out.append(front).append(zeros);
  } else {
    appendFill(out, spec.fill, room);
  }
  out.append(digits).append(suffix);
}

// "<" fills after, ">" before, "^" half before (rounded down) and the rest after; "=" does
// not apply to text. Widths count characters.
void Formatter::appendText(std::string& out, const FormatSpec& spec, std::string_view text, char align) {
  if (spec.width <= 0) {
    out.append(text);
    return;
  }
  if (align == '=') throw FormatterSyntaxError("Invalid align \"=\" in format spec \"" + spec.source + "\".");
  const std::int64_t missing =
      static_cast<std::int64_t>(spec.width) - static_cast<std::int64_t>(utf8Length(text));
  if (align == '<') {
    out.append(text);
    appendFill(out, spec.fill, missing);
  } else if (align == '>') {
    appendFill(out, spec.fill, missing);
    out.append(text);
  } else {
    const std::int64_t before = missing > 0 ? missing / 2 : 0;
    appendFill(out, spec.fill, before);
    out.append(text);
    appendFill(out, spec.fill, missing - before);
  }
}

}  // namespace abacor
