// The floating-point rules of Formatter: "e", "f", "g", "n", "a" and "p" through the exact
// printing of NumUtil, so every digit written is a correctly rounded digit of the double.
//   format("{:.2e}", 1234.5) → "1.23e+3"     format("{:.2f}", 1.005) → "1.00"
//   format("{:.1p}", 0.25) → "25.0%"        format("{:a}", 3) → "0x1.8p+1"
//   format("{:.0f}", 2.5) → "3"             (ties away from zero, on the exact value)
#include <cmath>

#include "utils/NumUtil.h"
#include "utils/formatter/Formatter.h"

namespace abacor {

namespace {

// "#" asks for a radix point even where the digits have none: "5e-1" → "5.e-1".
void insertRadixPoint(std::string& text, char marker) {
  if (text.find('.') != std::string::npos) return;
  const std::size_t at = text.find(marker);
  if (at != std::string::npos) text.insert(at, 1, '.');
}

// Left-fills the exponent digits after "e+", "e-", "p+" or "p-" at the end with "0".
void widenExponent(std::string& text, std::size_t width) {
  std::size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[text.size() - 1 - digits])))
    ++digits;
  if (digits == 0 || digits >= width || text.size() < digits + 2) return;
  const std::size_t sign = text.size() - digits - 1;
  const char marker = text[sign - 1];
  if ((text[sign] != '+' && text[sign] != '-') || (marker != 'e' && marker != 'p')) return;
  text.insert(sign + 1, width - digits, '0');
}

}  // namespace

std::string Formatter::floatDigits(const FormatSpec& spec, double magnitude) const {
  const bool alt = spec.altForm;
  std::int32_t precision = spec.precision;
  if (precision < 0) precision = spec.type == 'n' ? 17 : 6;
  std::string text;
  switch (spec.type) {
    case 'e':
      text = NumUtil::toExponential(magnitude, precision);
      if (alt) insertRadixPoint(text, 'e');
      break;
    case 'f':
      text = NumUtil::toFixed(magnitude, precision, true);
      if (alt && precision == 0) text += '.';
      break;
    case 'g':
    case 'n':
      text = NumUtil::toGeneral(magnitude, precision, alt, fixedMinExponent_);
      if (alt) insertRadixPoint(text, 'e');
      break;
    case 'a':
      text = NumUtil::toHexFloat(magnitude, alt);
      if (alt) insertRadixPoint(text, 'p');
      break;
    case 'p':
      text = NumUtil::toFixed(magnitude * 100, precision, true);
      text += alt && precision == 0 ? ".%" : "%";
      break;
    default:
      throw FormatterError(std::string("Invalid type \"") + spec.type + "\" in format spec \"" + spec.source +
                           "\".");
  }
  if (exponentWidth_ > 1 && spec.type != 'f' && spec.type != 'p')
    widenExponent(text, static_cast<std::size_t>(exponentWidth_));
  if (spec.upperCase)
    for (char& c : text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The sign (and "0x" for "a") is written apart from the digits so that "=" can fill
// between them; with a separator only the integer part is grouped, by three.
void Formatter::appendFloat(std::string& out, const FormatSpec& spec, double value) const {
  std::string sign;
  if (value < 0)
    sign = "-";
  else if (spec.sign != '-')
    sign = spec.sign;
  if (spec.type == 'a') sign += spec.upperCase ? "0X" : "0x";
  const std::string text = floatDigits(spec, std::fabs(value));
  if (!spec.groupSep) {
    appendNumber(out, spec, sign, text, "", 3, spec.align);
    return;
  }
  // The integer part is the leading run of digits: it ends at the radix point, at the
  // exponent, or at the "%" of "p" ("Infinity" and "NaN" have none to group).
  std::size_t cut = 0;
  while (cut < text.size() && text[cut] >= '0' && text[cut] <= '9') ++cut;
  const std::string digits = cut ? groupDigits(std::string_view(text).substr(0, cut), 3, spec.groupSep) : "";
  appendNumber(out, spec, sign, digits, std::string_view(text).substr(cut), 3, spec.align);
}

}  // namespace abacor
