/*
 * Evaluates circular functions by first asking gridQuadrant for the angle's quadrant: 0 … 3
 * selects an entry of a four-value table, while −1 leads to the standard library on radians. The
 * inverses go the other way, computing in radians and converting the result to the context's unit.
 * The hyperbolic functions take no part in either conversion.
 */
#include "math/functions/mathLib/TrigonometryMath.h"

#include <cmath>

#include "math/MathExt.h"
#include "utils/Errors.h"

namespace abacor {

namespace {

// A pole on the grid: the entry of a quadrant table that has no value.
constexpr double POLE = 2.0;

// The mark 2 cannot clash with a result, since the other table entries are only −1, 0 and 1.
double onGrid(int quadrant, const double (&values)[4]) {
  double value = values[quadrant];
  if (value == POLE) throw ArithmeticError("Division by zero.");
  return value;
}

}  // namespace

// Units are told apart by address, not by content, so a copy of DEGREE would count as the last
// case and give 100.
double TrigonometryMath::rightAngle() const {
  const AngleUnit& unit = mathContext().angleUnit();
  if (&unit == &AngleUnit::DEGREE) return 90;
  if (&unit == &AngleUnit::RADIAN) return MathExt::PI1_2;
  return 100;
}

int TrigonometryMath::gridQuadrant(double x) const {
  if (!isMathicFP()) return -1;
  double right = rightAngle();
  // A NaN remainder (an infinite or NaN angle) is off the grid too.
  if (!(std::fabs(std::fmod(x, right)) <= mathContext().absoluteError())) return -1;
  // The quotient can differ slightly from a whole number, so it is rounded before it becomes a
  // table index.
  double n = MathExt::r(x / right);
  if (n < 0) {
    // Adds just enough full turns to reach 0 … 3: −90° gives n = −1, ceil(0.25) = 1 and so 3,
    // where sin is −1.
    n += 4 * std::ceil(-n / 4);
  } else if (n >= 4) {
    // 450° gives n = 5, floor(1.25) = 1 and so quadrant 1.
    n -= 4 * std::floor(n / 4);
  }
  int quadrant = static_cast<int>(n);
  return quadrant >= 0 && quadrant <= 3 ? quadrant : 0;
}

double TrigonometryMath::sin(double x) const {
  if (int q = gridQuadrant(x); q >= 0) return onGrid(q, {0, 1, 0, -1});
  return std::sin(angleToRadians(x));
}

double TrigonometryMath::cos(double x) const {
  if (int q = gridQuadrant(x); q >= 0) return onGrid(q, {1, 0, -1, 0});
  return std::cos(angleToRadians(x));
}

double TrigonometryMath::tan(double x) const {
  if (int q = gridQuadrant(x); q >= 0) return onGrid(q, {0, POLE, 0, POLE});
  return std::tan(angleToRadians(x));
}

double TrigonometryMath::cot(double x) const {
  if (int q = gridQuadrant(x); q >= 0) return onGrid(q, {POLE, 0, POLE, 0});
  double r = angleToRadians(x);
  // Only the table raises the pole error; here a zero sine divides through, so in DIRECT mode a
  // zero angle gives an infinity.
  return std::cos(r) / std::sin(r);
}

double TrigonometryMath::sec(double x) const {
  if (int q = gridQuadrant(x); q >= 0) return onGrid(q, {1, POLE, -1, POLE});
  return 1 / std::cos(angleToRadians(x));
}

double TrigonometryMath::csc(double x) const {
  if (int q = gridQuadrant(x); q >= 0) return onGrid(q, {POLE, 1, POLE, -1});
  return 1 / std::sin(angleToRadians(x));
}

double TrigonometryMath::asin(double x) const {
  return angleFromRadians(std::asin(x));
}
double TrigonometryMath::acos(double x) const {
  return angleFromRadians(std::acos(x));
}
double TrigonometryMath::atan(double x) const {
  return angleFromRadians(std::atan(x));
}
// Both signs count, so the result covers the full circle: (1, −1) gives 135°, where atan(−1) gives
// −45°.
double TrigonometryMath::atanYX(double y, double x) const {
  return angleFromRadians(std::atan2(y, x));
}

// Works through the reciprocal, so a negative x gives a negative angle: acot(−1) is −45°, not
// 135°.
double TrigonometryMath::acot(double x) const {
  checkDiv0(x);
  return angleFromRadians(std::atan(1 / x));
}

double TrigonometryMath::asec(double x) const {
  checkDiv0(x);
  return angleFromRadians(std::acos(1 / x));
}

double TrigonometryMath::acsc(double x) const {
  checkDiv0(x);
  return angleFromRadians(std::asin(1 / x));
}

// The hyperbolic functions come from the standard library, which keeps their digits where
// the formulas through exp and log lose them (sinh 1e-10, atanh 1e-10) or overflow
// (tanh 1000, arcsinh -1e8); the reciprocal ones are derived from them.
double TrigonometryMath::sinh(double x) const {
  return std::sinh(x);
}

double TrigonometryMath::cosh(double x) const {
  return std::cosh(x);
}

double TrigonometryMath::tanh(double x) const {
  return std::tanh(x);
}

double TrigonometryMath::coth(double x) const {
  checkDiv0(x);
  // tanh levels off at ±1, so coth(1000) is 1, where cosh ÷ sinh would be ∞ ÷ ∞.
  return 1 / std::tanh(x);
}

double TrigonometryMath::sech(double x) const {
  return 1 / std::cosh(x);
}

double TrigonometryMath::csch(double x) const {
  checkDiv0(x);
  return 1 / std::sinh(x);
}

double TrigonometryMath::asinh(double x) const {
  return std::asinh(x);
}

double TrigonometryMath::acosh(double x) const {
  return std::acosh(x);
}

double TrigonometryMath::atanh(double x) const {
  return std::atanh(x);
}

double TrigonometryMath::acoth(double x) const {
  checkDiv0(x);
  return atanh(1 / x);
}

// Real only for 0 < x ≤ 1: asech(2) asks for acosh(0.5), which is NaN.
double TrigonometryMath::asech(double x) const {
  checkDiv0(x);
  return acosh(1 / x);
}

double TrigonometryMath::acsch(double x) const {
  checkDiv0(x);
  return asinh(1 / x);
}

}  // namespace abacor
