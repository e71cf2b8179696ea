#pragma once

#include "math/functions/mathLib/MathBase.h"

namespace abacor {

// The circular functions with their reciprocals and inverses, read and written in the
// context's angle unit, and the hyperbolic functions with their inverses on plain reals.
//
// Under MATHIC the circular functions are exact on whole multiples of the unit's right angle
// (90°, the double nearest π/2, 100 grad) and raise "Division by zero." at their poles:
//   sin 180° → 0 (DIRECT: 1.2246467991473532e-16)   cos 90° → 0   tan 90° raises
//   sin 30° → 0.49999999999999994 and tan 45° → 0.9999999999999999: off the grid, never snapped
// An angle is on the grid when the remainder of x ÷ R (truncated) is at most absoluteError in
// magnitude; the quadrant is x ÷ R rounded half up, brought into 0 … 3.
class TrigonometryMath : public MathBase {
 public:
  TrigonometryMath(MathLib& mathLib, const MathContext& context) : MathBase(mathLib, context) {}

  double sin(double x) const;
  double cos(double x) const;
  double tan(double x) const;
  double cot(double x) const;
  double sec(double x) const;
  double csc(double x) const;
  double asin(double x) const;
  double acos(double x) const;
  double atan(double x) const;
  double atanYX(double y, double x) const;
  double acot(double x) const;
  double asec(double x) const;
  double acsc(double x) const;

  double sinh(double x) const;
  double cosh(double x) const;
  double tanh(double x) const;
  double coth(double x) const;
  double sech(double x) const;
  double csch(double x) const;
  double asinh(double x) const;
  double acosh(double x) const;
  double atanh(double x) const;
  double acoth(double x) const;
  double asech(double x) const;
  double acsch(double x) const;

  // The unit's right angle: 90, 1.5707963267948966 or 100.
  double rightAngle() const;
  // The quadrant 0 … 3 of x on the right-angle grid, or −1 when x is off the grid or the
  // mode is DIRECT.
  int gridQuadrant(double x) const;
};

}  // namespace abacor
