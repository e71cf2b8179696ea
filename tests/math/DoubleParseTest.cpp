/*
 * Checks how Double reads text, and the digit subtraction helper _pdSubtract. Reading is lenient:
 * blanks may come before the number or after its sign, and whatever follows the longest valid
 * prefix is ignored. Expected values are C++ literals compared exactly, without tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/Double.h"

namespace abacor {
namespace {

struct ParseCase {
  const char* text;
  double want;
};

TEST(DoubleParseTest, ReadsTheNearestDouble) {
  const double inf = std::numeric_limits<double>::infinity();
  const double max = std::numeric_limits<double>::max();
  // The extremes sit on rounding edges: 1.7976931348623158e308 still rounds down to the maximum,
  // while ...159e308 overflows to infinity. 2.4703282292062328e-324 is just over half the smallest
  // double and rounds up to it.
  const ParseCase cases[] = {
      {"0.1", 0.1},
      {"1.5", 1.5},
      {"1e23", 1e23},
      {"0.30000000000000004", 0.30000000000000004},
      {"00012.5000", 12.5},
      {"12.50", 12.5},
      {".5e1", 5},
      {"+ 5", 5},
      {"- 2.5e-3", -0.0025},
      {"  7", 7},
      {"12abc", 12},
      {"1e", 1},
      {"1E+2", 100},
      {"1e-400", 0},
      {"1e309", inf},
      {"-1e309", -inf},
      {"1.7976931348623159e308", inf},
      {"1.797693134862315807937e308", max},
      {"1.7976931348623158e308", max},
      {"-1.7976931348623157e308", -max},
      {"1.7976931348623156e308", 1.7976931348623156e308},
      {"4.9406564584124654e-324", 5e-324},
      {"2.4703282292062328e-324", 5e-324},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"123456789012345678901234567890", 1.2345678901234568e+29},
      {"0.000000000000000000000000000000000000000001", 1e-42},
      {"3.14159265358979323846264338327950288", 3.141592653589793},
      {"9007199254740993", 9007199254740994.0},
      {"9007199254740999", 9007199254741000.0},
      {"9007199254740991", 9007199254740991.0},
      {"Inf", inf},
      {"inf", inf},
      {"+Inf", inf},
      {"Infinity", inf},
      {"-Inf", -inf},
      {"- inf", -inf},
  };
  for (const auto& c : cases) {
    Double d;
    d.parseDouble(c.text);
    EXPECT_EQ(d.number(), c.want) << c.text;
    // Needed because 0 and -0 compare equal.
    EXPECT_EQ(std::signbit(d.number()), std::signbit(c.want)) << c.text;
  }
}

TEST(DoubleParseTest, NotANumberAndZeros) {
  // None of these has a digit before any exponent, so there is no number to read.
  for (const char* text : {"", ".", "e5", "abc", "NaN", "nanx", "+", "- x"}) {
    EXPECT_TRUE(Double(text).isNaN()) << text;
  }
  EXPECT_TRUE(Double("-0").isZero());
  EXPECT_EQ(Double("-0").sign(), -1);
  EXPECT_EQ(Double("0e5").sign(), 1);
  EXPECT_EQ(Double("-.000").sign(), -1);
  // The exponent does not fit in 32 bits. It must still underflow to a zero that keeps its sign,
  // not wrap round.
  EXPECT_EQ(Double("-1e-999999999999").sign(), -1);
  EXPECT_TRUE(Double("1e999999999999").isInfinity());
}

TEST(DoubleParseTest, WindowedDifference) {
  // Equal texts, trailing zeros (one unit of bias), and a borrow into the 15th digit.
  EXPECT_EQ(Double::_pdSubtract("125", 1, "125", 1, 1), 0);
  EXPECT_EQ(Double::_pdSubtract("125", 1, "125000", 1, 1), -10);
  EXPECT_EQ(Double::_pdSubtract("1", 1, "09999999999999999999", 1, 1), 99990);
  EXPECT_EQ(Double::_pdSubtract("9007199254740993", 15, "9007199254740992", 15, 15), 1000000010);
  // Same digits, but the first text stands one place lower, so the difference is negative.
  EXPECT_EQ(Double::_pdSubtract("5", -1, "5", 0, -1), -100 * 1);
}

}  // namespace
}  // namespace abacor
