#pragma once

#include "math/MathContext.h"
#include "math/objects/MathValue.h"

namespace abacor {

class MathLib;

// The base of every module of the math library: the facade and the context in force (both
// borrowed), and the tests that depend on the floating-point mode. The context is read at
// every call, so a changed mode or tolerance takes effect at once.
//   isZero(1e-323): MATHIC with absoluteError 2.2e-322 → true; DIRECT → false
class MathBase {
 public:
  MathBase(const MathBase&) = delete;
  MathBase& operator=(const MathBase&) = delete;

  MathLib& mathLib() const { return *mathLib_; }
  const MathContext& mathContext() const { return *mathContext_; }
  void setMathContext(const MathContext& context) { mathContext_ = &context; }

  bool isMathicFP() const { return &mathContext_->fpMode() == &FPMode::MATHIC; }
  // Under MATHIC a magnitude up to absoluteError, otherwise exactly 0.
  bool isZero(double x) const;
  bool nearlyZero(double x) const;
  bool nearlyEqual(double x, double y) const;
  // Under MATHIC nearlyEqual, otherwise x == y.
  bool isEqual(double x, double y) const;
  // Raises ArithmeticError "Division by zero." when isZero(divisor).
  void checkDiv0(double divisor) const;
  // Fraction(x, 1) when the context's useIntegerFractions is set, else x.
  MathValue integerFraction(double x) const;
  double angleToRadians(double x) const;
  double angleFromRadians(double x) const;

 protected:
  MathBase(MathLib& mathLib, const MathContext& context) : mathLib_(&mathLib), mathContext_(&context) {}
  ~MathBase() = default;

 private:
  MathLib* mathLib_;
  const MathContext* mathContext_;
};

}  // namespace abacor
