// Any bytes as a number text, read by NumUtil::parseNumber and the Double constructor.
//
// Checks: nothing crashes; both readings give the same bits; the value agrees with glibc's
// strtod on the same number (the matched prefix rewritten as "[-]digits.digitse<exp>", since
// strtod knows neither blanks after the sign nor the rest of our pattern), except
//   - where the text lies halfway between two doubles: ties are resolved by the reading's
//     own arithmetic, not to even, and the reading weighs only the first 23 to 24 significant
//     digits exactly (next to a power of ten one place is lost), so a text within two units
//     of the 23rd digit of a midpoint is a tie to it as well;
//   - at decimal exponent 308 with more than 15 significant digits, and for exponent texts
//     beyond a billion, whose readings the reading leaves open.
// Texts without any digit must read as the infinity and not-a-number texts say.
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "math/Double.h"
#include "support/FuzzCheck.h"
#include "utils/NumUtil.h"

namespace abacor {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(text[at + k])) != word[k]) return false;
  return true;
}

// The reading of a text without digits: NaN, +Infinity or -Infinity.
double nonFiniteReading(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (startsWithNoCase(text, i, "nan")) return NAN;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
    while (i < text.size() && isBlank(text[i])) ++i;
  }
  if (!startsWithNoCase(text, i, "inf")) return NAN;
  return negative ? -HUGE_VAL : HUGE_VAL;
}

// The number at the start of the text in strtod's form, with its significant digits and
// the decimal exponent of the first of them.
struct Reference {
  bool anyDigit = false;
  bool open = false;  // a reading the rules leave to the implementation
  std::string text;
  std::string digits;
  long exp = 0;
};

Reference reference(std::string_view text) {
  Reference r;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') r.text += '-';
    ++i;
    while (i < n && isBlank(text[i])) ++i;
  }
  std::string intPart, fracPart;
  while (i < n && isDigit(text[i])) intPart += text[i++];
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && isDigit(text[i])) fracPart += text[i++];
  }
  r.anyDigit = !intPart.empty() || !fracPart.empty();
  std::string expText;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string sign;
    if (j < n && (text[j] == '+' || text[j] == '-')) sign = text[j++];
    std::string expDigits;
    while (j < n && isDigit(text[j])) expDigits += text[j++];
    const std::size_t lead = expDigits.find_first_not_of('0');
    if (lead == std::string::npos) {
      expDigits = expDigits.empty() ? "" : "0";
    } else {
      expDigits.erase(0, lead);
    }
    if (expDigits.size() > 9) r.open = true;
    if (!expDigits.empty()) expText = sign + expDigits;
  }
  r.text += (intPart.empty() ? "0" : intPart) + "." + fracPart + "e" + (expText.empty() ? "0" : expText);

  const std::string all = intPart + fracPart;
  const std::size_t first = all.find_first_not_of('0');
  if (first != std::string::npos && !r.open) {
    r.digits = all.substr(first);
    r.digits.erase(r.digits.find_last_not_of('0') + 1);
    r.exp = (expText.empty() ? 0 : std::strtol(expText.c_str(), nullptr, 10)) +
            static_cast<long>(intPart.size()) - static_cast<long>(first) - 1;
    if (r.exp == 308 && r.digits.size() > 15) r.open = true;
  }
  return r;
}

// The significant digits and decimal exponent of a "%.NLe" print.
void normalizePrint(const char* print, std::string& digits, long& exp) {
  digits.clear();
  const char* p = print;
  if (*p == '-') ++p;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  exp = *p ? std::strtol(p + 1, nullptr, 10) : 0;
  digits.erase(digits.find_last_not_of('0') + 1);
}

// The value of significant digits whose first has decimal exponent exp, in whole units of
// the 23rd significant digit of refExp, 10^(refExp - 22) (cut toward zero).
__int128 units(const std::string& digits, long exp, long refExp) {
  const long count = 23 + exp - refExp;
  __int128 v = 0;
  for (long k = 0; k < count; ++k) v = v * 10 + (k < static_cast<long>(digits.size()) ? digits[k] - '0' : 0);
  return v;
}

// Whether the reference lies halfway between the adjacent doubles a and b, as far as the
// reading can tell: it weighs the first 24 significant digits of a text (23 when the
// candidate has the next power of ten) and later digits only as one unit (so texts within
// two units of the 23rd digit of a midpoint count as ties, like the exact ones).
bool isTie(const Reference& r, double a, double b) {
  // The midpoint between the largest double and 2^1024 has 309 digits: its texts have
  // exponent 308 and more than 15 digits, which are left open.
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  if (std::nextafter(std::fmin(a, b), HUGE_VAL) != std::fmax(a, b)) return false;
  const long double mid = (static_cast<long double>(a) + b) / 2;  // exact in 64 bits
  static char print[1300];
  std::snprintf(print, sizeof print, "%.1200Le", std::fabs(mid));
  std::string digits;
  long exp = 0;
  normalizePrint(print, digits, exp);
  if (r.exp < exp - 1 || r.exp > exp) return false;
  const __int128 d = units(r.digits, r.exp, exp) - units(digits, exp, exp);
  return d >= -2 && d <= 2;
}

std::string describe(std::string_view text, double ours, double theirs) {
  return "text \"" + std::string(text) + "\" reads as " + NumUtil::toExponential(ours, 20) + ", strtod " +
         NumUtil::toExponential(theirs, 20);
}

}  // namespace
}  // namespace abacor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace abacor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double ours = NumUtil::parseNumber(text);
  const Double object(text);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(ours);
  fuzzCheck(object.bits() == bits || (std::isnan(ours) && std::isnan(object.number())),
            "parseNumber and the Double constructor disagree", std::string(text));

  const Reference r = reference(text);
  if (!r.anyDigit) {
    const double wanted = nonFiniteReading(text);
    fuzzCheck(std::isnan(wanted) ? std::isnan(ours) : ours == wanted, "a text without digits",
              describe(text, ours, wanted));
    return 0;
  }
  if (r.open) return 0;
  const double theirs = std::strtod(r.text.c_str(), nullptr);
  if (std::bit_cast<std::uint64_t>(theirs) == bits) return 0;
  fuzzCheck(isTie(r, ours, theirs), "the reading is not the nearest double", describe(text, ours, theirs));
  return 0;
}
