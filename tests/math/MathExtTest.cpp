/*
 * Checks the numeric helpers where floating-point arithmetic most easily goes wrong: ties, values
 * next to a tie, signed zeros, subnormals, infinities and NaN. Most results are compared exactly,
 * because the helpers must return one particular double and not a close one. NaN needs isnan and
 * negative zero needs signbit, since == cannot tell them. Random helpers draw from a source passed
 * in by the caller, so a scripted or seeded source makes their results repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/MathExt.h"
#include "support/ScriptedSource.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

const double INF = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(MathExt, RoundByModeTable) {
  // The inputs separate the modes. 2.5 and 3.5 tell half-even from half-odd, and the negative ties
  // tell half-up (-2.5 to -2) from half-away (-2.5 to -3). The non-ties 2.4 and -2.6 show that all
  // half modes otherwise go to the nearest integer.
  const double xs[] = {2.5, -2.5, 3.5, -3.5, 2.4, -2.6};
  struct Row {
    const RoundingMode* mode;
    double expected[6];
  } rows[] = {
      {&RoundingMode::AWAY_FROM_ZERO, {3, -3, 4, -4, 3, -3}},
      {&RoundingMode::TOWARDS_ZERO, {2, -2, 3, -3, 2, -2}},
      {&RoundingMode::CEILING, {3, -2, 4, -3, 3, -2}},
      {&RoundingMode::FLOOR, {2, -3, 3, -4, 2, -3}},
      {&RoundingMode::HALF_AWAY_FROM_ZERO, {3, -3, 4, -4, 2, -3}},
      {&RoundingMode::HALF_TOWARDS_ZERO, {2, -2, 3, -3, 2, -3}},
      {&RoundingMode::HALF_UP, {3, -2, 4, -3, 2, -3}},
      {&RoundingMode::HALF_DOWN, {2, -3, 3, -4, 2, -3}},
      {&RoundingMode::HALF_EVEN, {2, -2, 4, -4, 2, -3}},
      {&RoundingMode::HALF_ODD, {3, -3, 3, -3, 2, -3}},
      {&RoundingMode::NONE, {2.5, -2.5, 3.5, -3.5, 2.4, -2.6}},
      {nullptr, {2.5, -2.5, 3.5, -3.5, 2.4, -2.6}},
  };
  for (const Row& row : rows) {
    for (int i = 0; i < 6; ++i) {
      // The mode is passed as a pointer, and null acts like NONE: the value comes back unchanged.
      EXPECT_EQ(MathExt::round(xs[i], row.mode), row.expected[i])
          << (row.mode ? row.mode->name() : "null") << " " << xs[i];
    }
  }
}

TEST(MathExt, RoundUnnecessary) {
  EXPECT_EQ(MathExt::round(3, RoundingMode::UNNECESSARY), 3);
  // NaN counts as needing rounding, so it throws just like 2.5; only values that are already
  // integers pass.
  for (double x : {2.5, NaN}) {
    try {
      MathExt::round(x, RoundingMode::UNNECESSARY);
      FAIL() << x;
    } catch (const ArithmeticError& e) {
      EXPECT_EQ(std::string(e.what()),
                std::isnan(x) ? "Rounding is necessary (NaN)." : "Rounding is necessary (2.5).");
    }
  }
}

TEST(MathExt, NearestIntegerIsExact) {
  // Adding 0.5 to this value gives exactly 1.0 in double arithmetic, so a plain floor(x + 0.5)
  // would return 1.
  EXPECT_EQ(MathExt::r(0.49999999999999994), 0);
  EXPECT_EQ(MathExt::r(-0.49999999999999994), 0);
  // Ties go upwards: -0.5 gives 0 and 0.5 gives 1. The comparison does not tell which zero is
  // returned.
  EXPECT_EQ(MathExt::r(-0.5), 0);
  EXPECT_EQ(MathExt::r(0.5), 1);
  // Above 2^52 doubles have no fraction bits, so adding 0.5 would itself round, here to ...498.
  // The literal in the next check already reads as ...992 on both sides.
  EXPECT_EQ(MathExt::r(4503599627370497.0), 4503599627370497.0);
  EXPECT_EQ(MathExt::r(9007199254740993.0), 9007199254740993.0);
  EXPECT_EQ(MathExt::r(-INF), -INF);
  EXPECT_TRUE(std::isnan(MathExt::r(NaN)));
  EXPECT_TRUE(MathExt::isInteger(INF));
  EXPECT_FALSE(MathExt::isInteger(NaN));
  EXPECT_FALSE(MathExt::isInteger(0.5));
}

TEST(MathExt, RoundToDigitsAndNearest) {
  const RoundingMode* half = &RoundingMode::HALF_AWAY_FROM_ZERO;
  EXPECT_EQ(MathExt::roundToDigits(1234.5678, 2, half), 1234.57);
  // A negative digit count rounds before the decimal point, here to hundreds.
  EXPECT_EQ(MathExt::roundToDigits(1234.5678, -2, half), 1200);
  EXPECT_EQ(MathExt::roundToDigits(1234.5678, 0, half), 1235);
  EXPECT_EQ(MathExt::roundToDigits(1.005, 2, half), 1);
  EXPECT_EQ(MathExt::roundToDigits(1.25, 1), 1.25);  // no mode: scale and unscale only
  EXPECT_EQ(MathExt::roundToNearest(7, 5, half), 5);
  // The value is rounded in units of the step: 7.5 / 5 = 1.5 goes to 2, giving 10, while 7 / 5 =
  // 1.4 goes to 1, giving 5.
  EXPECT_EQ(MathExt::roundToNearest(7.5, 5, half), 10);
}

TEST(MathExt, NearlyEqual) {
  const double abs = 2.2e-322, rel = 1e-14;
  EXPECT_TRUE(MathExt::nearlyEqual(1, 1 + 1e-15, abs, rel));
  EXPECT_TRUE(MathExt::nearlyEqual(0.1 + 0.2, 0.3, abs, rel));
  EXPECT_FALSE(MathExt::nearlyEqual(1, 1.0000000001, abs, rel));
  EXPECT_FALSE(MathExt::nearlyEqual(NaN, NaN, abs, rel));
  EXPECT_TRUE(MathExt::nearlyEqual(INF, INF, abs, rel));
  EXPECT_FALSE(MathExt::nearlyEqual(INF, 1e308, abs, rel));
  // Next to zero the relative tolerance cannot help, because the difference is as large as the
  // value itself. Only the absolute one decides: 1e-322 is within 2.2e-322, 1e-300 is not.
  EXPECT_TRUE(MathExt::nearlyEqual(0, 1e-322, abs, rel));
  EXPECT_FALSE(MathExt::nearlyEqual(0, 1e-300, abs, rel));
  EXPECT_TRUE(MathExt::nearlyZero(-2.2e-322, abs));
}

TEST(MathExt, NeighbouringDoubles) {
  EXPECT_EQ(MathExt::nextNumber(1), 1.0000000000000002);
  // Subnormals have a constant spacing of 5e-324, so a step scaled to the value would not work
  // here.
  EXPECT_EQ(MathExt::nextNumber(5e-324), 1e-323);
  EXPECT_EQ(MathExt::nextNumber(1.5e-323), 2e-323);
  EXPECT_EQ(MathExt::nextNumber(0.0), 5e-324);
  EXPECT_EQ(MathExt::nextNumber(-0.0), 5e-324);
  // Stepping up from the smallest negative number gives negative zero, and since -0.0 == 0 the
  // sign bit is checked separately.
  double negZero = MathExt::nextNumber(-5e-324);
  EXPECT_EQ(negZero, 0);
  EXPECT_TRUE(std::signbit(negZero));
  EXPECT_EQ(MathExt::nextNumber(MathExt::DOUBLE_MAX), INF);
  EXPECT_EQ(MathExt::nextNumber(-INF), -INF);
  EXPECT_TRUE(std::isnan(MathExt::nextNumber(NaN)));
  // This step crosses from the normal into the subnormal range, to the subnormal of largest
  // magnitude.
  EXPECT_EQ(MathExt::nextNumber(-MathExt::DOUBLE_MIN_NORMAL), -2.225073858507201e-308);
  EXPECT_EQ(MathExt::priorNumber(0), -5e-324);
  EXPECT_EQ(MathExt::priorNumber(1), 0.9999999999999999);
}

TEST(MathExt, DigitsSignsAndDivisions) {
  EXPECT_EQ(MathExt::digits(0.05), 1);
  EXPECT_EQ(MathExt::digits(100), 3);
  EXPECT_EQ(MathExt::digits(-12.5), 3);
  EXPECT_EQ(MathExt::digits(1e-7), 4);
  EXPECT_EQ(MathExt::digits(1.5e+21), 6);
  EXPECT_EQ(MathExt::sign(NaN), 0);
  EXPECT_EQ(MathExt::sign(-0.0), 0);
  EXPECT_EQ(MathExt::sign(-3), -1);
  EXPECT_EQ(MathExt::fix(-2.7), -2);
  // div rounds down and not towards zero as fix does: -3.5 gives -4. mod matches it: -7 - 3 * (-3)
  // = 2. With divisor 0, mod returns its first argument.
  EXPECT_EQ(MathExt::div(-7, 2), -4);
  EXPECT_EQ(MathExt::div(1, 0), INF);
  EXPECT_EQ(MathExt::mod(-7, 3), 2);
  EXPECT_EQ(MathExt::mod(5, 0), 5);
  EXPECT_EQ(MathExt::clamp(5, 1, 3), 3);
  EXPECT_EQ(MathExt::clamp(0, 1, 3), 1);
}

TEST(MathExt, AngleConversions) {
  EXPECT_EQ(MathExt::angleToRadians(180, AngleUnit::DEGREE), 180 * MathExt::DEG2RAD);
  EXPECT_EQ(MathExt::angleToRadians(200, AngleUnit::GRAD), 200 * MathExt::GRAD2RAD);
  EXPECT_EQ(MathExt::angleToRadians(2, AngleUnit::RADIAN), 2);
  EXPECT_EQ(MathExt::angleFromRadians(1, AngleUnit::DEGREE), MathExt::RAD2DEG);
  EXPECT_EQ(MathExt::angleFromRadians(1, AngleUnit::GRAD), MathExt::RAD2GRAD);
  // The literal is a shortened spelling; its nearest double is exactly 2^64.
  EXPECT_EQ(MathExt::POW2_64, 18446744073709552000.0);
}

TEST(MathExt, RandomRanges) {
  // The calls consume the script in order, and it starts again after the third value. For the
  // integers, 0.999 * 6 = 5.994 is cut to 5 and gives 6, so both ends are reachable.
  ScriptedSource source({0.0, 0.999, 0.5});
  EXPECT_EQ(MathExt::randomRangeInt(1, 6, source), 1);
  EXPECT_EQ(MathExt::randomRangeInt(1, 6, source), 6);
  EXPECT_EQ(MathExt::randomRange(2, 4, -1, source), 3);
  EXPECT_EQ(MathExt::randomRange(0, 1, 2, source), 0);
  // The scripted 0.999 is cut to two digits; rounding it would give 1, the upper bound.
  EXPECT_EQ(MathExt::randomRange(0, 1, 2, source), 0.99);

  // Equal seeds must give equal sequences, and each value must lie in [0, 1). The ASSERT forms
  // stop at the first deviation instead of reporting up to a thousand.
  RandomSource seeded(7), again(7);
  for (int i = 0; i < 1000; ++i) {
    double r = seeded.next();
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 1);
    ASSERT_EQ(r, again.next());
  }
}

}  // namespace
}  // namespace abacor
