/*
 * Checks number helpers that accept plain doubles as well as Double objects: printing, stepping
 * between neighbouring doubles, reading, rounding and zero filling.
 */
#include "utils/NumUtil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "utils/Errors.h"
#include "utils/IntUtil.h"

namespace abacor {
namespace {

TEST(NumUtilTest, PrintsRealsAndDoubles) {
  EXPECT_EQ(NumUtil::toExponential(1234.5, 2), "1.23e+3");
  EXPECT_EQ(NumUtil::toExponential(Double(1234.5), 2, false), "1.23e+3");
  EXPECT_EQ(NumUtil::toFixed(0.5, 0), "1");
  EXPECT_EQ(NumUtil::toGeneral(100, 2), "1e+2");
  EXPECT_EQ(NumUtil::toGeneral(0.1 + 0.2, 17), "0.30000000000000004");
  EXPECT_EQ(NumUtil::toHexFloat(3), "1.8p+1");
  EXPECT_EQ(NumUtil::toBitString(-0.0), "1" + std::string(63, '0'));
  EXPECT_EQ(NumUtil::toHexString(0.1), "3fb999999999999a");
  EXPECT_EQ(NumUtil::toBigDecimal(0.1, 3).toString(), "1e-1");
  std::string out = "x=";
  NumUtil::appendExponential(out, 0.1, 16);
  NumUtil::appendFixed(out, 2.5, 0);
  NumUtil::appendGeneral(out, 1e-7);
  NumUtil::appendHexFloat(out, 1);
  // The appended parts follow without separators: 1.0000000000000001e-1, then 3 (2.5 rounds its
  // half up), then 1e-7 and 1p+0.
  EXPECT_EQ(out, "x=1.0000000000000001e-131e-71p+0");
}

TEST(NumUtilTest, SteppingNeverChangesTheArgument) {
  const Double one(1.0);
  EXPECT_EQ(NumUtil::next(one), 1.0000000000000002);
  EXPECT_EQ(one.number(), 1.0);
  EXPECT_EQ(NumUtil::prior(1.0), 0.99999999999999989);
  EXPECT_EQ(NumUtil::advance(0.0, -1), -5e-324);
  // The distance is the first argument minus the second, counted in representable doubles. From 1
  // to 2 there are 2^52 of them.
  EXPECT_EQ(NumUtil::distance(1.0, NumUtil::prior(1.0)), 1);
  EXPECT_EQ(NumUtil::distance(Double(2.0), 1.0), 4503599627370496.0);
  EXPECT_EQ(NumUtil::distance(one, Double(1.0)), 0);
}

TEST(NumUtilTest, ReadingNeverRaises) {
  // Reading stops at the first character that does not fit, so the x is ignored and -12.5 × 10
  // remains.
  EXPECT_EQ(NumUtil::parseNumber(" -12.5e1x"), -125);
  EXPECT_TRUE(std::isnan(NumUtil::parseNumber("x")));
  EXPECT_EQ(NumUtil::parseBitString("01" + std::string(62, '0')), 2.0);
  // Bit texts need all 64 digits; a shorter one gives NaN and is not padded.
  EXPECT_TRUE(std::isnan(NumUtil::parseBitString("01")));
  EXPECT_EQ(NumUtil::parseHexString("3ff8000000000000"), 1.5);
  EXPECT_TRUE(std::isnan(NumUtil::parseHexString("zz")));
  EXPECT_EQ(NumUtil::parseHexFloat("-1.8p+1"), -3);
  EXPECT_TRUE(std::isnan(NumUtil::parseHexFloat("0x1p+0")));
}

TEST(NumUtilTest, RoundToPrecision) {
  EXPECT_EQ(NumUtil::roundToPrecision(2.675, 3), 2.67);  // 2.675 is stored below the half
  EXPECT_EQ(NumUtil::roundToPrecision(0.125, 2), 0.13);
  EXPECT_EQ(NumUtil::roundToPrecision(-123456, 2), -120000);
  try {
    // Precision is passed on as precision - 1 fraction digits, which is why the message names -1
    // and not 0.
    NumUtil::roundToPrecision(1, 0);
    FAIL();
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), "The fractionDigits argument (-1) must be a non-negative number.");
  }
}

// The width is a minimum: longer numbers keep all their digits.
TEST(IntUtilTest, ZeroFilledTexts) {
  EXPECT_EQ(IntUtil::lpad0_2(7), "07");
  EXPECT_EQ(IntUtil::lpad0_2(123), "123");
  EXPECT_EQ(IntUtil::lpad0_3(7), "007");
  EXPECT_EQ(IntUtil::lpad0_4(42), "0042");
  EXPECT_EQ(IntUtil::lpad0_4(12345), "12345");
  EXPECT_EQ(IntUtil::lpad0_4(0), "0000");
}

}  // namespace
}  // namespace abacor
