#pragma once

#include <optional>
#include <span>

#include "math/functions/mathLib/MathBase.h"
#include "math/functions/polymorphism/PolyFun1.h"
#include "math/functions/polymorphism/PolyFun2.h"

namespace abacor {

// The arithmetic module: the basic operations, integer division, modulo and remainder,
// fractions, reciprocal, negation, absolute value and sign, the rounding family, clamping,
// gcd and lcm, logarithms, powers and roots.
//
// The dispatched operations (add … roundToNearest) are function objects built on first use
// on the facade's converter and kept for the module's lifetime; each signature is a public
// member named after the operation with the suffix Real, Fraction or Complex. The remaining
// operations take reals.
//   add(2, i) → 2+i (a complex number)      multiply(i, i) → −1+0i
//   divide(1, Fraction(1, 2)) → 2⁄1         mod(−7, 3) → 2   rem(−7, 3) → −1   div(−7, 2) → −4
//   divide(5, 0), div(5, 0), rem(5, 0) raise "Division by zero."; mod(5, 0) → 5
//   gcd(12, 18, 8) → 2   lcm(−4, 6) → −12   nthRoot(3, −8) → −2
//
// Fraction forms of div, mod and rem work exactly on the two quotients a = x.n⁄x.d and
// b = y.n⁄y.d: div gives the whole fraction q⁄1 with q = floor(a ÷ b), rem uses q truncated
// toward zero, and both mod and rem give a − b·q as the fraction (x.n·y.d − y.n·q·x.d)⁄(x.d·y.d).
// div and rem test y.n for zero ("Division by zero."); mod by a zero fraction gives x, as for
// reals.
class ArithmeticMath : public MathBase {
 public:
  ArithmeticMath(MathLib& mathLib, const MathContext& context) : MathBase(mathLib, context) {}

  // Dispatched two-argument operations, signatures (Number, Number), (Fraction, Fraction),
  // (ComplexNumber, ComplexNumber) unless noted.
  const PolyFun2& add() const;
  const PolyFun2& subtract() const;
  const PolyFun2& multiply() const;
  const PolyFun2& divide() const;
  const PolyFun2& div() const;
  const PolyFun2& mod() const;
  const PolyFun2& rem() const;
  const PolyFun2& fraction() const;
  // (Number, Number) and (ComplexNumber, Number).
  const PolyFun2& roundToDigits() const;
  // (Number, Number) and (ComplexNumber, ComplexNumber).
  const PolyFun2& roundToNearest() const;

  // Dispatched one-argument operations, signatures Number, Fraction, ComplexNumber; floor,
  // ceil, fix and round have no fraction form (a fraction is converted to a real).
  const PolyFun1& reciprocal() const;
  const PolyFun1& negate() const;
  const PolyFun1& abs() const;
  const PolyFun1& sign() const;
  const PolyFun1& floor() const;
  const PolyFun1& ceil() const;
  const PolyFun1& fix() const;
  const PolyFun1& round() const;

  double addReal(double x, double y) const { return x + y; }
  Fraction addFraction(const Fraction& x, const Fraction& y) const;
  ComplexNumber addComplex(const ComplexNumber& x, const ComplexNumber& y) const;
  double subtractReal(double x, double y) const { return x - y; }
  Fraction subtractFraction(const Fraction& x, const Fraction& y) const;
  ComplexNumber subtractComplex(const ComplexNumber& x, const ComplexNumber& y) const;
  double multiplyReal(double x, double y) const { return x * y; }
  Fraction multiplyFraction(const Fraction& x, const Fraction& y) const;
  ComplexNumber multiplyComplex(const ComplexNumber& x, const ComplexNumber& y) const;
  double divideReal(double x, double y) const;
  Fraction divideFraction(const Fraction& x, const Fraction& y) const;
  ComplexNumber divideComplex(const ComplexNumber& x, const ComplexNumber& y) const;
  double divReal(double x, double y) const;
  Fraction divFraction(const Fraction& x, const Fraction& y) const;
  ComplexNumber divComplex(const ComplexNumber& x, const ComplexNumber& y) const;
  double modReal(double x, double y) const;
  Fraction modFraction(const Fraction& x, const Fraction& y) const;
  ComplexNumber modComplex(const ComplexNumber& x, const ComplexNumber& y) const;
  double remReal(double x, double y) const;
  Fraction remFraction(const Fraction& x, const Fraction& y) const;
  ComplexNumber remComplex(const ComplexNumber& x, const ComplexNumber& y) const;
  Fraction fractionReal(double x, double y) const;
  Fraction fractionFraction(const Fraction& x, const Fraction& y) const { return divideFraction(x, y); }
  ComplexNumber fractionComplex(const ComplexNumber& x, const ComplexNumber& y) const {
    return divideComplex(x, y);
  }
  double roundToDigitsReal(double x, double fractionDigits) const;
  ComplexNumber roundToDigitsComplex(const ComplexNumber& x, double fractionDigits) const;
  double roundToNearestReal(double x, double interval) const;
  ComplexNumber roundToNearestComplex(const ComplexNumber& x, const ComplexNumber& interval) const;

