#pragma once

#include "math/functions/mathLib/MathBase.h"
#include "math/functions/polymorphism/PolyFun1.h"

namespace abacor {

// The truth value of a math value and the Boolean connectives. A truth value is taken as it
// is; anything else goes through the dispatched truth test: a real is true unless it is zero,
// a fraction unless its numerator is, a complex number unless both parts are, with zero as
// the floating-point mode defines it (MATHIC: at most absoluteError). NaN is true; a deferred
// number is converted to its real; no value fails with "No matching signature for (null).".
//   boolean(1e-323): MATHIC → false, DIRECT → true   and(0, y) → false without testing y
class LogicalMath : public MathBase {
 public:
  LogicalMath(MathLib& mathLib, const MathContext& context);

  bool boolean(const MathValue& x) const;
  bool not_(const MathValue& x) const { return !boolean(x); }
  bool and_(const MathValue& x, const MathValue& y) const { return boolean(x) && boolean(y); }
  bool or_(const MathValue& x, const MathValue& y) const { return boolean(x) || boolean(y); }
  bool xor_(const MathValue& x, const MathValue& y) const { return boolean(x) != boolean(y); }

  bool booleanReal(double x) const { return !isZero(x); }
  bool booleanFraction(const Fraction& x) const { return !isZero(x.n()); }
  bool booleanComplex(const ComplexNumber& x) const { return !(isZero(x.re()) && isZero(x.im())); }

  const PolyFun1& truthTest() const { return truthTest_; }

 private:
  PolyFun1 truthTest_;
};

}  // namespace abacor
