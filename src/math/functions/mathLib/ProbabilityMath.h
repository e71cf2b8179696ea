#pragma once

#include "math/functions/mathLib/MathBase.h"

namespace abacor {

// Factorial, arrangements, selections and random numbers (from the facade's random source).
//   fac(5) → 120   fac(170) → 7.257415615308004e306 (products formed from x downward)
//   fac(171) → +∞, and fac(1e9) → +∞ at once: the loop ends as soon as the product overflows
//   fac(−1), fac(2.5) raise "The argument be a non-negative integer number."
//   npr(5, 2) → 20   ncr(5, 2) → 10   ncr(200, 100) → NaN (both factorials overflow)
class ProbabilityMath : public MathBase {
 public:
  ProbabilityMath(MathLib& mathLib, const MathContext& context) : MathBase(mathLib, context) {}

  double fac(double x) const;
  double npr(double x, double y) const;
  double ncr(double x, double y) const;
  // A uniform real in [0, 1); for a digit count that is not negative, rounded down to it.
  double random(double fractionDigits = -1) const;
  // ArithmeticError "The min argument (5) is greater than the max argument (1)." when max < min.
  double randomRange(double min = 0, double max = 1, double fractionDigits = -1) const;
  double randomRangeInt(double min, double max) const;
};

}  // namespace abacor