  double reciprocalReal(double x) const;
  Fraction reciprocalFraction(const Fraction& x) const;
  ComplexNumber reciprocalComplex(const ComplexNumber& x) const;
  double negateReal(double x) const { return -x; }
  Fraction negateFraction(const Fraction& x) const { return Fraction(-x.n(), x.d()); }
  ComplexNumber negateComplex(const ComplexNumber& x) const { return ComplexNumber(-x.re(), -x.im()); }
  double absReal(double x) const;
  Fraction absFraction(const Fraction& x) const;
  double absComplex(const ComplexNumber& x) const;
  double signReal(double x) const;
  // Fraction(s, 1) when the context's useIntegerFractions is set, else the real s.
  MathValue signFraction(const Fraction& x) const;
  ComplexNumber signComplex(const ComplexNumber& x) const;
  double floorReal(double x) const;
  ComplexNumber floorComplex(const ComplexNumber& x) const;
  double ceilReal(double x) const;
  ComplexNumber ceilComplex(const ComplexNumber& x) const;
  double fixReal(double x) const;
  ComplexNumber fixComplex(const ComplexNumber& x) const;
  double roundReal(double x) const;
  ComplexNumber roundComplex(const ComplexNumber& x) const;

  // Operations on reals (the function table passes the real values of its arguments).
  MathValue identity(const MathValue& x) const { return x; }
  // ArithmeticError "The min argument (3) is greater than the max argument (1)." when max < min.
  double clamp(double x, double min, double max) const;
  // Two or more arguments folded from the left; ArithmeticError "The arguments must be
  // integer numbers." for an argument that is not whole (NaN and infinities included).
  double gcd(std::span<const double> args) const;
  double lcm(std::span<const double> args) const;
  // The same over math values, by their real values (no copy of the arguments).
  double gcd(std::span<const MathValue> args) const;
  double lcm(std::span<const MathValue> args) const;
  double gcdReal(double x, double y) const;
  double lcmReal(double x, double y) const;
  double ln(double x) const;
  double log2(double x) const;
  double log10(double x) const;
  // "Division by zero." when ln(n) is zero.
  double logN(double n, double x) const;
  double square(double x) const { return x * x; }
  double cube(double x) const { return x * x * x; }
  double pow(double x, double n) const;
  // x to the power n: by repeated multiplication for a whole n up to MAX_EXACT_POWER, so
  // that (1+i)^2 is exactly 2i, else through the complex logarithm.
  ComplexNumber powComplex(const ComplexNumber& x, const ComplexNumber& n) const;
  static constexpr double MAX_EXACT_POWER = 1024;
  double exp10(double x) const;
  double exp(double x) const;
  double sqrt(double x) const;
  double curt(double x) const;
  double nthRoot(double n, double x) const;

 private:
  template <auto Real, auto Frac, auto Complex>
  const PolyFun2& standard2(std::optional<PolyFun2>& slot) const;
  PolyFun2& emplace2(std::optional<PolyFun2>& slot) const;
  PolyFun1& emplace1(std::optional<PolyFun1>& slot) const;
  bool isZeroForMod(double x) const;
  ComplexNumber quotient(const ComplexNumber& x, const ComplexNumber& y, double (*whole)(double)) const;
  double wholeQuotient(const Fraction& x, const Fraction& y, double (*whole)(double)) const;

  mutable std::optional<PolyFun2> add_, subtract_, multiply_, divide_, div_, mod_, rem_, fraction_;
  mutable std::optional<PolyFun2> roundToDigits_, roundToNearest_;
  mutable std::optional<PolyFun1> reciprocal_, negate_, abs_, sign_, floor_, ceil_, fix_, round_;
};

}  // namespace abacor
