#include "utils/CharConv.h"

#ifdef ABACOR_CHARCONV_STAND_IN

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace abacor {

namespace {

std::to_chars_result copyOut(char* first, char* last, const char* text, int length) {
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(length));
  return {first + length, std::errc{}};
}

// The text with its last mantissa digit stepped by one up (+1) or down (-1), carrying
// through the digits; empty when the step leaves the form d.ddd (9.99 up, 1.00 down).
std::string stepLastDigit(const std::string& text, int step) {
  std::string out = text;
  const std::size_t e = out.find('e');
  for (std::size_t i = e; i-- > 0;) {
    char& c = out[i];
    if (c == '.' || c == '-') continue;
    if (step > 0 && c < '9') {
      ++c;
      return out;
    }
    if (step < 0 && c > '0') {
      --c;
      return (i == (out[0] == '-' ? 1u : 0u) && c == '0') ? std::string() : out;
    }
    c = step > 0 ? '0' : '9';
  }
  return {};
}

bool readsBackAs(const std::string& text, double value) {
  return !text.empty() && std::strtod(text.c_str(), nullptr) == value;
}

}  // namespace

// For each precision the correctly rounded text is tried first; at a power of two the gap to
// the double below is half the gap above, so a neighbouring text of the same length may read
// back when the rounded one does not, and those are tried too.
std::to_chars_result doubleToChars(char* first, char* last, double value) {
  char buffer[64];
  if (!std::isfinite(value)) {
    const int n = std::snprintf(buffer, sizeof buffer, "%g", value);
    return copyOut(first, last, buffer, n);
  }
  for (int precision = 0; precision <= 17; ++precision) {
    const int n = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    const std::string rounded(buffer, static_cast<std::size_t>(n));
    std::string found;
    if (readsBackAs(rounded, value)) {
      found = rounded;
    } else {
      for (int step : {1, -1}) {
        std::string other = stepLastDigit(rounded, step);
        if (readsBackAs(other, value)) found = other;
      }
    }
    if (!found.empty()) return copyOut(first, last, found.data(), static_cast<int>(found.size()));
  }
  return {last, std::errc::value_too_large};
}

std::to_chars_result doubleToChars(char* first, char* last, double value, int fixedPrecision) {
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof buffer, "%.*f", fixedPrecision, value);
  return copyOut(first, last, buffer, n);
}

std::from_chars_result doubleFromChars(const char* first, const char* last, double& value) {
  const char* p = first;
  auto digitsAt = [&](const char* q) {
    while (q < last && *q >= '0' && *q <= '9') ++q;
    return q;
  };
  if (p < last && *p == '-') ++p;
  const char* mantissaStart = p;
  p = digitsAt(p);
  bool anyDigit = p != mantissaStart;
  if (p < last && *p == '.') {
    const char* fraction = p + 1;
    const char* end = digitsAt(fraction);
    if (end != fraction || anyDigit) p = end;
    anyDigit = anyDigit || end != fraction;
  }
  if (!anyDigit) return {first, std::errc::invalid_argument};
  bool nonZero = false;
  for (const char* q = mantissaStart; q < p; ++q) nonZero = nonZero || (*q >= '1' && *q <= '9');
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    const char* end = digitsAt(q);
    if (end != q) p = end;
  }
  const std::string text(first, p);
  const double read = std::strtod(text.c_str(), nullptr);
  if (std::isinf(read) || (read == 0 && nonZero)) return {p, std::errc::result_out_of_range};
  value = read;
  return {p, std::errc{}};
}

}  // namespace abacor

#endif
