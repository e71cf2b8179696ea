/*
 * Checks how Formatter writes doubles: rounding, exponent and hexadecimal forms, percent,
 * grouping, padding and the settings for exponents. The tables run through formatValues, and the
 * last test repeats the main cases with percent fields.
 */
#include <gtest/gtest.h>

#include <limits>

#include "utils/formatter/Formatter.h"
#include "utils/formatter/FormatterTestSupport.h"

namespace abacor {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Digits come from the exact value of the double, ties rounded away from zero.
TEST(FormatterFloatTest, TypesPrecisionsAndFlags) {
  // The literal 1.005 is stored slightly below that value, so two places give 1.00, while 0.5 and
  // 2.5 are exact ties and go up to 1 and 3. Rounding 9.96 to one place carries into a new digit,
  // hence 1.0e+1. With "#" the point stays even if no digit follows, and "g" keeps its trailing
  // zeros.
  const FormatCase cases[] = {
      {"{:e}|{:.2e}|{:E}", {1234.5, 1234.5, 1234.5}, "1.234500e+3|1.23e+3|1.234500E+3"},
      {"{:.0e}|{:#.0e}|{:.1e}", {0.5, 0.5, 9.96}, "5e-1|5.e-1|1.0e+1"},
      {"{:f}|{:.2f}|{:.0f}|{:.0f}|{:#.0f}", {3.14159, 1.005, 0.5, 2.5, 2}, "3.141590|1.00|1|3|2."},
      {"{:.2f}|{:+.1f}|{: .1f}|{:.2f}", {-1.5, 1, 1, -0.001}, "-1.50|+1.0| 1.0|-0.00"},
      {"{:g}|{:.5g}|{:g}|{:g}", {123456, 123456, 0.0001, 0.00001}, "123456|1.2346e+5|0.0001|1e-5"},
      {"{:#g}|{:#.1g}|{:.2g}|{:G}", {1.5, 100, 100, 1e-10}, "1.50000|1.e+2|1e+2|1E-10"},
      {"{:n}|{:.3n}|{:n}", {0.1, 2.0 / 3, 1}, "0.10000000000000001|0.667|1"},
      {"{:a}|{:A}|{:#a}|{:a}|{:a}",
       {3, 3, 1, -0.1, 5e-324},
       "0x1.8p+1|0X1.8P+1|0x1.p+0|-0x1.999999999999ap-4|0x0.0000000000001p+0"},
      {"{:p}|{:.1p}|{:#.0p}", {0.25, 0.25, 0.25}, "25.000000%|25.0%|25.%"},
      {"{:f}|{:e}|{:F}|{:E}|{:f}",
       {INF, -INF, INF, NOT_A_NUMBER, NOT_A_NUMBER},
       "Infinity|-Infinity|INFINITY|NAN|NaN"},
      {"{:.1f}", {1e21}, "1000000000000000000000.0"},
  };
  Formatter formatter;
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return formatter.formatValues(c.format, c.args); }), c.expected) << c.format;
}

TEST(FormatterFloatTest, NumbersWithoutAType) {
  // Without a type a double gets up to 17 significant digits, and whole values beyond 32 bits
  // still print without a point. Padding goes to the left by default, unlike for text.
  const FormatCase cases[] = {
      {"{}|{}|{}", {0.1, 1.5, -1.5}, "0.10000000000000001|1.5|-1.5"},
      {"{}|{}|{}", {1e21, 4294967296.0, -2147483649.0}, "1e+21|4294967296|-2147483649"},
      {"{}|{}|{}", {NOT_A_NUMBER, INF, -INF}, "NaN|Infinity|-Infinity"},
      {"{:8}|{:<8}", {1.5, 1.5}, "     1.5|1.5     "},
  };
  Formatter formatter;
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return formatter.formatValues(c.format, c.args); }), c.expected) << c.format;
}

TEST(FormatterFloatTest, GroupingFillingAndAlignment) {
  // Zeros that fill the width are grouped as well. For 1234.5 at width 12, "1,234.50" lacks four
  // characters, which become "0,00" in front; for -1234.5 at width 11 the sign takes one place and
  // "00" fills the rest. In hexadecimal form the zeros go behind "0x".
  const FormatCase cases[] = {
      {"{:,.2f}|{:,e}|{:_.0f}|{:,.0p}",
       {1234567.891, 12345.0, 1234, 12.34},
       "1,234,567.89|1.234500e+4|1_234|1,234%"},
      {"{:,g}|{:*.1f}", {1234567.0, 9876.5}, "1.23457e+6|9 876.5"},
      {"{:012,.2f}|{:011,.2f}", {1234.5, -1234.5}, "0,001,234.50|-001,234.50"},
      {"{:010.2f}|{:+010.2f}|{:*=10.2f}", {-3.14159, 3.14159, -3.14159}, "-000003.14|+000003.14|-*****3.14"},
      {"{:^10.2f}|{:*<8.1f}|{:>8.1e}", {3.14159, 2.5, 2.5}, "   3.14   |2.5*****|  2.5e+0"},
      {"{:010a}|{:,f}", {1, INF}, "0x00001p+0|Infinity"},
  };
  Formatter formatter;
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return formatter.formatValues(c.format, c.args); }), c.expected) << c.format;
}

TEST(FormatterFloatTest, ExponentWidthAndFixedMinExponent) {
  // The constructor argument is the least number of exponent digits: +0 becomes +00, while +100
  // keeps its three.
  Formatter two(2);
  EXPECT_EQ(two.format("{:e}|{:a}|{:g}|{:f}|{:.2e}|{:p}", 1.0, 1, 1e-5, 1, 1e100, 1),
            "1.000000e+00|0x1p+00|1e-05|1.000000|1.00e+100|100.000000%");
  Formatter three(3);
  EXPECT_EQ(three.format("{:E}|{}", 1, 1e21), "1.000000E+000|1e+021");
  Formatter formatter;
  // With the limit at -6 the value 0.00001 stays in fixed form, and 1e-7 lies below it.
  formatter.setFixedMinExponent(-6);
  EXPECT_EQ(formatter.format("{:g}|{:g}", 0.00001, 0.0000001), "0.00001|1e-7");
}

TEST(FormatterFloatTest, PercentFields) {
  Formatter formatter;
  // 2.25 is an exact tie, so one place gives 2.3.
  EXPECT_EQ(formatter.sprintf("%5.1f|%e|%G|%05.1f|%,.2f", 2.25, 1.0, 1e-10, 2.25, 1234.5),
            "  2.3|1.000000e+0|1E-10|002.3|1,234.50");
  EXPECT_EQ(
      outcome([&] { return formatter.sprintf("%.2f", "x"); }),
      R"(FormatterArgumentError: Expected a numeric value for replacement field with format spec ".2f", but got "x".)");
}

}  // namespace
}  // namespace abacor
