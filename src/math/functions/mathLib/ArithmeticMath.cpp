/*
 * Implements arithmetic on reals, fractions and complex numbers, and offers it as dispatched
 * function objects. Each accessor builds its function object on the first call, registers one
 * typed method per supported argument type, and returns the stored object from then on. The typed
 * methods can also be called directly and build on one another: complex mod and rem go through
 * quotient, division and multiplication. Rounding methods read the rounding mode from the math
 * context on each call, so the cached function objects do not fix it. The last part works on
 * reals, apart from the complex power.
 */
#include "math/functions/mathLib/ArithmeticMath.h"

#include <cmath>
#include <complex>

#include "math/MathExt.h"
#include "math/functions/mathLib/MathLib.h"
#include "math/functions/polymorphism/PolyFunAdapters.h"
#include "utils/Errors.h"
#include "utils/NumText.h"

namespace abacor {

namespace {

// Short names for the signature tables below.
constexpr MathType N = MathType::NUMBER;
constexpr MathType F = MathType::FRACTION;
constexpr MathType C = MathType::COMPLEX_NUMBER;

// The squared magnitude, without a square root: it is zero for a zero number and serves directly
// as the divisor in complex division.
double abs2(const ComplexNumber& y) {
  return y.re() * y.re() + y.im() * y.im();
}
// This wrapper and floorOf give the overloaded standard functions one plain double(double)
// address, which the whole parameter of quotient and wholeQuotient needs.
double truncate(double x) {
  return std::trunc(x);
}
double floorOf(double x) {
  return std::floor(x);
}

}  // namespace

// ---- dispatched function objects, built on first use ----

PolyFun2& ArithmeticMath::emplace2(std::optional<PolyFun2>& slot) const {
  // Passes this instance along because the registered signatures are member functions and need an
  // object to run on.
  return slot.emplace(mathLib().typeConverter(), this);
}

PolyFun1& ArithmeticMath::emplace1(std::optional<PolyFun1>& slot) const {
  return slot.emplace(mathLib().typeConverter(), this);
}

// The three methods are template arguments, so each accessor names its own set at compile time and
// only the slot is a run-time argument. Both operands have the same type in every signature
// registered here.
template <auto Real, auto Frac, auto Complex>
const PolyFun2& ArithmeticMath::standard2(std::optional<PolyFun2>& slot) const {
  if (!slot) {
    PolyFun2& fun = emplace2(slot);
    fun.addSignature(N, N, &memberSignature2<Real>);
    fun.addSignature(F, F, &memberSignature2<Frac>);
    fun.addSignature(C, C, &memberSignature2<Complex>);
  }
  return *slot;
}

const PolyFun2& ArithmeticMath::add() const {
  return standard2<&ArithmeticMath::addReal, &ArithmeticMath::addFraction, &ArithmeticMath::addComplex>(add_);
}
const PolyFun2& ArithmeticMath::subtract() const {
  return standard2<&ArithmeticMath::subtractReal, &ArithmeticMath::subtractFraction,
                   &ArithmeticMath::subtractComplex>(subtract_);
}
const PolyFun2& ArithmeticMath::multiply() const {
  return standard2<&ArithmeticMath::multiplyReal, &ArithmeticMath::multiplyFraction,
                   &ArithmeticMath::multiplyComplex>(multiply_);
}
const PolyFun2& ArithmeticMath::divide() const {
  return standard2<&ArithmeticMath::divideReal, &ArithmeticMath::divideFraction,
                   &ArithmeticMath::divideComplex>(divide_);
}
const PolyFun2& ArithmeticMath::div() const {
  return standard2<&ArithmeticMath::divReal, &ArithmeticMath::divFraction, &ArithmeticMath::divComplex>(div_);
}
const PolyFun2& ArithmeticMath::mod() const {
  return standard2<&ArithmeticMath::modReal, &ArithmeticMath::modFraction, &ArithmeticMath::modComplex>(mod_);
}
const PolyFun2& ArithmeticMath::rem() const {
  return standard2<&ArithmeticMath::remReal, &ArithmeticMath::remFraction, &ArithmeticMath::remComplex>(rem_);
}
const PolyFun2& ArithmeticMath::fraction() const {
  return standard2<&ArithmeticMath::fractionReal, &ArithmeticMath::fractionFraction,
                   &ArithmeticMath::fractionComplex>(fraction_);
}

// The digit count is a real in both signatures, so a complex number has both parts rounded to the
// same number of digits. No fraction signature is registered.
const PolyFun2& ArithmeticMath::roundToDigits() const {
  if (!roundToDigits_) {
    PolyFun2& fun = emplace2(roundToDigits_);
    fun.addSignature(N, N, &memberSignature2<&ArithmeticMath::roundToDigitsReal>);
    fun.addSignature(C, N, &memberSignature2<&ArithmeticMath::roundToDigitsComplex>);
  }
  return *roundToDigits_;
}

// Here a complex number takes a complex interval, with a separate step for each part.
const PolyFun2& ArithmeticMath::roundToNearest() const {
  if (!roundToNearest_) {
    PolyFun2& fun = emplace2(roundToNearest_);
    fun.addSignature(N, N, &memberSignature2<&ArithmeticMath::roundToNearestReal>);
    fun.addSignature(C, C, &memberSignature2<&ArithmeticMath::roundToNearestComplex>);
  }
  return *roundToNearest_;
}

// Pastes the name into the slot and the method names: negate needs negate_, negateReal,
// negateFraction and negateComplex. A new use compiles only if all four members exist.
#define ABACOR_POLY1_NFC(name)                                                 \
  const PolyFun1& ArithmeticMath::name() const {                               \
    if (!name##_) {                                                            \
      PolyFun1& fun = emplace1(name##_);                                       \
      fun.addSignature(N, &memberSignature1<&ArithmeticMath::name##Real>);     \
      fun.addSignature(F, &memberSignature1<&ArithmeticMath::name##Fraction>); \
      fun.addSignature(C, &memberSignature1<&ArithmeticMath::name##Complex>);  \
    }                                                                          \
    return *name##_;                                                           \
  }
// The same without a fraction method, for the operations that round to whole numbers.
#define ABACOR_POLY1_NC(name)                                                 \
  const PolyFun1& ArithmeticMath::name() const {                              \
    if (!name##_) {                                                           \
      PolyFun1& fun = emplace1(name##_);                                      \
      fun.addSignature(N, &memberSignature1<&ArithmeticMath::name##Real>);    \
      fun.addSignature(C, &memberSignature1<&ArithmeticMath::name##Complex>); \
    }                                                                         \
    return *name##_;                                                          \
  }

ABACOR_POLY1_NFC(reciprocal)
ABACOR_POLY1_NFC(negate)
ABACOR_POLY1_NFC(abs)
ABACOR_POLY1_NFC(sign)
ABACOR_POLY1_NC(floor)
ABACOR_POLY1_NC(ceil)
ABACOR_POLY1_NC(fix)
ABACOR_POLY1_NC(round)

#undef ABACOR_POLY1_NFC
#undef ABACOR_POLY1_NC

// ---- basic operations ----

Fraction ArithmeticMath::addFraction(const Fraction& x, const Fraction& y) const {
  // Cross-multiplies to a common denominator: 1/2 + 1/3 gives (1·3 + 2·1) / (2·3) = 5/6. The
  // product of the denominators is not the smallest common one: 1/6 + 1/3 passes 9 and 18 to the
  // constructor.
  return Fraction(x.n() * y.d() + x.d() * y.n(), x.d() * y.d());
}
ComplexNumber ArithmeticMath::addComplex(const ComplexNumber& x, const ComplexNumber& y) const {
  return ComplexNumber(x.re() + y.re(), x.im() + y.im());
}
Fraction ArithmeticMath::subtractFraction(const Fraction& x, const Fraction& y) const {
  return Fraction(x.n() * y.d() - x.d() * y.n(), x.d() * y.d());
}
ComplexNumber ArithmeticMath::subtractComplex(const ComplexNumber& x, const ComplexNumber& y) const {
  return ComplexNumber(x.re() - y.re(), x.im() - y.im());
}
Fraction ArithmeticMath::multiplyFraction(const Fraction& x, const Fraction& y) const {
  return Fraction(x.n() * y.n(), x.d() * y.d());
}
ComplexNumber ArithmeticMath::multiplyComplex(const ComplexNumber& x, const ComplexNumber& y) const {
  // For (1+2i)(3+4i) the parts are 3 - 8 = -5 and 4 + 6 = 10.
  return ComplexNumber(x.re() * y.re() - x.im() * y.im(), x.re() * y.im() + x.im() * y.re());
}

double ArithmeticMath::divideReal(double x, double y) const {
  checkDiv0(y);
  return x / y;
}
Fraction ArithmeticMath::divideFraction(const Fraction& x, const Fraction& y) const {
  // Multiplies by the inverted divisor: 1/2 divided by 3/4 passes 4 and 6.
  return Fraction(x.n() * y.d(), x.d() * y.n());
}
// Multiplies by the conjugate of y and divides by its squared magnitude. For (1+2i)/(3+4i) that
// magnitude is 25, and the result is 11/25 + 2/25 i = 0.44 + 0.08i. Testing the squared magnitude
// covers both parts of y at once.
ComplexNumber ArithmeticMath::divideComplex(const ComplexNumber& x, const ComplexNumber& y) const {
  double a2 = abs2(y);
  checkDiv0(a2);
  return ComplexNumber((x.re() * y.re() + x.im() * y.im()) / a2, (x.im() * y.re() - x.re() * y.im()) / a2);
}

// ---- integer division, modulo, remainder ----

bool ArithmeticMath::isZeroForMod(double x) const {
  // The tolerant test applies only in the isMathicFP mode; otherwise just an exact zero counts, of
  // either sign.
  return isMathicFP() ? nearlyZero(x) : x == 0;
}

// Applies whole to each part of the quotient separately: (7+5i)/2 is 3.5 + 2.5i and floors to 3 +
// 2i. A zero y meets the check in divideComplex.
ComplexNumber ArithmeticMath::quotient(const ComplexNumber& x, const ComplexNumber& y,
                                       double (*whole)(double)) const {
  ComplexNumber q = divideComplex(x, y);
  return ComplexNumber(whole(q.re()), whole(q.im()));
}

// Divides the cross products once, so the operands are not first turned into rounded decimals: 7/2
// over 2/3 is 21/4 = 5.25, floored to 5. There is no zero test here; callers test y.n() first.
double ArithmeticMath::wholeQuotient(const Fraction& x, const Fraction& y, double (*whole)(double)) const {
  return whole((x.n() * y.d()) / (x.d() * y.n()));
}

double ArithmeticMath::divReal(double x, double y) const {
  checkDiv0(y);
  // Rounds toward minus infinity, so -7 div 2 is -4, matching the floor in modReal.
  return std::floor(x / y);
}
Fraction ArithmeticMath::divFraction(const Fraction& x, const Fraction& y) const {
  checkDiv0(y.n());
  return Fraction(wholeQuotient(x, y, &floorOf), 1);
}
ComplexNumber ArithmeticMath::divComplex(const ComplexNumber& x, const ComplexNumber& y) const {
  return quotient(x, y, &floorOf);
}

// The result takes the sign of the divisor: -7 mod 3 is -7 - 3·(-3) = 2. A zero divisor is not an
// error here but returns x, unlike in divReal and remReal.
double ArithmeticMath::modReal(double x, double y) const {
  if (isZeroForMod(y)) return x;
  return x - y * std::floor(x / y);
}
Fraction ArithmeticMath::modFraction(const Fraction& x, const Fraction& y) const {
  if (isZeroForMod(y.n())) return x;
  double q = wholeQuotient(x, y, &floorOf);
  // This is x - y·q over the common denominator. For 7/2 mod 2/3, q is 5 and the numerator 21 -
  // 2·5·2 = 1, giving 1/6.
  return Fraction(x.n() * y.d() - y.n() * q * x.d(), x.d() * y.d());
}
ComplexNumber ArithmeticMath::modComplex(const ComplexNumber& x, const ComplexNumber& y) const {
  // Both parts have to count as zero, because a divisor such as 2i is valid with a zero real part.
  if (isZeroForMod(y.re()) && isZeroForMod(y.im())) return x;
  return subtractComplex(x, multiplyComplex(y, quotient(x, y, &floorOf)));
}

// fmod cuts the quotient toward zero, so the result takes the sign of the dividend: -7 rem 3 is
// -1, where modReal gives 2.
double ArithmeticMath::remReal(double x, double y) const {
  checkDiv0(y);
  return std::fmod(x, y);
}
Fraction ArithmeticMath::remFraction(const Fraction& x, const Fraction& y) const {
  checkDiv0(y.n());
  // Truncating instead of flooring is the only difference from the formula in modFraction. For
  // -7/2 and 2/3, q is -5 and the result -1/6; flooring would give q = -6 and 3/6.
  double q = wholeQuotient(x, y, &truncate);
  return Fraction(x.n() * y.d() - y.n() * q * x.d(), x.d() * y.d());
}
ComplexNumber ArithmeticMath::remComplex(const ComplexNumber& x, const ComplexNumber& y) const {
  // A zero y needs no test here, since quotient reaches the one in divideComplex.
  return subtractComplex(x, multiplyComplex(y, quotient(x, y, &truncate)));
}

Fraction ArithmeticMath::fractionReal(double x, double y) const {
  checkDiv0(y);
  return Fraction(x, y);
}

// ---- rounding to digits and intervals ----

double ArithmeticMath::roundToDigitsReal(double x, double fractionDigits) const {
  // The conversion comes first, so the range test, the message and the rounding all work with the
  // same integer.
  std::int32_t digits = toInt32(fractionDigits);
  if (digits < 0 || digits > MathExt::DOUBLE_UNIQ_DIGITS) {
    throw RangeError("The fractionDigits argument (" + std::to_string(digits) +
                     ") is outside the range [0, " + std::to_string(MathExt::DOUBLE_UNIQ_DIGITS) + "].");
  }
  return MathExt::roundToDigits(x, digits, &mathContext().roundingMode());
}

ComplexNumber ArithmeticMath::roundToDigitsComplex(const ComplexNumber& x, double fractionDigits) const {
  std::int32_t digits = toInt32(fractionDigits);
  const RoundingMode* mode = &mathContext().roundingMode();
  return ComplexNumber(MathExt::roundToDigits(x.re(), digits, mode),
                       MathExt::roundToDigits(x.im(), digits, mode));
}

double ArithmeticMath::roundToNearestReal(double x, double interval) const {
  if (interval <= 0) {
    throw RangeError("The interval argument (" + numberToString(interval) + ") must be a positive number.");
  }
  return MathExt::roundToNearest(x, interval, &mathContext().roundingMode());
}

ComplexNumber ArithmeticMath::roundToNearestComplex(const ComplexNumber& x,
                                                    const ComplexNumber& interval) const {
  // Each part is a step of its own and must be positive, so 5+0i is rejected although its real
  // part is fine.
  if (interval.re() <= 0 || interval.im() <= 0) {
    throw RangeError("The interval argument (" + interval.toString() + ") must be a positive number.");
  }
  const RoundingMode* mode = &mathContext().roundingMode();
  return ComplexNumber(MathExt::roundToNearest(x.re(), interval.re(), mode),
                       MathExt::roundToNearest(x.im(), interval.im(), mode));
}

// ---- one-argument operations ----

double ArithmeticMath::reciprocalReal(double x) const {
  checkDiv0(x);
  return 1 / x;
}
Fraction ArithmeticMath::reciprocalFraction(const Fraction& x) const {
  checkDiv0(x.n());
  return Fraction(x.d(), x.n());
}
// The conjugate over the squared magnitude: 3+4i gives 3/25 - 4/25 i = 0.12 - 0.16i.
ComplexNumber ArithmeticMath::reciprocalComplex(const ComplexNumber& x) const {
  double a2 = abs2(x);
  checkDiv0(a2);
  return ComplexNumber(x.re() / a2, -x.im() / a2);
}

double ArithmeticMath::absReal(double x) const {
  return std::fabs(x);
}
// Only the numerator loses its sign; the denominator is passed on unchanged. This, like
// signFraction, relies on the fraction carrying its sign in the numerator.
Fraction ArithmeticMath::absFraction(const Fraction& x) const {
  return Fraction(std::fabs(x.n()), x.d());
}
double ArithmeticMath::absComplex(const ComplexNumber& x) const {
  return std::sqrt(abs2(x));
}

double ArithmeticMath::signReal(double x) const {
  return MathExt::sign(x);
}
MathValue ArithmeticMath::signFraction(const Fraction& x) const {
  return integerFraction(MathExt::sign(x.n()));
}
// Scales a non-zero number to magnitude 1 and keeps its direction: 3+4i has magnitude 5 and
// becomes 0.6 + 0.8i.
ComplexNumber ArithmeticMath::signComplex(const ComplexNumber& x) const {
  double magnitude = absComplex(x);
  return ComplexNumber(x.re() / magnitude, x.im() / magnitude);
}

double ArithmeticMath::floorReal(double x) const {
  return std::floor(x);
}
ComplexNumber ArithmeticMath::floorComplex(const ComplexNumber& x) const {
  return ComplexNumber(std::floor(x.re()), std::floor(x.im()));
}
double ArithmeticMath::ceilReal(double x) const {
  return std::ceil(x);
}
ComplexNumber ArithmeticMath::ceilComplex(const ComplexNumber& x) const {
  return ComplexNumber(std::ceil(x.re()), std::ceil(x.im()));
}
double ArithmeticMath::fixReal(double x) const {
  // Cuts toward zero, so -2.7 becomes -2, where floorReal gives -3.
  return std::trunc(x);
}
ComplexNumber ArithmeticMath::fixComplex(const ComplexNumber& x) const {
  return ComplexNumber(std::trunc(x.re()), std::trunc(x.im()));
}
double ArithmeticMath::roundReal(double x) const {
  // The direction for ties and the like comes from the context's mode, while floor, ceil and fix
  // have a fixed direction.
  return MathExt::round(x, &mathContext().roundingMode());
}
ComplexNumber ArithmeticMath::roundComplex(const ComplexNumber& x) const {
  const RoundingMode* mode = &mathContext().roundingMode();
  return ComplexNumber(MathExt::round(x.re(), mode), MathExt::round(x.im(), mode));
}

// ---- operations on reals ----

double ArithmeticMath::clamp(double x, double min, double max) const {
  // Equal bounds are allowed and leave a single possible value.
  if (max < min) {
    throw ArithmeticError("The min argument (" + numberToString(min) +
                          ") is greater than the max argument (" + numberToString(max) + ").");
  }
  return MathExt::clamp(x, min, max);
}

namespace {

// Whole and finite: the Euclidean loop never ends for an infinite argument.
void checkIntegerArguments(double x, double y) {
  // With an infinite operand fmod yields NaN, and NaN != 0 stays true in the loop of gcdReal,
  // hence the separate test for finite values.
  if (!std::isfinite(x) || !std::isfinite(y) || !MathExt::isInteger(x) || !MathExt::isInteger(y)) {
    throw ArithmeticError("The arguments must be integer numbers.");
  }
}

}  // namespace

// Euclid's algorithm: (12, 18) goes to (18, 12), (12, 6) and (6, 0), giving 6. If y is 0 the loop
// does not run and the result is the magnitude of x. fabs is needed because fmod keeps the sign of
// its first argument.
double ArithmeticMath::gcdReal(double x, double y) const {
  checkIntegerArguments(x, y);
  while (y != 0) {
    double remainder = std::fmod(x, y);
    x = y;
    y = remainder;
  }
  return std::fabs(x);
}

double ArithmeticMath::lcmReal(double x, double y) const {
  checkIntegerArguments(x, y);
  // For 4 and 6 this is 24 / 2 = 12.
  return x * y / gcdReal(x, y);
}

// Folds from the left: 12, 18, 8 gives 6 and then 2. No arguments give NaN, and a single one is
// returned as it is.
double ArithmeticMath::gcd(std::span<const double> args) const {
  if (args.empty()) return std::nan("");
  double g = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) g = gcdReal(g, args[i]);
  return g;
}

double ArithmeticMath::lcm(std::span<const double> args) const {
  if (args.empty()) return std::nan("");
  double l = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) l = lcmReal(l, args[i]);
  return l;
}

// The same fold for dispatched values, each reduced to a real by realValue just before it is used.
double ArithmeticMath::gcd(std::span<const MathValue> args) const {
  if (args.empty()) return std::nan("");
  double g = realValue(args[0]);
  for (std::size_t i = 1; i < args.size(); ++i) g = gcdReal(g, realValue(args[i]));
  return g;
}

double ArithmeticMath::lcm(std::span<const MathValue> args) const {
  if (args.empty()) return std::nan("");
  double l = realValue(args[0]);
  for (std::size_t i = 1; i < args.size(); ++i) l = lcmReal(l, realValue(args[i]));
  return l;
}

double ArithmeticMath::ln(double x) const {
  return std::log(x);
}
double ArithmeticMath::log2(double x) const {
  // The factor is 1/ln 2, which changes the base by multiplication; log10 does the same with 1/ln
  // 10.
  return std::log(x) * 1.4426950408889634;
}
double ArithmeticMath::log10(double x) const {
  return std::log(x) * 0.4342944819032518;
}

// The base comes first: logN(2, 8) is ln 8 / ln 2, about 3. Base 1 has logarithm 0, which is what
// the check looks at.
double ArithmeticMath::logN(double n, double x) const {
  double d = std::log(n);
  checkDiv0(d);
  return std::log(x) / d;
}

double ArithmeticMath::pow(double x, double n) const {
  return std::pow(x, n);
}
ComplexNumber ArithmeticMath::powComplex(const ComplexNumber& x, const ComplexNumber& n) const {
  // Whole real exponents up to the limit are computed by multiplication alone, so (1+i)² comes out
  // as exactly 2i. Other exponents, NaN included, fail this test and take the general complex
  // power.
  if (n.im() == 0 && std::trunc(n.re()) == n.re() && std::fabs(n.re()) <= MAX_EXACT_POWER) {
    auto k = static_cast<long>(std::fabs(n.re()));
    ComplexNumber result(1, 0);
    ComplexNumber base = x;
    // Square-and-multiply over the bits of k: for k = 5 (binary 101) the result takes x, skips x²,
    // and takes x⁴. With k = 0 the loop does not run and the result is 1, even for a zero base.
    for (; k > 0; k >>= 1) {
      if (k & 1) result = multiplyComplex(result, base);
      base = multiplyComplex(base, base);
    }
    // A negative exponent inverts only at the end, so a zero base then reaches the zero check in
    // reciprocalComplex.
    return n.re() < 0 ? reciprocalComplex(result) : result;
  }
  const std::complex<double> z =
      std::pow(std::complex<double>(x.re(), x.im()), std::complex<double>(n.re(), n.im()));
  return ComplexNumber(z.real(), z.imag());
}
double ArithmeticMath::exp10(double x) const {
  return std::pow(10.0, x);
}
double ArithmeticMath::exp(double x) const {
  return std::exp(x);
}
double ArithmeticMath::sqrt(double x) const {
  return std::sqrt(x);
}

double ArithmeticMath::curt(double x) const {
  constexpr double THIRD = 0.3333333333333333;
  // std::pow returns NaN for a negative base with a fractional exponent, so the root is taken of
  // -x and negated: -8 gives about -2.
  return x < 0 ? -std::pow(-x, THIRD) : std::pow(x, THIRD);
}

double ArithmeticMath::nthRoot(double n, double x) const {
  // For n = 3 and x = -8 the root is taken of 8 and negated, about -2. An even n with a negative x
  // falls through to std::pow; the square root of -4 is thus NaN.
  if (std::fmod(n, 2.0) == 1 && x < 0) return -std::pow(-x, 1 / n);
  return std::pow(x, 1 / n);
}

}  // namespace abacor
