/*
 * Writes doubles as their shortest round-trip text and wraps doubles into 32-bit integers.
 * Appending handles NaN, infinities and zero first, so the digit code meets finite non-zero
 * values; it then splits the scientific form into bare digits and an exponent and lays these out
 * as plain or exponent text.
 */
#include "utils/NumText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "utils/CharConv.h"

namespace abacor {

void appendNumber(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  if (value == 0) {
    out += '0';
    return;
  }
  // Shortest round-trip digits in scientific form: "d.ddde±x".
  char sci[40];
  auto res = doubleToChars(sci, sci + sizeof sci, value);
  const char* end = res.ptr;
  const char* p = sci;
  bool negative = *p == '-';
  if (negative) ++p;
  const char* e = static_cast<const char*>(std::memchr(p, 'e', static_cast<std::size_t>(end - p)));
  char digits[24];
  int count = 0;
  for (const char* q = p; q < e; ++q)
    if (*q != '.') digits[count++] = *q;
  int exponent = 0;
  // from_chars rejects a leading "+", so that sign is skipped, while a "-" is left for it to read.
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);

  if (negative) out += '-';
  if (exponent >= 21 || exponent <= -7) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits + 1, static_cast<std::size_t>(count - 1));
    }
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    out += std::to_string(exponent < 0 ? -exponent : exponent);
  } else if (exponent < 0) {
    out += "0.";
    // 1.23e-6 has exponent -6: five zeros, then "123".
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits, static_cast<std::size_t>(count));
  } else if (count <= exponent + 1) {
    // A whole number: 1200 has digits "12" and exponent 3, so two zeros follow.
    out.append(digits, static_cast<std::size_t>(count));
    out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
  } else {
    out.append(digits, static_cast<std::size_t>(exponent + 1));
    out += '.';
    out.append(digits + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
  }
}

std::string numberToString(double value) {
  std::string out;
  appendNumber(out, value);
  return out;
}

std::int32_t toInt32(double value) {
  if (!std::isfinite(value)) return 0;
  double t = std::trunc(value);
  double m = std::fmod(t, 4294967296.0);
  // fmod keeps the sign of t, so -1 becomes 4294967295 here and reads back as -1.
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<std::uint32_t>(m);
  return static_cast<std::int32_t>(u);
}

}  // namespace abacor
