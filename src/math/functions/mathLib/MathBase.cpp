/*
 * Zero tests, comparisons and angle conversions governed by the context in force at the time of
 * the call.
 */
#include "math/functions/mathLib/MathBase.h"

#include <cmath>

#include "math/MathExt.h"
#include "utils/Errors.h"

namespace abacor {

bool MathBase::isZero(double x) const {
  return isMathicFP() ? std::fabs(x) <= mathContext_->absoluteError() : x == 0;
}

// Applies the tolerance in either mode, unlike isZero: with absoluteError 1e-10, 1e-12 is nearly
// zero even under DIRECT.
bool MathBase::nearlyZero(double x) const {
  return std::fabs(x) <= mathContext_->absoluteError();
}

bool MathBase::nearlyEqual(double x, double y) const {
  return MathExt::nearlyEqual(x, y, mathContext_->absoluteError(), mathContext_->relativeError());
}

bool MathBase::isEqual(double x, double y) const {
  return isMathicFP() ? nearlyEqual(x, y) : x == y;
}

// Under MATHIC a tiny nonzero divisor within absoluteError raises too.
void MathBase::checkDiv0(double divisor) const {
  if (isZero(divisor)) throw ArithmeticError("Division by zero.");
}

MathValue MathBase::integerFraction(double x) const {
  if (mathContext_->useIntegerFractions()) return Fraction(x, 1);
  return x;
}

double MathBase::angleToRadians(double x) const {
  return MathExt::angleToRadians(x, mathContext_->angleUnit());
}

double MathBase::angleFromRadians(double x) const {
  return MathExt::angleFromRadians(x, mathContext_->angleUnit());
}

}  // namespace abacor
