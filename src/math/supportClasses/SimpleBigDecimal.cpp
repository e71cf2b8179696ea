/*
 * Rounds decimals held as digit text and writes them in exponential, fixed or general form. The
 * append forms without an underscore check their argument, send non-finite values to
 * appendNonFinite, round a copy in the shared scratch decimal and pass it to the underscore writer
 * of the same form, which only cuts or fills digits. Rounding has to come first, because a carry
 * can raise exp, and the writers place the point and choose the notation from exp.
 */
#include "math/supportClasses/SimpleBigDecimal.h"

#include <algorithm>

#include "utils/Errors.h"

namespace abacor {

// These are built at run time during static initialisation, so static initialisers in other source
// files must not rely on them.
const SimpleBigDecimal SimpleBigDecimal::ZERO(1, 0, "0");
const SimpleBigDecimal SimpleBigDecimal::NEG_ZERO(-1, 0, "0");
const SimpleBigDecimal SimpleBigDecimal::INFINITY_VALUE(1, EXPONENT_INFINITY, "");
const SimpleBigDecimal SimpleBigDecimal::NEG_INFINITY(-1, EXPONENT_INFINITY, "");
const SimpleBigDecimal SimpleBigDecimal::NAN_VALUE(1, EXPONENT_INFINITY, "NaN");

namespace {

void checkFractionDigits(int fractionDigits) {
  if (fractionDigits < 0)
    throw RangeError("The fractionDigits argument (" + std::to_string(fractionDigits) +
                     ") must be a non-negative number.");
}

void checkPrecision(int precision) {
  if (precision < 0)
    throw RangeError("The precision argument (" + std::to_string(precision) + ") must be a non-negative number.");
}

void appendExponentText(std::string& out, std::int32_t exp) {
  out += 'e';
  out += exp >= 0 ? '+' : '-';
  char buf[12];
  int n = 0;
  // Widening before the negation keeps it defined for the lowest 32-bit value. The loop below
  // yields the digits last one first, so they are buffered and written backwards.
  auto mag = static_cast<std::uint32_t>(exp >= 0 ? exp : -static_cast<std::int64_t>(exp));
  do {
    buf[n++] = static_cast<char>('0' + mag % 10);
    mag /= 10;
  } while (mag != 0);
  while (n > 0) out += buf[--n];
}

// Appends "." and the digits [from, from + count) of dig, cut or right-filled with "0" to
// count characters (trailingZeros), or with trailing zeros and a bare point removed.
void appendFractionPart(std::string& out, const std::string& dig, std::size_t from, std::size_t count,
                        bool trailingZeros) {
  if (count == 0) return;
  // Rounding drops trailing zeros, so dig can end before from; avail is then 0 and the subtraction
  // must not run, as it would wrap around.
  const std::size_t avail = from < dig.size() ? std::min(count, dig.size() - from) : 0;
  if (trailingZeros) {
    out += '.';
    out.append(dig, from, avail);
    out.append(count - avail, '0');
    return;
  }
  std::size_t n = avail;
  while (n > 0 && dig[from + n - 1] == '0') --n;
  if (n == 0) return;
  out += '.';
  out.append(dig, from, n);
}

}  // namespace

// Returns the one scratch decimal that the rounding forms share, so its content lasts only until
// the next of them runs. Its digit buffer keeps its capacity between calls, and a longer digit
// text makes it grow.
SimpleBigDecimal& SimpleBigDecimal::copyDec() {
  static SimpleBigDecimal scratch = [] {
    SimpleBigDecimal d;
    d.dig.reserve(1100);
    return d;
  }();
  return scratch;
}

SimpleBigDecimal& SimpleBigDecimal::setTo(int sign_, std::int32_t exp_, const std::string& dig_) {
  sign = sign_;
  exp = exp_;
  dig.assign(dig_);
  return *this;
}

SimpleBigDecimal& SimpleBigDecimal::copyFrom(const SimpleBigDecimal& other) {
  if (this == &other) return *this;
  sign = other.sign;
  exp = other.exp;
  dig.assign(other.dig);
  return *this;
}

SimpleBigDecimal& SimpleBigDecimal::roundToPrecision(int precision) {
  checkPrecision(precision);
  const auto p = static_cast<std::size_t>(precision);
  // Digits that already fit are left untouched, including trailing zeros. The finite test keeps
  // the "NaN" text of a not-a-number from being rounded as if it were digits.
  if (dig.size() <= p || !isFinite()) return *this;
  const char d = dig[p];
  // With no digit kept, the value becomes zero or one unit of the next higher place: 7 * 10^-3
  // turns into 1 * 10^-2, while 4 * 10^-3 turns into 0 with exp reset to 0. The sign stays in both
  // cases.
  if (precision == 0) {
    if (dig[0] < '5') {
      dig.assign("0");
      exp = 0;
    } else {
      dig.assign("1");
      ++exp;
    }
    return *this;
  }
  if (d < '5') {
    // Cutting can expose zeros at the end, which go too: "1004" to 3 digits becomes "1", not
    // "100". The first digit is never removed.
    std::size_t n = p;
    while (n > 1 && dig[n - 1] == '0') --n;
    dig.resize(n);
    return *this;
  }
  // Rounding up turns kept nines at the end into zeros, so they are dropped and the digit before
  // them is raised: "1299" to 3 digits gives "13". If all kept digits are nines, i reaches 0 and
  // the result is "1" with exp one higher.
  std::size_t i = p;
  while (i > 0 && dig[i - 1] == '9') --i;
  if (i == 0) {
    dig.assign("1");
    ++exp;
    return *this;
  }
  ++dig[i - 1];
  dig.resize(i);
  return *this;
}

void SimpleBigDecimal::appendNonFinite(std::string& out) const {
  if (isNaN()) {
    out += "NaN";
  } else {
    out += sign < 0 ? "-Infinity" : "Infinity";
  }
}

void SimpleBigDecimal::_appendExponential(std::string& out, int fractionDigits, bool trailingZeros) const {
  if (!isFinite()) return appendNonFinite(out);
  if (sign < 0) out += '-';
  out += dig.empty() ? '0' : dig[0];
  if (fractionDigits > 0) appendFractionPart(out, dig, 1, static_cast<std::size_t>(fractionDigits), trailingZeros);
  appendExponentText(out, exp);
}

void SimpleBigDecimal::_appendFixed(std::string& out, int fractionDigits, bool trailingZeros) const {
  if (!isFinite()) return appendNonFinite(out);
  if (sign < 0) out += '-';
  const auto f = static_cast<std::size_t>(std::max(fractionDigits, 0));
  const auto n = static_cast<std::int64_t>(dig.size());
  if (exp < 0) {
    out += '0';
    if (f == 0) return;
    // Zeros between the point and the first digit: exp -3 gives 2, as in 0.0015. Where z reaches
    // f, no digit of dig is written, and without trailing zeros the output stays a plain "0".
    const auto z = static_cast<std::size_t>(-(static_cast<std::int64_t>(exp) + 1));
    if (trailingZeros) {
      out += '.';
      const std::size_t zeros = std::min(z, f);
      out.append(zeros, '0');
      const std::size_t take = std::min(f - zeros, dig.size());
      out.append(dig, 0, take);
      out.append(f - zeros - take, '0');
    } else if (z < f) {
      std::size_t take = std::min(f - z, dig.size());
      while (take > 0 && dig[take - 1] == '0') --take;
      if (take == 0) return;
      out += '.';
      out.append(z, '0');
      out.append(dig, 0, take);
    }
    return;
  }
  // An exp of 5 means 6 integer digits, so "123" is filled up with three zeros to 123000.
  const std::int64_t intDigits = static_cast<std::int64_t>(exp) + 1;
  if (intDigits >= n) {
    out += dig;
    out.append(static_cast<std::size_t>(intDigits - n), '0');
    if (f > 0 && trailingZeros) {
      out += '.';
      out.append(f, '0');
    }
    return;
  }
  out.append(dig, 0, static_cast<std::size_t>(intDigits));
  appendFractionPart(out, dig, static_cast<std::size_t>(intDigits), f, trailingZeros);
}

std::string SimpleBigDecimal::_toExponential(int fractionDigits, bool trailingZeros) const {
  std::string out;
  _appendExponential(out, fractionDigits, trailingZeros);
  return out;
}

std::string SimpleBigDecimal::_toFixed(int fractionDigits, bool trailingZeros) const {
  std::string out;
  _appendFixed(out, fractionDigits, trailingZeros);
  return out;
}

void SimpleBigDecimal::appendExponential(std::string& out, int fractionDigits, bool trailingZeros) const {
  checkFractionDigits(fractionDigits);
  if (!isFinite()) return appendNonFinite(out);
  SimpleBigDecimal& c = copyDec();
  // One digit stands before the point, hence fractionDigits + 1 significant digits.
  c.copyFrom(*this).roundToPrecision(fractionDigits + 1);
  c._appendExponential(out, fractionDigits, trailingZeros);
}

void SimpleBigDecimal::appendFixed(std::string& out, int fractionDigits, bool trailingZeros) const {
  checkFractionDigits(fractionDigits);
  if (!isFinite()) return appendNonFinite(out);
  SimpleBigDecimal& c = copyDec();
  // Significant digits left when rounding at the last fraction place. 0.0015 with 3 fraction
  // digits gives 3 - 3 + 1 = 1, so "15" rounds to "2" and the text is 0.002. At n = 0 the first
  // digit still decides whether the last place becomes 1. Below 0 the value is under a tenth of
  // that place, so a zero of the same sign replaces it. The sum is 64-bit because exp may lie near
  // the 32-bit limits.
  const std::int64_t n = static_cast<std::int64_t>(fractionDigits) + exp + 1;
  if (n >= 0) {
    c.copyFrom(*this).roundToPrecision(static_cast<int>(std::min<std::int64_t>(n, 2147483647)));
  } else {
    c.copyFrom(sign < 0 ? NEG_ZERO : ZERO);
  }
  c._appendFixed(out, fractionDigits, trailingZeros);
}

void SimpleBigDecimal::appendGeneral(std::string& out, int precision, bool trailingZeros,
                                     int fixedMinExponent) const {
  checkPrecision(precision);
  if (!isFinite()) return appendNonFinite(out);
  if (precision == 0) precision = 1;
  SimpleBigDecimal& c = copyDec();
  // The notation is chosen from the rounded exponent: 999999.5 at precision 6 carries to 1 * 10^6,
  // and as 6 is not below 6 it is written "1e+6".
  c.copyFrom(*this).roundToPrecision(precision);
  c._appendGeneral(out, precision, trailingZeros, fixedMinExponent);
}

void SimpleBigDecimal::_appendGeneral(std::string& out, int precision, bool trailingZeros,
                                      int fixedMinExponent) const {
  if (fixedMinExponent <= exp && exp < precision) {
    // The integer part uses exp + 1 of the precision digits and the rest go after the point:
    // precision 6 with exp 2 leaves 3.
    _appendFixed(out, std::max(0, precision - exp - 1), trailingZeros);
  } else {
    _appendExponential(out, precision - 1, trailingZeros);
  }
}

std::string SimpleBigDecimal::toString() const {
  if (!isFinite()) {
    if (isNaN()) return "NaN(" + dig + ")";
    return sign < 0 ? "-Infinity" : "Infinity";
  }
  std::string out;
  if (sign < 0) out += '-';
  out += dig.empty() ? '0' : dig[0];
  if (dig.size() > 1) {
    out += '.';
    out.append(dig, 1);
  }
  out += 'e';
  if (exp > 0) out += '+';
  out += std::to_string(exp);
  return out;
}

}  // namespace abacor
