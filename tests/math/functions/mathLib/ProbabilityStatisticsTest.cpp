/*
 * Checks factorials, selections, random numbers and the minimum, maximum, gcd and lcm of lists
 * through the library object of the fixture. Expected values are compared exactly, including where
 * a factorial overflows to infinity or a quotient of two becomes NaN. The random functions draw
 * from a source that a test installs first, either a fixed script or a seeded generator, so their
 * results can be repeated.
 */
#include <array>
#include <vector>

#include "MathLibFixture.h"
#include "support/ScriptedSource.h"

namespace abacor {
namespace {

class ProbabilityMathTest : public MathLibFixture {
 protected:
  const ProbabilityMath& prob() { return lib.probabilityMath(); }
  static constexpr const char* FAC_ERROR = "The argument be a non-negative integer number.";
};

TEST_F(ProbabilityMathTest, FactorialLoop) {
  EXPECT_EQ(prob().fac(0), 1);
  EXPECT_EQ(prob().fac(1), 1);
  EXPECT_EQ(prob().fac(5), 120);
  // 170! is the last factorial that fits into a double; 171! already overflows to infinity.
  EXPECT_EQ(prob().fac(170), 7.257415615308004e306);
  EXPECT_EQ(prob().fac(171), INF);
  EXPECT_EQ(prob().fac(1e9), INF);
  EXPECT_EQ(prob().fac(INF), INF);
  // Positive infinity is accepted above, while negative infinity is refused like the other
  // negative numbers.
  for (double bad : {-1.0, 2.5, NaN, -INF}) {
    EXPECT_EQ(messageOf<ArithmeticError>([&] { prob().fac(bad); }), FAC_ERROR) << bad;
  }
}

TEST_F(ProbabilityMathTest, ArrangementsAndSelections) {
  EXPECT_EQ(prob().npr(5, 2), 20);
  EXPECT_EQ(prob().ncr(5, 2), 10);
  // The message is that of fac: with n = 2 and k = 5, n - k is -3, which has no factorial.
  EXPECT_EQ(messageOf<ArithmeticError>([&] { prob().npr(2, 5); }), FAC_ERROR);
  EXPECT_EQ(messageOf<ArithmeticError>([&] { prob().ncr(2, 5); }), FAC_ERROR);
  // 200! overflows but 100! does not: the quotient is infinite. Only when the divisor
  // overflows as well does it become NaN.
  EXPECT_EQ(prob().ncr(200, 100), INF);
  // 400! and 200! are both infinite, and INF / INF is NaN. The case before stays infinite only if
  // the factorials are divided out one after the other: the product 100! * 100! is about 8.7e315
  // and would overflow too.
  EXPECT_TRUE(std::isnan(prob().ncr(400, 200)));
  EXPECT_TRUE(std::isnan(prob().npr(400, 100)));
}

TEST_F(ProbabilityMathTest, RandomFunctionsFromTheInjectedSource) {
  lib.setRandomSource(std::make_unique<ScriptedSource>(std::vector<double>{0.123456, 0.999999, 0.0}));
  // The draws follow the script in order and start it again at the fourth. Digits are cut, not
  // rounded: 0.999999 with two digits gives 0.99. For the range, 10 + 0.123456 * 10 = 11.23456
  // becomes 11.2, the digit count 1.9 acting as 1. For the die, 1 + floor(0.999999 * 6) = 6.
  EXPECT_EQ(prob().random(), 0.123456);
  EXPECT_EQ(prob().random(2), 0.99);
  EXPECT_EQ(prob().random(0), 0);
  EXPECT_EQ(prob().randomRange(10, 20, 1.9), 11.2);
  EXPECT_EQ(prob().randomRangeInt(1, 6), 6);
  EXPECT_EQ(prob().randomRangeInt(1, 6), 1);
  EXPECT_EQ(prob().randomRange(3, 3), 3);
  EXPECT_EQ(messageOf<ArithmeticError>([&] { prob().randomRange(5, 1); }),
            "The min argument (5) is greater than the max argument (1).");
  EXPECT_EQ(messageOf<ArithmeticError>([&] { prob().randomRangeInt(5, 1); }),
            "The min argument (5) is greater than the max argument (1).");
}

TEST_F(ProbabilityMathTest, RandomValuesStayInTheirGrid) {
  // The fixed seed makes a failing draw come back on the next run.
  lib.setRandomSource(std::make_unique<RandomSource>(12345));
  for (int i = 0; i < 2000; ++i) {
    double r = prob().random(2);
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 0.99);
    // Exact equality holds only if r is the very double that its two-digit decimal divides out to.
    ASSERT_EQ(r, std::round(r * 100) / 100);
    double die = prob().randomRangeInt(1, 6);
    ASSERT_TRUE(die >= 1 && die <= 6 && die == std::floor(die)) << die;
  }
}

TEST_F(MathLibFixture, StatisticsMinAndMax) {
  const StatisticsMath& stats = lib.statisticsMath();
  EXPECT_EQ(stats.min(std::array{3.0, 1.0, 2.0}), 1);
  EXPECT_EQ(stats.max(std::array{3.0, 1.0, 2.0}), 3);
  // NaN stands last here and first in the next check, because a plain comparison loop would lose
  // it in one of the two positions.
  EXPECT_TRUE(std::isnan(stats.max(std::array{1.0, NaN})));
  EXPECT_TRUE(std::isnan(stats.min(std::array{NaN, 1.0})));
  EXPECT_EQ(stats.min(std::array{-INF, 1.0}), -INF);
  // Over math values by their real values: a fraction its quotient, a complex number NaN.
  EXPECT_EQ(stats.min(std::array<MathValue, 3>{3.0, Fraction(1, 4), true}), 0.25);
  EXPECT_EQ(stats.max(std::array<MathValue, 2>{3.0, true}), 3);
  // A complex number counts as NaN even with a zero imaginary part, so it makes the whole result
  // NaN.
  EXPECT_TRUE(std::isnan(stats.max(std::array<MathValue, 2>{3.0, ComplexNumber(1, 0)})));
  EXPECT_EQ(lib.arithmeticMath().gcd(std::array<MathValue, 3>{12.0, Fraction(18, 1), 8.0}), 2);
  EXPECT_EQ(lib.arithmeticMath().lcm(std::array<MathValue, 2>{4.0, 6.0}), 12);
}

}  // namespace
}  // namespace abacor
