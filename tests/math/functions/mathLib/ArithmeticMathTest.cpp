/*
 * Checks arithmetic over reals, fractions and complex numbers, mostly through dispatched function
 * objects that pick the operation from the kinds of their arguments. Tables hold the regular
 * cases, and separate tests cover exact fractions, zero divisors, rounding and error messages.
 * Results also depend on the context shared with the library: its rounding mode, its fraction
 * setting and the floating-point mode that mathic() switches. A test that changes one of these
 * therefore does so after the checks that need the defaults.
 */
#include <array>

#include "MathLibFixture.h"
#include "math/functions/mathLib/ArithmeticMath.h"

namespace abacor {
namespace {

using C = ComplexNumber;
using F = Fraction;

class ArithmeticMathTest : public MathLibFixture {
 protected:
  const ArithmeticMath& math() { return lib.arithmeticMath(); }
};

// Mod floors the quotient and rem truncates it: −7 ÷ 3 is about −2.33, so mod gives −7 + 9 = 2 and
// rem −7 + 6 = −1. Complex rounding works on each part: 7+12i to the nearest 5+10i gives 5+10i,
// since 1.4 and 1.2 both round to 1. Dividing by the fraction 0⁄1 does not throw but yields 1⁄0,
// and mod by zero returns the dividend.
TEST_F(ArithmeticMathTest, DispatchedOperationsOverEveryKind) {
  const ArithmeticMath& m = math();
  struct Row {
    const PolyFun2& fun;
    MathValue x, y, expected;
  } rows[] = {
      {m.add(), 2.0, 3.0, 5.0},
      {m.add(), 2.0, C(0, 1), C(2, 1)},
      {m.add(), F(1, 2), F(1, 3), F(5, 6)},
      {m.subtract(), F(1, 2), F(1, 3), F(1, 6)},
      {m.subtract(), C(1, 2), C(3, 5), C(-2, -3)},
      {m.multiply(), C(0, 1), C(0, 1), C(-1, 0)},
      {m.multiply(), F(2, 3), F(3, 4), F(6, 12)},
      {m.divide(), 1.0, F(1, 2), F(2, 1)},
      {m.divide(), C(1, 2), C(3, 4), C(0.44, 0.08)},
      {m.divide(), F(1, 2), F(0, 1), F(1, 0)},
      {m.div(), -7.0, 2.0, -4.0},
      {m.div(), C(7, 3), C(2, 0), C(3, 1)},
      {m.mod(), -7.0, 3.0, 2.0},
      {m.mod(), 7.0, -3.0, -2.0},
      {m.mod(), 5.0, 0.0, 5.0},
      {m.rem(), -7.0, 3.0, -1.0},
      {m.rem(), 7.0, -3.0, 1.0},
      {m.fraction(), 1.0, 3.0, F(1, 3)},
      {m.fraction(), F(1, 2), F(3, 4), F(4, 6)},
      {m.fraction(), C(4, 2), C(2, 0), C(2, 1)},
      {m.roundToDigits(), C(1.234, 5.678), 1.0, C(1.2, 5.7)},
      {m.roundToNearest(), C(7, 12), C(5, 10), C(5, 10)},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.fun.call(row.x, row.y), row.expected)
        << mathValueToString(row.x) << " , " << mathValueToString(row.y) << " → "
        << mathValueToString(row.fun.call(row.x, row.y));
  }
}

TEST_F(ArithmeticMathTest, FractionFormsOfDivModRemAreExact) {
  // 7⁄2 and 3⁄4: the quotient 14⁄3 lies between 4 and 5.
  EXPECT_EQ(math().div().call(F(7, 2), F(3, 4)), MathValue(F(4, 1)));
  // 7⁄2 − 4·3⁄4 = (7·4 − 3·4·2)⁄(2·4) = 4⁄8
  EXPECT_EQ(math().mod().call(F(7, 2), F(3, 4)), MathValue(F(4, 8)));
  // −7⁄2 ÷ 3⁄4 = −14⁄3: truncated −4 gives −4⁄8, floored −5 gives 2⁄8
  EXPECT_EQ(math().rem().call(F(-7, 2), F(3, 4)), MathValue(F(-4, 8)));
  EXPECT_EQ(math().mod().call(F(-7, 2), F(3, 4)), MathValue(F(2, 8)));
  // A real meeting a fraction becomes a fraction.
  EXPECT_EQ(math().div().call(7.0, F(2, 1)), MathValue(F(3, 1)));
  // A zero numerator makes the divisor zero whatever its denominator; mod then returns the
  // dividend, while div and rem below throw.
  EXPECT_EQ(math().mod().call(F(5, 2), F(0, 3)), MathValue(F(5, 2)));
  EXPECT_EQ(messageOf<ArithmeticError>([&] { math().div().call(F(1, 2), F(0, 1)); }), "Division by zero.");
  EXPECT_EQ(messageOf<ArithmeticError>([&] { math().rem().call(F(1, 2), F(0, 1)); }), "Division by zero.");
}

TEST_F(ArithmeticMathTest, ComplexModAndRem) {
  // (7+3i) ÷ 2 = 3.5+1.5i: floored 3+i, truncated 3+i; (−7−3i) ÷ 2: floored −4−2i, truncated −3−i.
  EXPECT_EQ(math().mod().call(C(7, 3), C(2, 0)), MathValue(C(1, 1)));
  // The floored −4−2i times 2 is −8−4i, which leaves 1+i.
  EXPECT_EQ(math().mod().call(C(-7, -3), C(2, 0)), MathValue(C(1, 1)));
  // The truncated −3−i times 2 is −6−2i, which leaves −1−i.
  EXPECT_EQ(math().rem().call(C(-7, -3), C(2, 0)), MathValue(C(-1, -1)));
  EXPECT_EQ(math().mod().call(C(7, 3), C(0, 0)), MathValue(C(7, 3)));
  EXPECT_EQ(messageOf<ArithmeticError>([&] { math().rem().call(C(7, 3), C(0, 0)); }), "Division by zero.");
  EXPECT_EQ(messageOf<ArithmeticError>([&] { math().div().call(C(7, 3), C(0, 0)); }), "Division by zero.");
}

TEST_F(ArithmeticMathTest, DivisionByZeroUnderBothModes) {
  // Mod is absent from this list because it answers a zero divisor with the dividend.
  for (auto* fun : {&math().divide(), &math().div(), &math().rem(), &math().fraction()}) {
    EXPECT_EQ(messageOf<ArithmeticError>([&] { fun->call(5.0, 0.0); }), "Division by zero.");
  }
  // The divisor is subnormal but not zero, so the quotient, about 1e323, exceeds the double range.
  EXPECT_EQ(math().divide().call(1.0, 1e-323), MathValue(INF));
  // Under DIRECT the tiny divisor is used: 5 ÷ 1e-323 overflows.
  EXPECT_EQ(math().mod().call(5.0, 1e-323), MathValue(-INF));
  // From here a subnormal divisor counts as zero: divide and reciprocal throw, and mod returns its
  // dividend.
  mathic();
  EXPECT_EQ(messageOf<ArithmeticError>([&] { math().divide().call(1.0, 1e-323); }), "Division by zero.");
  EXPECT_EQ(messageOf<ArithmeticError>([&] { math().reciprocal().call(1e-323); }), "Division by zero.");
  EXPECT_EQ(math().mod().call(5.0, 1e-323), MathValue(5.0));
  EXPECT_EQ(messageOf<ArithmeticError>([&] { math().reciprocal().call(F(0, 3)); }), "Division by zero.");
  EXPECT_EQ(messageOf<ArithmeticError>([&] { math().reciprocal().call(C(0, 0)); }), "Division by zero.");
  // ln 1 is 0, so base 1 ends in a zero divisor.
  EXPECT_EQ(messageOf<ArithmeticError>([&] { math().logN(1, 5); }), "Division by zero.");
}

// The sign of a complex number is the number over its modulus: 3+4i gives 0.6+0.8i. Fix cuts
// toward zero, so −2.5 becomes −2, while the default round takes −2.5 to −3. Floor and round turn
// a fraction into a real.
TEST_F(ArithmeticMathTest, OneArgumentOperations) {
  const ArithmeticMath& m = math();
  struct Row {
    const PolyFun1& fun;
    MathValue x, expected;
  } rows[] = {
      {m.negate(), C(3, 4), C(-3, -4)},
      {m.negate(), F(1, 3), F(-1, 3)},
      {m.abs(), C(3, 4), 5.0},
      {m.abs(), F(-1, 3), F(1, 3)},
      {m.sign(), C(3, 4), C(0.6, 0.8)},
      {m.sign(), -0.0, 0.0},
      {m.sign(), -2.0, -1.0},
      {m.sign(), F(-2, 3), -1.0},
      {m.reciprocal(), 4.0, 0.25},
      {m.reciprocal(), F(2, 3), F(3, 2)},
      {m.reciprocal(), C(0, 2), C(0, -0.5)},
      {m.floor(), C(1.5, -1.5), C(1, -2)},
      {m.ceil(), C(1.5, -1.5), C(2, -1)},
      {m.fix(), C(1.5, -1.5), C(1, -1)},
      {m.fix(), -2.5, -2.0},
      {m.round(), C(2.5, -2.5), C(3, -3)},
      {m.floor(), F(7, 2), 3.0},
      {m.round(), F(5, 2), 3.0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.fun.call(row.x), row.expected)
        << mathValueToString(row.x) << " → " << mathValueToString(row.fun.call(row.x));
  }
  // Zero has no direction, so the result is NaN; it is tested apart from the table because NaN
  // never equals itself.
  MathValue zeroSign = m.sign().call(C(0, 0));
  EXPECT_TRUE(std::isnan(std::get<C>(zeroSign).re()));
  // With this setting the sign of a fraction is the fraction −1⁄1, not the real −1 expected in the
  // table.
  context.setUseIntegerFractions(true);
  EXPECT_EQ(m.sign().call(F(-2, 3)), MathValue(F(-1, 1)));
}

TEST_F(ArithmeticMathTest, RoundingFollowsTheContext) {
  // The double nearest to 1.005 lies slightly below it, so two digits give 1.0 and not 1.01.
  EXPECT_EQ(math().roundToDigits().call(1.005, 2.0), MathValue(1.0));
  // The digit count is truncated: 2.9 counts as 2.
  EXPECT_EQ(math().roundToDigits().call(1.2345, 2.9), MathValue(1.23));
  context.setRoundingMode(RoundingMode::HALF_EVEN);
  EXPECT_EQ(math().round().call(2.5), MathValue(2.0));
  // 7.5 ÷ 5 is 1.5, a tie that goes to the even 2, hence 10.
  EXPECT_EQ(math().roundToNearest().call(7.5, 5.0), MathValue(10.0));
  EXPECT_EQ(messageOf<RangeError>([&] { math().roundToDigits().call(1.0, 18.0); }),
            "The fractionDigits argument (18) is outside the range [0, 17].");
  EXPECT_EQ(messageOf<RangeError>([&] { math().roundToDigits().call(1.0, -1.0); }),
            "The fractionDigits argument (-1) is outside the range [0, 17].");
  EXPECT_EQ(messageOf<RangeError>([&] { math().roundToNearest().call(7.0, 0.0); }),
            "The interval argument (0) must be a positive number.");
  // The real interval is widened to 5+0i to match the complex number, and its zero imaginary part
  // is not positive.
  EXPECT_EQ(messageOf<RangeError>([&] { math().roundToNearest().call(C(7, 1), 5.0); }),
            "The interval argument (5+0i) must be a positive number.");
  // A NaN interval is not rejected like 0; it makes the result NaN.
  EXPECT_TRUE(std::isnan(std::get<double>(math().roundToNearest().call(7.0, NaN))));
}

TEST_F(ArithmeticMathTest, ClampGcdLcm) {
  EXPECT_EQ(math().clamp(5, 1, 3), 3);
  EXPECT_TRUE(std::isnan(math().clamp(NaN, 1, 3)));
  EXPECT_EQ(messageOf<ArithmeticError>([&] { math().clamp(5, 3, 1); }),
            "The min argument (3) is greater than the max argument (1).");
  // Folded pairwise: gcd(12, 18) is 6, then gcd(6, 8) is 2.
  EXPECT_EQ(math().gcd(std::array{12.0, 18.0, 8.0}), 2);
  EXPECT_EQ(math().gcd(std::array{-4.0, 6.0}), 2);
  EXPECT_EQ(math().gcd(std::array{0.0, 0.0}), 0);
  EXPECT_EQ(math().lcm(std::array{4.0, 6.0}), 12);
  // The sign of the product is kept: −4·6 ÷ 2 = −12.
  EXPECT_EQ(math().lcm(std::array{-4.0, 6.0}), -12);
  // Pairwise again: lcm(4, 6) is 12, then 12·10 ÷ 2 = 60.
  EXPECT_EQ(math().lcm(std::array{4.0, 6.0, 10.0}), 60);
  // The gcd of two zeros is 0, so the quotient is 0 ÷ 0.
  EXPECT_TRUE(std::isnan(math().lcm(std::array{0.0, 0.0})));
  for (double bad : {2.5, NaN, INF}) {
    EXPECT_EQ(messageOf<ArithmeticError>([&] {
                math().gcd(std::array{bad, 5.0});
              }),
              "The arguments must be integer numbers.");
    EXPECT_EQ(messageOf<ArithmeticError>([&] {
                math().lcm(std::array{5.0, bad});
              }),
              "The arguments must be integer numbers.");
  }
}

TEST_F(ArithmeticMathTest, LogarithmsPowersAndRoots) {
  EXPECT_EQ(math().logN(2, 8), 3);
  // Products with the rounded reciprocal of ln 2 and ln 10, not quotients.
  EXPECT_EQ(math().log10(1000), 3);
  // One step of double precision below 3; the exact comparison fails if the formula becomes a
  // quotient or a library call that rounds differently.
  EXPECT_EQ(math().log2(8), 2.9999999999999996);
  EXPECT_EQ(math().curt(-27), -3);
  EXPECT_EQ(math().curt(8), 2);
  // A negative radicand has a real root only for an odd degree; the even degree 2 and the negative
  // degree −3 give NaN below.
  EXPECT_EQ(math().nthRoot(3, -8), -2);
  EXPECT_TRUE(std::isnan(math().nthRoot(2, -4)));
  EXPECT_TRUE(std::isnan(math().nthRoot(-3, -8)));
  EXPECT_EQ(math().nthRoot(2, 9), 3);
  EXPECT_EQ(math().square(-3), 9);
  EXPECT_EQ(math().cube(-3), -27);
  EXPECT_EQ(math().pow(2, 10), 1024);
  EXPECT_EQ(math().exp10(3), 1000);
  EXPECT_TRUE(std::isnan(math().sqrt(-1)));
  EXPECT_TRUE(std::isnan(math().ln(-1)));
  EXPECT_EQ(math().identity(C(1, 2)), MathValue(C(1, 2)));
}

TEST_F(ArithmeticMathTest, DispatchedObjectsAreBuiltOnceAndReadTheCurrentContext) {
  EXPECT_EQ(&math().add(), &math().add());
  // The library refers to this object and does not copy it, as the address check shows, so it must
  // outlive the calls that follow.
  MathContext other(&RoundingMode::FLOOR);
  lib.setMathContext(other);
  EXPECT_EQ(&lib.mathContext(), &other);
  // FLOOR takes 2.7 down to 2, where rounding to nearest would give 3.
  EXPECT_EQ(math().round().call(2.7), MathValue(2.0));
  EXPECT_EQ(&lib.trigonometryMath().mathContext(), &other);
}

}  // namespace
}  // namespace abacor
