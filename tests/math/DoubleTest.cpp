/*
 * Pins down how a double is viewed as bits, edited through those bits and turned into text, mostly
 * against exact literals. The value has two sides, the bit pattern and the number: the bit setters
 * change the pattern and leave the number stale, and the next call of number() rebuilds it.
 * Several tests therefore run a chain of setters on one object, and their lines depend on the
 * state left by the lines before. Later tests treat doubles as ordered steps, then compare the
 * decimal, exact and hexadecimal texts. Rejected input is checked by its full message.
 */
#include "math/Double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "utils/Errors.h"

namespace abacor {
namespace {

// Turns the outcome of a call into text, so one EXPECT_EQ can check either the exact message or,
// through the "(no error)" marker, that nothing was thrown. Only Error is caught; another
// exception type would escape to the test framework.
template <typename Fn>
std::string errorOf(Fn fn) {
  try {
    fn();
  } catch (const Error& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(DoubleTest, BitViews) {
  Double one(1.0);
  // The first 0 is the sign. The second 0 and the ten ones form the exponent field 01111111111 =
  // 1023, the bias, which stands for exponent 0.
  EXPECT_EQ(one.bitString(), "00" + std::string(10, '1') + std::string(52, '0'));
  EXPECT_EQ(Double(0.1).hexString(), "3fb999999999999a");
  EXPECT_EQ(Double(0.1).hexFraction(), "999999999999a");
  // The 52 fraction bits are split over two words: the upper 20 bits (five hex digits) and the
  // lower 32 (eight digits).
  EXPECT_EQ(Double(0.1).fractionHigh(), 0x99999u);
  EXPECT_EQ(Double(0.1).fractionLow(), 0x9999999au);
  // A significand has 53 digits, because the leading bit that the format does not store is written
  // out: 1 for a normal number, 0 for a subnormal one such as 5e-324.
  EXPECT_EQ(one.significand(), std::string(1, '1').append(52, '0'));
  EXPECT_EQ(Double(5e-324).significand(), std::string(52, '0').append(1, '1'));
  EXPECT_EQ(Double(-2.0).hexSignificand(), "10000000000000");
  // The payload leaves out the top fraction bit, which marks a quiet NaN, so 51 digits remain. In
  // hex these still take 13 digits.
  EXPECT_EQ(Double::NAN_VALUE.nanPayload(), std::string(51, '0'));
  EXPECT_EQ(Double::NAN_VALUE.hexNanPayload(), "0000000000000");

  Double d(1.0);
  d.setHexString("400921fb54442d18");
  // The order matters: setting the bits raises the flag, number() rebuilds the value, and after
  // that the flag is down again.
  EXPECT_TRUE(d.invalidateNumberFlag());
  EXPECT_EQ(d.number(), 3.141592653589793);
  EXPECT_FALSE(d.invalidateNumberFlag());
  d.setBitString(std::string(1, '1').append(63, '0'));
  EXPECT_TRUE(std::signbit(d.number()) && d.number() == 0);
  d.setNumber(1.5);
  // Only the fraction changes and the exponent of 1.5 stays. Binary .01 is 0.25, which gives 1.25;
  // hex c below is binary 1100, so .75 and 1.75.
  d.setFraction(std::string("01").append(50, '0'));
  EXPECT_EQ(d.number(), 1.25);
  d.setHexFraction("c000000000000");
  EXPECT_EQ(d.number(), 1.75);
  d.setSignificand(std::string(1, '1').append(52, '0'));
  EXPECT_EQ(d.number(), 1.0);
  d.setSign(-1);
  EXPECT_EQ(d.number(), -1.0);
  // Sign and fraction survive an exponent change: -1.0 becomes -1.0 * 2^3 = -8.
  d.setExponent(3);
  EXPECT_EQ(d.number(), -8.0);
  Double nan;
  // A default-constructed value is already a quiet NaN. Setting the payload keeps the quiet bit,
  // hence the 8 after 7ff in the result.
  nan.setHexNanPayload("0000000000001");
  EXPECT_TRUE(nan.isQuietNaN());
  EXPECT_EQ(nan.hexString(), "7ff8000000000001");
  nan.setNanPayload(std::string(50, '0') + "1");
  EXPECT_EQ(nan.hexString(), "7ff8000000000001");
}

TEST(DoubleTest, DigitTextErrors) {
  Double d(1.0);
  EXPECT_EQ(errorOf([&] { d.setHexString("3fb999999999999"); }),
            "Value (3fb999999999999) is not 16 digits long (actual length: 15 digits).");
  EXPECT_EQ(errorOf([&] { d.setFraction(std::string(51, '0') + "2"); }), "(no error)");  // reads up to the 2
  EXPECT_EQ(
      errorOf([&] { d.setBitString(std::string(1, '2').append(63, '0')); }),
      "Value (2" + std::string(63, '0') + ") contains invalid digit(s) (only binary digits are allowed).");
  // The g is the last of the five digits that belong to the high word. One place further, in the
  // next check, it is the first of the low word's eight digits and is rejected.
  EXPECT_EQ(errorOf([&] { d.setHexFraction("0000g00000000"); }), "(no error)");
  EXPECT_EQ(errorOf([&] { d.setHexFraction("00000g0000000"); }),
            "Value (00000g0000000) contains invalid digit(s) (only hexadecimal digits are allowed).");
  EXPECT_EQ(errorOf([&] { d.setSign(0); }), "Value (0) for the sign property is outside the set {-1, 1}.");
  EXPECT_EQ(errorOf([&] { d.setExponent(1025); }),
            "Value (1025) for the exponent property is outside the range [-1023, 1024].");
  // A fresh 1.0 is used because the check depends on the number being normal, and the accepted
  // setter calls above have already changed d.
  Double n(1.0);
  EXPECT_EQ(errorOf([&] { n.setSignificand("0" + std::string(52, '0')); }),
            "Number is a normal number, but the leading bit of value (0" + std::string(52, '0') + ") is not 1.");
}

TEST(DoubleTest, Tests) {
  // Zero and subnormals share the lowest exponent, -1023 (field 0), while infinity and NaN share
  // the highest, 1024 (field 2047).
  EXPECT_EQ(Double(0.0).exponent(), -1023);
  EXPECT_EQ(Double(5e-324).exponent(), -1023);
  EXPECT_EQ(Double::INFINITY_VALUE.exponent(), 1024);
  EXPECT_EQ(Double::NAN_VALUE.exponent(), 1024);
  EXPECT_TRUE(Double::NEG_ZERO.isZero());
  EXPECT_TRUE(Double::MIN_VALUE.isSubnormal());
  EXPECT_FALSE(Double::MIN_NORMAL.isSubnormal());
  EXPECT_TRUE(Double::NEG_INFINITY.isInfinity());
  EXPECT_TRUE(Double::NAN_VALUE.isQuietNaN());
  // With the top fraction bit clear and another bit set, the pattern is still a NaN but not a
  // quiet one.
  EXPECT_FALSE(Double::fromHexString("7ff0000000000001").isQuietNaN());
  EXPECT_TRUE(Double::fromHexString("7ff0000000000001").isNaN());
  // equals differs from == in both directions: zeros of opposite sign are unequal, and two NaNs
  // with the same bits are equal.
  EXPECT_FALSE(Double::ZERO.equals(Double::NEG_ZERO));
  EXPECT_TRUE(Double::NAN_VALUE.equals(Double()));
  // Built from sign, exponent and fraction: hex 8 is .5, so -(1.5 * 2^1) = -3.
  EXPECT_EQ(Double(-1, 1, "8000000000000").number(), -3.0);
  EXPECT_EQ(Double::MAX_VALUE.number(), std::numeric_limits<double>::max());
  EXPECT_EQ(Double::MIN_NORMAL.number(), 2.2250738585072014e-308);
}

TEST(DoubleTest, DistanceAndStepping) {
  EXPECT_EQ(Double::distance(Double(1.0), Double::prior(Double(1.0))), 1);
  // Distance counts steps between neighbouring doubles, first argument minus second. Both zeros
  // take one place, so from -5e-324 to 5e-324 there are two steps.
  EXPECT_EQ(Double::distance(Double::MIN_VALUE, Double(-5e-324)), 2);
  EXPECT_EQ(Double::distance(Double::ZERO, Double::NEG_ZERO), 0);
  EXPECT_EQ(Double::distance(Double(-1.0), Double(1.0)), -2 * 4607182418800017408.0);
  // Each power-of-two interval of normal numbers holds 2^52 = 4503599627370496 doubles, so going
  // from 1 to 2 takes that many steps.
  EXPECT_EQ(Double::distance(Double(2.0), Double(1.0)), 4503599627370496.0);
  EXPECT_EQ(Double::distance(Double(-2.0), Double(-1.0)), -4503599627370496.0);
  EXPECT_TRUE(std::isnan(Double::distance(Double::NAN_VALUE, Double(1.0))));
  EXPECT_TRUE(std::isinf(Double::distance(Double::INFINITY_VALUE, Double(1.0))));
  // Infinite arguments behave as in a subtraction: infinity minus a finite value is infinite,
  // infinity minus itself is NaN.
  EXPECT_TRUE(std::isnan(Double::distance(Double::INFINITY_VALUE, Double::INFINITY_VALUE)));
  EXPECT_TRUE(std::isinf(Double::next(Double::MAX_VALUE).number()));
  EXPECT_EQ(Double::next(Double::NEG_ZERO).number(), 5e-324);
  EXPECT_EQ(Double::prior(Double::ZERO).number(), -5e-324);
  EXPECT_EQ(Double::advance(Double::MIN_VALUE, -2).number(), -5e-324);
  EXPECT_EQ(Double::advance(Double(1.0), 4503599627370496.0).number(), 2.0);
  EXPECT_EQ(Double::advance(Double(-1.0), -4503599627370496.0).number(), -2.0);
  EXPECT_TRUE(Double::advance(Double::INFINITY_VALUE, -3).isInfinity());
  EXPECT_EQ(Double::advance(Double::NEG_MAX_VALUE, -1).number(), -HUGE_VAL);
  // The limit 2^53 is itself allowed. The next check uses 2^53 + 2, the closest larger double,
  // since 2^53 + 1 cannot be represented.
  EXPECT_EQ(errorOf([] { Double::advance(Double(1.0), 9007199254740992.0); }), "(no error)");
  EXPECT_EQ(errorOf([] { Double::advance(Double(1.0), 9007199254740994.0); }),
            "The distance argument (9007199254740994) is outside the range [-9007199254740992, 9007199254740992].");
  EXPECT_EQ(Double::ZERO.number(), 0.0);  // named instances untouched
}

// One digit count serves three calls with two meanings: digits after the point for the exponential
// and fixed forms, significant digits for the general form. There 0 acts like 1, so 2.5 gives "3".
struct TextCase {
  double value;
  int digits;
  const char* exponential;
  const char* fixed;
  const char* general;
};

TEST(DoubleTest, DecimalTextForms) {
  // Ties go away from zero (2.5 gives 3), but they are judged on the exact binary value: 1.005 is
  // stored slightly below its text and gives 1.00. A carry can lengthen the number, as 9.96
  // becomes 10.0 or 1.0e+1. The sign stays even when all printed digits are zero.
  const TextCase cases[] = {
      {1234.5, 2, "1.23e+3", "1234.50", "1.2e+3"},
      {0.5, 0, "5e-1", "1", "0.5"},
      {9.96, 1, "1.0e+1", "10.0", "1e+1"},
      {1.005, 2, "1.00e+0", "1.00", "1"},
      {1e21, 2, "1.00e+21", "1000000000000000000000.00", "1e+21"},
      {0.000001, 3, "1.000e-6", "0.000", "1e-6"},
      {2.5, 0, "3e+0", "3", "3"},
      {-0.001, 2, "-1.00e-3", "-0.00", "-0.001"},
      {0.0, 2, "0.00e+0", "0.00", "0"},
      {-0.0, 2, "-0.00e+0", "-0.00", "-0"},
      {123456, 6, "1.234560e+5", "123456.000000", "123456"},
      {5e-324, 3, "4.941e-324", "0.000", "4.94e-324"},
      {1.7976931348623157e308, 16, "1.7976931348623157e+308",
       "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368.0000000000000000",
       "1.797693134862316e+308"},
  };
  for (const auto& c : cases) {
    const Double d(c.value);
    EXPECT_EQ(d.toExponential(c.digits), c.exponential) << c.value;
    EXPECT_EQ(d.toFixed(c.digits), c.fixed) << c.value;
    EXPECT_EQ(d.toGeneral(c.digits), c.general) << c.value;
  }
  EXPECT_EQ(Double(0.0001).toGeneral(), "0.0001");
  EXPECT_EQ(Double(0.00001).toGeneral(), "1e-5");
  // The exponential form is taken once the decimal exponent reaches the precision: 100 has
  // exponent 2 and precision 2. In the table, 123456 with precision 6 has exponent 5 and stays
  // plain.
  EXPECT_EQ(Double(100.0).toGeneral(2), "1e+2");
  EXPECT_EQ(Double(123456.0).toGeneral(5), "1.2346e+5");
  // The false argument drops trailing zeros, which shows in the next line; here the last digit is
  // a 5, so all 20 digits remain.
  EXPECT_EQ(Double(0.1).toFixed(20, false), "0.10000000000000000555");
  EXPECT_EQ(Double(1.0).toExponential(3, false), "1e+0");
  EXPECT_EQ(Double::NEG_INFINITY.toFixed(2), "-Infinity");
  EXPECT_EQ(Double::NAN_VALUE.toGeneral(), "NaN");
  EXPECT_EQ(errorOf([] { Double(1.0).toExponential(-1); }),
            "The fractionDigits argument (-1) must be a non-negative number.");
  EXPECT_EQ(errorOf([] { Double(1.0).toFixed(-3); }),
            "The fractionDigits argument (-3) must be a non-negative number.");
  EXPECT_EQ(errorOf([] { Double(1.0).toGeneral(-1); }), "The precision argument (-1) must be a non-negative number.");
}

// toFixed needs the decimal exponent to know how many significant digits to produce. Taken from
// the stale 1.0 it would be 0, whereas 99.5 has exponent 1 and rounds up to three digits.
TEST(DoubleTest, FixedFromChangedWordsEstimatesTheExponentFromTheBits) {
  Double d(1.0);
  d.setHexString("4058e00000000000");  // 99.5, real not yet rebuilt
  EXPECT_EQ(d.toFixed(0), "100");
  d.setHexString("3f50624dd2f1a9fc");  // 0.001
  EXPECT_EQ(d.toFixed(5), "0.00100");
}

TEST(DoubleTest, BigDecimals) {
  // Precision 0 asks for the full exact expansion of the stored binary value, not for zero digits.
  const SimpleBigDecimal exact = Double(0.1).toBigDecimal(0);
  EXPECT_EQ(exact.dig, "1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(exact.exp, -1);
  EXPECT_EQ(Double(5e-324).toBigDecimal(0).dig.size(), 751u);
  EXPECT_EQ(Double(1e22).toBigDecimal(0).toString(), "1e+22");
  EXPECT_EQ(Double(2.0 / 3).toBigDecimal().toString(), "6.6666666666666663e-1");
  // The exact value continues 6.66666666666666629..., so 17 digits end in 3 when rounded and in 2
  // when merely cut, as the false argument requests.
  EXPECT_EQ(Double(2.0 / 3).toBigDecimal(17, false).toString(), "6.6666666666666662e-1");
  EXPECT_EQ(Double(-1.5).toBigDecimal(1).toString(), "-2e0");
  const SimpleBigDecimal nan = Double::NAN_VALUE.toBigDecimal();
  // NaN is marked by the smallest int as exponent, and its digits carry the hex payload. The
  // subtraction is needed because 2147483648 does not fit an int literal.
  EXPECT_EQ(nan.exp, -2147483647 - 1);
  EXPECT_EQ(nan.dig, "0x0000000000000");
  EXPECT_TRUE(Double::NEG_INFINITY.toBigDecimal().isInfinity());
  EXPECT_EQ(Double::NEG_INFINITY.toBigDecimal().sign, -1);
  EXPECT_EQ(Double(-0.0).toBigDecimal().toString(), "-0e0");
  EXPECT_EQ(errorOf([] { Double(1.0).toBigDecimal(-1); }), "The precision argument (-1) must be a non-negative number.");
  // The scratch decimal of the formatter: cut, then rounded on the one extra digit.
  EXPECT_EQ(Double(1.0005).toBigDecimalReference(24).dig, "100049999999999994493293");
  EXPECT_EQ(Double(1.0005)._toBigDecimal(4).dig, "1");
  // 1.0005 is stored as 1.00049999..., so the cut to five digits gives 10004 and the result is
  // 1.000, stripped to "1". Rounding to five digits first would give 10005 and then wrongly 1.001.
  EXPECT_EQ(Double(1.0005)._toBigDecimalAndRound(4).dig, "1");
  EXPECT_EQ(Double(0.125)._toBigDecimalAndRound(2).dig, "13");
}

// Raw digits come in groups of four aligned to the decimal point, and only the leading zeros of
// the first group are dropped. So 12.5 gives 12 and 5000, and 0.05 gives 0500 without its first
// zero.
TEST(DoubleTest, RawPrintEndsAtAGroupBorder) {
  const SimpleBigDecimal& half = Double(0.5).printDigitsReference(24);
  EXPECT_EQ(half.dig, "5000");
  EXPECT_EQ(half.exp, -1);
  const SimpleBigDecimal& twelve = Double(12.5).printDigitsReference(24);
  EXPECT_EQ(twelve.dig, "125000");
  EXPECT_EQ(twelve.exp, 1);
  const SimpleBigDecimal& big = Double(1e22).printDigitsReference(4);
  EXPECT_EQ(big.dig, "1000000");  // the top group and one more
  EXPECT_EQ(big.exp, 22);
  const SimpleBigDecimal& tiny = Double(0.05).printDigitsReference(2);
  EXPECT_EQ(tiny.dig, "500");
  EXPECT_EQ(tiny.exp, -2);
}

TEST(DoubleTest, HexFloat) {
  EXPECT_EQ(Double(1.0).toHexFloat(), "1p+0");
  EXPECT_EQ(Double(3.0).toHexFloat(), "1.8p+1");
  EXPECT_EQ(Double(0.1).toHexFloat(), "1.999999999999ap-4");
  EXPECT_EQ(Double(-0.0).toHexFloat(), "-0p+0");
  // For subnormals the leading 0 is the marker and the exponent is written as +0, so the text is
  // not to be read as an ordinary power-of-two product.
  EXPECT_EQ(Double(5e-324).toHexFloat(), "0.0000000000001p+0");
  EXPECT_EQ(Double(1.5).toHexFloat(true), "1.8000000000000p+0");
  EXPECT_EQ(Double::NEG_INFINITY.hexFloat(), "-Infinity");
  EXPECT_EQ(Double::fromHexFloat("-1.8p+1").number(), -3.0);
  EXPECT_EQ(Double::fromHexFloat("1.8P-1").number(), 0.75);
  // Reading mirrors that: the leading 0 makes the result subnormal, and the exponent +5 has no
  // effect on the bits.
  const Double sub = Double::fromHexFloat("0.8p+5");
  EXPECT_TRUE(sub.isSubnormal());
  EXPECT_EQ(sub.hexString(), "0008000000000000");
  EXPECT_TRUE(Double::fromHexFloat(" nan").isNaN());
  EXPECT_EQ(Double::fromHexFloat("- Inf").number(), -HUGE_VAL);
  EXPECT_EQ(Double::fromHexFloat("+Infinity").number(), HUGE_VAL);
  // The text is well formed, so it passes the syntax check and fails only on the exponent range,
  // with the same message as setExponent.
  EXPECT_EQ(errorOf([] { Double::fromHexFloat("1.8p+1025"); }),
            "Value (1025) for the exponent property is outside the range [-1023, 1024].");
  EXPECT_EQ(errorOf([] { Double::fromHexFloat("0x1p+0"); }), "Value (0x1p+0) is not a valid hexfloat.");
  EXPECT_EQ(errorOf([] { Double::fromHexFloat("1p0"); }), "Value (1p0) is not a valid hexfloat.");
  EXPECT_EQ(errorOf([] { Double::fromHexFloat("1.00000000000001p+0"); }),
            "Value (00000000000001) is not 13 digits long (actual length: 14 digits).");
}

TEST(DoubleTest, DiagnosticText) {
  // The number is padded to 29 columns so that the bits line up: 25 characters and 4 spaces here,
  // 26 and 3 for -0, 3 and 26 for NaN. The bracketed digit is the leading bit that is not stored.
  EXPECT_EQ(Double(1.0).toString(),
            "[Double number=1.00000000000000000000e+0    bits=0,01111111111,(1)" + std::string(52, '0') +
                " sign=1 exponent=0]");
  EXPECT_EQ(Double(-0.0).toString(),
            "[Double number=-0.00000000000000000000e+0   bits=1,00000000000,(0)" + std::string(52, '0') +
                " sign=-1 exponent=-1023 isZero]");
  const std::string nan = Double().toString();
  EXPECT_NE(nan.find("number=NaN" + std::string(26, ' ') + "bits=0,11111111111,(0)1"), std::string::npos) << nan;
  EXPECT_NE(nan.find(" exponent=1024 isQuietNaN]"), std::string::npos) << nan;
}

}  // namespace
}  // namespace abacor
