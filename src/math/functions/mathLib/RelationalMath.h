#pragma once

#include "math/functions/mathLib/MathBase.h"

namespace abacor {

// Comparisons of real values that treat nearly equal reals as equal, in both floating-point
// modes (tolerant equality with the context's absoluteError and relativeError).
//   equal(0.1 + 0.2, 0.3) → true   compare(1, 1 + 1e-15) → 0   larger(1, 1 + 1e-15) → false
//   equal(1, 1 + 1e-13) → false    compare(2, 1) → 1
// Complex numbers have the real value NaN and no order: every comparison with NaN is false
// except unequal, and compare gives NaN (reported as an invalid operation).
class RelationalMath : public MathBase {
 public:
  RelationalMath(MathLib& mathLib, const MathContext& context) : MathBase(mathLib, context) {}

  bool equal(double x, double y) const { return nearlyEqual(x, y); }
  bool unequal(double x, double y) const { return !nearlyEqual(x, y); }
  bool larger(double x, double y) const { return !nearlyEqual(x, y) && x > y; }
  bool largerEq(double x, double y) const { return nearlyEqual(x, y) || x > y; }
  bool smaller(double x, double y) const { return !nearlyEqual(x, y) && x < y; }
  bool smallerEq(double x, double y) const { return nearlyEqual(x, y) || x <= y; }
  // 0 when nearly equal, else 1 when x > y, else −1; NaN when either is NaN.
  double compare(double x, double y) const;
};

}  // namespace abacor
