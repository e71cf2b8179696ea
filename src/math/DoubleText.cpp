// Exact decimal printing of Double and the text forms built on it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "math/Double.h"
#include "math/DoubleInternal.h"
#include "math/supportClasses/SimpleBigInt.h"
#include "utils/Errors.h"
#include "utils/NumText.h"

namespace abacor {

namespace {

// One big integer serves both phases of printDigitsReference, which clears it before each fill, so
// nothing may be kept in it across a printing call.
SimpleBigInt& scratchBigInt() {
  static SimpleBigInt big(Double::BIG_INT_WORDS);
  return big;
}

std::vector<std::uint32_t>& scratchGroups() {
  static std::vector<std::uint32_t> groups = [] {
    std::vector<std::uint32_t> g;
    g.reserve(Double::INT_DIGITS_LENGTH + 1);
    return g;
  }();
  return groups;
}

int groupDigitCount(std::uint32_t g) { return g >= 1000 ? 4 : g >= 100 ? 3 : g >= 10 ? 2 : 1; }

// Fills all four places from the right and then copies the last width of them. For g = 42, width 2
// gives "42" and width 4 gives "0042"; width must be 1 to 4.
void appendGroup(std::string& out, std::uint32_t g, int width) {
  char buf[4];
  for (int i = 3; i >= 0; --i) {
    buf[i] = static_cast<char>('0' + g % 10);
    g /= 10;
  }
  out.append(buf + 4 - width, static_cast<std::size_t>(width));
}

// Rounds the quotient up for either sign: 5 gives 2, -5 gives -1.
int ceilDiv4(int a) { return a > 0 ? (a + 3) / 4 : -((-a) / 4); }

void checkFractionDigits(int fractionDigits) {
  if (fractionDigits < 0)
    throw RangeError("The fractionDigits argument (" + std::to_string(fractionDigits) +
                     ") must be a non-negative number.");
}

void checkPrecision(int precision) {
  if (precision < 0)
    throw RangeError("The precision argument (" + std::to_string(precision) + ") must be a non-negative number.");
}

}  // namespace

// Every caller gets the same object, so the next printing call overwrites digits still held by
// reference. Code that needs two expansions at once must copy the first.
SimpleBigDecimal& doubleScratchDecimal() {
  static SimpleBigDecimal dec = [] {
    SimpleBigDecimal d;
    d.dig.reserve(1100);
    return d;
  }();
  return dec;
}

// Writes whole 4-digit groups, so the result can hold more than n digits, or fewer when the
// expansion ends early. The digits are cut, never rounded, and may end in zeros that callers
// strip.
const SimpleBigDecimal& Double::printDigitsReference(int n) const {
  SimpleBigDecimal& dec = doubleScratchDecimal();
  SimpleBigInt& big = scratchBigInt();
  n = std::min(n, 1 << 20);  // no double has more digits; keeps the group arithmetic in range
  dec.sign = sign();
  dec.exp = -1;
  dec.dig.clear();
  int e = exponent();
  const bool normal = e != EXPONENT_ZERO;
  // Subnormals share the scale of the smallest normal exponent but lack the implicit bit.
  if (!normal) e = EXPONENT_MIN;
  const std::uint32_t top = fractionHigh() | (normal ? IMPLICIT_BIT_MASK : 0u);
  bool wroteInteger = false;
  if (e >= 0) {
    // The integer part, peeled off four decimal digits at a time from the bottom.
    big.clear();
    // The two shifts differ by 32 because top sits directly above the 32 bits of w0_.
    big.insertLowBits(top, e + 12);
    big.insertLowBits(w0_, e - 20);
    auto& groups = scratchGroups();
    groups.clear();
    do {
      groups.push_back(big.div16(10000));
    } while (!big.isZeroFlag());
    const int k = static_cast<int>(groups.size()) - 1;
    const int lead = groupDigitCount(groups[static_cast<std::size_t>(k)]);
    // For 1234567 the groups are 4567 and 123, so k = 1, lead = 3 and the exponent becomes -1 + 3
    // + 4 = 6.
    dec.exp += lead + 4 * k;
    // Index of the lowest group still needed. With n = 5 and lead = 3, one more group is enough;
    // when lead already covers n, j is at least k and the loop below writes nothing.
    const int j = std::max(0, k - ceilDiv4(n - lead));
    appendGroup(dec.dig, groups[static_cast<std::size_t>(k)], lead);
    for (int i = k - 1; i >= j; --i) appendGroup(dec.dig, groups[static_cast<std::size_t>(i)], 4);
    // If integer groups were left out, n is now zero or less, which also skips the fraction.
    n -= static_cast<int>(dec.dig.size());
    wroteInteger = true;
  }
  if (n > 0) {
    // The fraction, read as a binary fraction and multiplied out by 10000.
    big.clear();
    big.insertHighBits(top, 20 - e);
    big.insertHighBits(w0_, 52 - e);
    if (!big.isZero()) {
      if (!wroteInteger) {
        // Leading zero groups only lower the exponent; the non-zero test above guarantees that
        // this loop ends.
        std::uint32_t g;
        while ((g = big.mul16(10000)) == 0) dec.exp -= 4;
        const int count = groupDigitCount(g);
        appendGroup(dec.dig, g, count);
        // Accounts for zeros inside the first group: 0.05 gives g = 500, three digits, so the
        // exponent goes from -1 to -2.
        dec.exp -= 4 - count;
        n -= count;
      }
      while (n > 0 && !big.isZeroFlag()) {
        // Full width keeps inner zeros, which now hold a place.
        appendGroup(dec.dig, big.mul16(10000), 4);
        n -= 4;
      }
    }
  }
  if (dec.dig.empty()) {
    dec.exp = 0;
    dec.dig.assign(1, '0');
  }
  return dec;
}

const SimpleBigDecimal& Double::toBigDecimalImpl(int precision, bool reference) const {
  SimpleBigDecimal& dec = doubleScratchDecimal();
  if (exponent() == EXPONENT_INFINITY) {
    dec.sign = sign();
    dec.exp = SimpleBigDecimal::EXPONENT_INFINITY;
    dec.dig.clear();
    if (isNaN()) {
      // Non-finite values share one exponent marker; the digits tell them apart, being empty for
      // infinity and "0x" plus the payload for NaN.
      dec.dig.assign("0x");
      dec.dig += hexNanPayload();
    }
    return dec;
  }
  if (isZero()) {
    dec.sign = sign();
    dec.exp = 0;
    dec.dig.assign(1, '0');
    return dec;
  }
  if (reference) {
    // The returned references are ignored because all these routes fill the object that dec
    // already names.
    printDigitsReference(precision);
  } else if (!fastDigits(precision, false)) {
    printDigits(precision);
  }
  if (precision >= 0 && dec.dig.size() > static_cast<std::size_t>(precision))
    dec.dig.resize(static_cast<std::size_t>(std::max(precision, 0)));
  while (!dec.dig.empty() && dec.dig.back() == '0') dec.dig.pop_back();
  // Reached with precision 0, where the cut above removes every digit.
  if (dec.dig.empty()) {
    warn("Converting value (" + numberToString(number()) + ") to big decimal with precision=" +
         std::to_string(precision) + " resulted in zero significant digits.");
    dec.exp = 0;
    dec.dig.assign(1, '0');
  }
  return dec;
}

const SimpleBigDecimal& Double::_toBigDecimal(int precision) const { return toBigDecimalImpl(precision, false); }

const SimpleBigDecimal& Double::toBigDecimalReference(int precision) const {
  return toBigDecimalImpl(precision, true);
}

const SimpleBigDecimal& Double::_toBigDecimalAndRound(int precision) const {
  SimpleBigDecimal& dec = doubleScratchDecimal();
  // Fetches one extra digit, cut rather than rounded, so that rounding happens only once.
  toBigDecimalImpl(precision + 1, false);
  dec.roundToPrecision(precision);
  return dec;
}

// Returns a copy, which later printing calls leave untouched, unlike the references from the
// underscore methods.
SimpleBigDecimal Double::toBigDecimal(int precision, bool round) const {
  checkPrecision(precision);
  if (exponent() == EXPONENT_INFINITY || isZero()) return toBigDecimalImpl(1, true);
  if (precision == 0) {
    // The whole exact expansion: at most 767 significant digits for any double.
    SimpleBigDecimal& dec = doubleScratchDecimal();
    printDigitsReference(1 << 20);
    while (dec.dig.size() > 1 && dec.dig.back() == '0') dec.dig.pop_back();
    return dec;
  }
  return round ? _toBigDecimalAndRound(precision) : _toBigDecimal(precision);
}

void Double::appendExponential(std::string& out, int fractionDigits, bool trailingZeros) const {
  checkFractionDigits(fractionDigits);
  if (exponent() == EXPONENT_INFINITY) return appendNonFinite(out);
  // The extra digit is the one before the decimal point.
  _toBigDecimalAndRound(fractionDigits + 1)._appendExponential(out, fractionDigits, trailingZeros);
}

void Double::appendFixed(std::string& out, int fractionDigits, bool trailingZeros) const {
  checkFractionDigits(fractionDigits);
  if (exponent() == EXPONENT_INFINITY) return appendNonFinite(out);
  // Estimate the decimal exponent, from the real when it is current, else from the words.
  double l;
  if (!invalidateNumberFlag_) {
    l = std::log(std::fabs(number_)) * 0.4342944819032518;
  } else {
    l = 0.30102999566398114 *
        (exponent() + std::log(1 + fractionHigh() / 1048575.0) * 1.4426950408889634);
  }
  // The small bias keeps a power of ten whose logarithm lands just under an integer from being
  // estimated one too low.
  const std::int32_t est = toInt32(l + 0.00001);
  // For 123.456 with 2 fraction digits, est = 2 and p = 5; six digits 123456 are fetched and then
  // rounded to 12346. The sum is 64-bit so that a huge fractionDigits cannot overflow.
  std::int64_t p = static_cast<std::int64_t>(fractionDigits) + est + 1;
  SimpleBigDecimal& dec = doubleScratchDecimal();
  if (p >= 0) {
    _toBigDecimal(static_cast<int>(std::min<std::int64_t>(p + 1, 2147483647)));
    if (dec.exp > est) {
      warn("Assertion failed: (" + std::to_string(dec.exp) + " > " + std::to_string(est) +
           "); number=" + numberToString(number()) + " fractionDigits=" + std::to_string(fractionDigits) + ").");
    }
    // The estimate may be too high, so the rounding position is recomputed from the exact
    // exponent.
    p = static_cast<std::int64_t>(fractionDigits) + dec.exp + 1;
  }
  if (p >= 0) {
    dec.roundToPrecision(static_cast<int>(std::min<std::int64_t>(p, 2147483647)));
  } else {
    // The first digit lies at least two places beyond the last one shown, so the value rounds to
    // zero but keeps its sign: 0.0004 with 2 fraction digits gives p = -1.
    dec.sign = sign();
    dec.exp = 0;
    dec.dig.assign(1, '0');
  }
  dec._appendFixed(out, fractionDigits, trailingZeros);
}

void Double::appendGeneral(std::string& out, int precision, bool trailingZeros, int fixedMinExponent) const {
  checkPrecision(precision);
  if (exponent() == EXPONENT_INFINITY) return appendNonFinite(out);
  if (precision == 0) precision = 1;
  _toBigDecimalAndRound(precision)._appendGeneral(out, precision, trailingZeros, fixedMinExponent);
}

}  // namespace abacor
