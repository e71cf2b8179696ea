// The fast route of the exact digit printing; printDigitsReference is the route it must
// match digit for digit (a differential test compares the two on millions of doubles).
#include <algorithm>

#include "math/Double.h"
#include "math/DoubleInternal.h"
#include "math/supportClasses/ExactDigits.h"

namespace abacor {

namespace {

// Significand and binary exponent of a finite non-zero value: |x| = m * 2^e2.
void decompose(std::uint64_t bits, std::uint64_t& m, int& e2) {
  const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
  m = bits & 0xfffffffffffffull;
  if (biased == 0) {
    e2 = -1074;
  } else {
    m |= 1ull << 52;
    e2 = biased - 1075;
  }
}

// ((a mod 4) + 4) mod 4
int mod4(int a) { return ((a % 4) + 4) % 4; }

}  // namespace

bool Double::fastDigits(int wanted, bool raw) const {
  if (exponent() == EXPONENT_INFINITY || isZero() || wanted < 1) return false;
  if (wanted > (raw ? ExactDigits::MAX_DIGITS - 3 : ExactDigits::MAX_DIGITS)) return false;
  std::uint64_t m;
  int e2;
  decompose(bits(), m, e2);
  ExactDigits ed;
  if (!ed.compute(m, e2)) return false;
  SimpleBigDecimal& dec = doubleScratchDecimal();
  dec.sign = sign();
  dec.exp = ed.exp;
  int length = wanted;
  if (raw) {
    // The big-integer route stops at the first 4-digit group border (counted from the
    // decimal point) at or beyond the wanted digits, or at the border after the expansion
    // ends (for a whole number, at the decimal point).
    length += mod4(ed.exp + 1 - wanted);
    if (ed.ends) {
      const int lastExp = ed.exp - ed.lastNonZero;
      const int border = std::min(0, lastExp >= 0 ? 0 : -4 * ((-lastExp + 3) / 4));
      length = std::min(length, ed.exp - border + 1);
    }
  }
  dec.dig.assign(ed.digits, static_cast<std::size_t>(length));
  return true;
}

const SimpleBigDecimal& Double::printDigits(int n) const {
  if (fastDigits(n, true)) return doubleScratchDecimal();
  return printDigitsReference(n);
}

}  // namespace abacor
