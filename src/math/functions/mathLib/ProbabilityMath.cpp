/*
 * Computes factorials, the permutation and combination counts built on them, and random numbers
 * drawn from the facade's current source, with range bounds checked before a draw.
 */
#include "math/functions/mathLib/ProbabilityMath.h"

#include <cmath>

#include "math/MathExt.h"
#include "math/functions/mathLib/MathLib.h"
#include "utils/Errors.h"
#include "utils/NumText.h"

namespace abacor {

namespace {

void checkRange(double min, double max) {
  if (max < min) {
    throw ArithmeticError("The min argument (" + numberToString(min) +
                          ") is greater than the max argument (" + numberToString(max) + ").");
  }
}

}  // namespace

double ProbabilityMath::fac(double x) const {
  if (!MathExt::isInteger(x) || x < 0)
    throw ArithmeticError("The argument be a non-negative integer number.");
  double product = 1;
  while (x > 1) {
    product *= x;
    // Ends the loop on overflow; above 2^53 subtracting 1 can leave x unchanged, so without this
    // it might never finish.
    if (std::isinf(product)) break;
    x -= 1;
  }
  return product;
}

double ProbabilityMath::npr(double x, double y) const {
  return fac(x) / fac(x - y);
}

// ncr(5, 2) = 120 / 2 / 6 = 10; y > x makes x - y negative, so fac raises.
double ProbabilityMath::ncr(double x, double y) const {
  return fac(x) / fac(y) / fac(x - y);
}

double ProbabilityMath::random(double fractionDigits) const {
  double r = mathLib().randomSource().next();
  if (fractionDigits < 0) return r;
  // FLOOR keeps a draw from rounding up to 1: 0.97 at one digit gives 0.9.
  return MathExt::roundToDigits(r, toInt32(fractionDigits), &RoundingMode::FLOOR);
}

double ProbabilityMath::randomRange(double min, double max, double fractionDigits) const {
  checkRange(min, max);
  // Any negative digit count becomes -1 before conversion, so -0.5 cannot turn into 0 digits.
  std::int32_t digits = fractionDigits < 0 ? -1 : toInt32(fractionDigits);
  return MathExt::randomRange(min, max, digits, mathLib().randomSource());
}

double ProbabilityMath::randomRangeInt(double min, double max) const {
  checkRange(min, max);
  return MathExt::randomRangeInt(min, max, mathLib().randomSource());
}

}  // namespace abacor
