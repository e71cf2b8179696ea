/*
 * Checks a decimal number held as a sign, a digit string and an exponent, where the first digit
 * has the weight 10^exp, so (1, -3, "15") is 0.0015. roundToPrecision changes the number itself,
 * while the text methods leave it as it was. The underscored writers cut surplus digits; toFixed,
 * toExponential and toGeneral round first.
 */
#include "math/supportClasses/SimpleBigDecimal.h"

#include <gtest/gtest.h>

#include "utils/Errors.h"

namespace abacor {
namespace {

struct RoundCase {
  std::string dig;
  int exp;
  int precision;
  std::string wantDig;
  int wantExp;
};

TEST(SimpleBigDecimalTest, RoundToPrecisionHalfAwayFromZero) {
  // Precision counts the digits kept: 12350 to 3 looks at the 5 and goes up to 124. A carry out of
  // the top digit raises exp, so 999 to 2 becomes 1 with exp 3, and trailing zeros are dropped
  // (1095 gives 110, stored as 11). Precision 0 keeps only the rounding decision: 7000 becomes 1
  // with exp 4, 4000 becomes 0 with exp 0.
  const RoundCase cases[] = {
      {"12345", 4, 3, "123", 4}, {"12350", 4, 3, "124", 4}, {"999", 2, 2, "1", 3},  {"1095", 3, 3, "11", 3},
      {"7", 3, 0, "1", 4},       {"4", 3, 0, "0", 0},       {"12", 1, 5, "12", 1},  {"1203", 3, 3, "12", 3},
      {"19", 0, 1, "2", 0},      {"0", 0, 0, "0", 0},
  };
  for (const auto& c : cases) {
    SimpleBigDecimal d(-1, c.exp, c.dig);
    d.roundToPrecision(c.precision);
    EXPECT_EQ(d.dig, c.wantDig) << c.dig << " to " << c.precision;
    EXPECT_EQ(d.exp, c.wantExp) << c.dig << " to " << c.precision;
    // The sign survives even when all digits are rounded away, so -4000 to precision 0 is a
    // negative zero.
    EXPECT_EQ(d.sign, -1);
  }
  SimpleBigDecimal nan = SimpleBigDecimal::NAN_VALUE;
  EXPECT_EQ(nan.roundToPrecision(1).dig, "NaN");
  try {
    SimpleBigDecimal(1, 0, "5").roundToPrecision(-1);
    FAIL();
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), "The precision argument (-1) must be a non-negative number.");
  }
}

TEST(SimpleBigDecimalTest, WritersCutWithoutRounding) {
  // The flag keeps trailing zeros: 0.0015 cut to 2 places is 0.00 with it and 0 without.
  const SimpleBigDecimal d15(1, -3, "15");
  EXPECT_EQ(d15._toFixed(4, true), "0.0015");
  EXPECT_EQ(d15._toFixed(3, true), "0.001");
  EXPECT_EQ(d15._toFixed(2, true), "0.00");
  EXPECT_EQ(d15._toFixed(2, false), "0");
  EXPECT_EQ(d15._toFixed(6, false), "0.0015");
  EXPECT_EQ(d15._toFixed(0, true), "0");
  // The same 3 places as the cut to 0.001 above, but the dropped 5 now rounds it up.
  EXPECT_EQ(d15.toFixed(3), "0.002");
  EXPECT_EQ(SimpleBigDecimal::NEG_ZERO.toFixed(2), "-0.00");
  const SimpleBigDecimal d123(1, 5, "123");
  EXPECT_EQ(d123._toFixed(2, true), "123000.00");
  EXPECT_EQ(d123._toFixed(2, false), "123000");
  const SimpleBigDecimal d(1, 1, "12345");
  EXPECT_EQ(d._toFixed(2, true), "12.34");
  EXPECT_EQ(d._toFixed(5, true), "12.34500");
  EXPECT_EQ(d._toFixed(5, false), "12.345");
  EXPECT_EQ(SimpleBigDecimal(1, -1, "5")._toExponential(0, true), "5e-1");
  EXPECT_EQ(SimpleBigDecimal(1, 0, "1")._toExponential(3, false), "1e+0");
  EXPECT_EQ(SimpleBigDecimal(1, 0, "1")._toExponential(3, true), "1.000e+0");
  EXPECT_EQ(SimpleBigDecimal(-1, -12, "1205")._toExponential(2, false), "-1.2e-12");
  EXPECT_EQ(SimpleBigDecimal(1, 3, "1299")._toExponential(1, true), "1.2e+3");
}

TEST(SimpleBigDecimalTest, TextFormsRoundACopy) {
  const SimpleBigDecimal d(1, 5, "9999995");
  // 999999.5 rounds to 1000000, whose exponent 6 is no longer below the precision 6, so the
  // notation has to be picked after rounding.
  EXPECT_EQ(d.toGeneral(6), "1e+6");
  EXPECT_EQ(d.dig, "9999995");
  const SimpleBigDecimal nines(1, 0, "99999999");
  EXPECT_EQ(nines.toGeneral(6), "10");
  EXPECT_EQ(nines.toGeneral(6, true), "10.0000");
  EXPECT_EQ(SimpleBigDecimal(1, 5, "123456").toGeneral(5), "1.2346e+5");
  // At the small end the switch to exponents lies between 10^-4 and 10^-5.
  EXPECT_EQ(SimpleBigDecimal(1, -5, "1").toGeneral(), "1e-5");
  EXPECT_EQ(SimpleBigDecimal(1, -4, "1").toGeneral(), "0.0001");
  EXPECT_EQ(SimpleBigDecimal(1, 0, "125").toExponential(1), "1.3e+0");
  EXPECT_EQ(SimpleBigDecimal(-1, 2, "125").toFixed(0), "-125");
  EXPECT_EQ(SimpleBigDecimal(1, -3, "4").toFixed(2, false), "0");
  try {
    d.toExponential(-1);
    FAIL();
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), "The fractionDigits argument (-1) must be a non-negative number.");
  }
  EXPECT_THROW(d.toGeneral(-2), RangeError);
  EXPECT_EQ(SimpleBigDecimal::NEG_INFINITY.toFixed(2), "-Infinity");
  EXPECT_EQ(SimpleBigDecimal::NAN_VALUE.toExponential(2), "NaN");
}

TEST(SimpleBigDecimalTest, ToStringAndTests) {
  EXPECT_EQ(SimpleBigDecimal::ZERO.toString(), "0e0");
  EXPECT_EQ(SimpleBigDecimal(1, 5, "12").toString(), "1.2e+5");
  EXPECT_EQ(SimpleBigDecimal(-1, -3, "5").toString(), "-5e-3");
  EXPECT_EQ(SimpleBigDecimal::NAN_VALUE.toString(), "NaN(NaN)");
  EXPECT_EQ(SimpleBigDecimal::NEG_INFINITY.toString(), "-Infinity");
  EXPECT_TRUE(SimpleBigDecimal::INFINITY_VALUE.isInfinity());
  EXPECT_TRUE(SimpleBigDecimal::NAN_VALUE.isNaN());
  EXPECT_TRUE(SimpleBigDecimal::NEG_ZERO.isZero());
  SimpleBigDecimal a;
  a.setTo(-1, 7, "42");
  SimpleBigDecimal b;
  b.copyFrom(a);
  EXPECT_EQ(b.toString(), "-4.2e+7");
  EXPECT_EQ(a.clone().toString(), "-4.2e+7");
}

}  // namespace
}  // namespace abacor
