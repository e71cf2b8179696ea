/*
 * Checks the text a NumberFormatter makes of doubles in plain, fixed, scientific and engineering
 * layout. Tables pair a value with its exact expected text, while the remaining tests cover
 * rounding, range checks, bounds and the shifting of engineering exponents. ResultFormatters owns
 * the formatters in use and adjusts them in place, so references taken from it share later
 * changes. Reformatting works on the last formatted number, so format has to run before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "math/supportClasses/NumberFormatter.h"
#include "math/supportClasses/ResultFormatters.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

struct DisplayRow {
  double value;
  // Nr1 turns to an exponent below 0.001. The choice is made on the rounded value:
  // 0.00099999999999999 rounds to 0.001 at twelve digits and stays plain.
  const char* nr1;
  // Differs from nr1 only for small numbers: 0.0009999 stays plain here, and so does 1e-11.
  const char* nr2;
  // Three fraction digits as long as twelve digits suffice. 123456789012 uses them all and shows
  // no fraction; larger values switch to an exponent.
  const char* fix;
  const char* sci;
  // The exponent is a multiple of three and four digits are kept, so 12345 becomes 12.35e+03.
  // Rounding can carry into the next group: 999.96 becomes 1e+03.
  const char* eng;
};

// The five display formats at their default digits (Nr1 lower bound 0.001, Fix 3, Sci 7, Eng 4).
const DisplayRow DISPLAY_ROWS[] = {
    {0, "0", "0", "0.000", "0.000000e+00", "0e+00"},
    {-1, "-1", "-1", "-1.000", "-1.000000e+00", "-1e+00"},
    {1.0 / 3, "0.33333333333", "0.33333333333", "0.333", "3.333333e-01", "333.3e-03"},
    {-2.0 / 3, "-0.66666666667", "-0.66666666667", "-0.667", "-6.666667e-01", "-666.7e-03"},
    {0.1, "0.1", "0.1", "0.100", "1.000000e-01", "100e-03"},
    {12345, "12345", "12345", "12345.000", "1.234500e+04", "12.35e+03"},
    {123456789012, "123456789012", "123456789012", "123456789012", "1.234568e+11", "123.5e+09"},
    {999999999999.5, "1e+12", "1e+12", "1.00000000000e+12", "1.000000e+12", "1e+12"},
    {1234567890123, "1.23456789012e+12", "1.23456789012e+12", "1.23456789012e+12", "1.234568e+12",
     "1.235e+12"},
    {0.0009999, "9.999e-04", "0.0009999", "0.001", "9.999000e-04", "999.9e-06"},
    {0.00099999999999999, "0.001", "0.001", "0.001", "1.000000e-03", "1e-03"},
    {1e-11, "1e-11", "0.00000000001", "0.000", "1.000000e-11", "10e-12"},
    {1.0005, "1.0005", "1.0005", "1.001", "1.000500e+00", "1.001e+00"},
    {9.9995, "9.9995", "9.9995", "10.000", "9.999500e+00", "10e+00"},
    {999.96, "999.96", "999.96", "999.960", "9.999600e+02", "1e+03"},
    {6.02214076e23, "6.02214076e+23", "6.02214076e+23", "6.02214076000e+23", "6.022141e+23", "602.2e+21"},
    // Bounds of the normal range: the lower bound itself is plain, 10^maxDigits is not.
    {0.001, "0.001", "0.001", "0.001", "1.000000e-03", "1e-03"},
    {1e12, "1e+12", "1e+12", "1.00000000000e+12", "1.000000e+12", "1e+12"},
    // Exponents beyond the width are written in full; the smallest and largest doubles.
    {1e100, "1e+100", "1e+100", "1.00000000000e+100", "1.000000e+100", "10e+99"},
    {5e-324, "4.94065645841e-324", "4.94065645841e-324", "0.000", "4.940656e-324", "4.941e-324"},
    {-1.7976931348623157e308, "-1.79769313486e+308", "-1.79769313486e+308", "-1.79769313486e+308",
     "-1.797693e+308", "-179.8e+306"},
};

TEST(NumberFormatterTest, DisplayFormatsAtDefaultDigits) {
  ResultFormatters formatters;
  for (const DisplayRow& row : DISPLAY_ROWS) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(formatters.normal1(3).format(row.value), row.nr1);
    EXPECT_EQ(formatters.normal2().format(row.value), row.nr2);
    EXPECT_EQ(formatters.fixed(3).format(row.value), row.fix);
    EXPECT_EQ(formatters.scientific(7).format(row.value), row.sci);
    EXPECT_EQ(formatters.engineering(4).format(row.value), row.eng);
  }
}

TEST(NumberFormatterTest, NonFiniteValuesGiveTheirDefaultText) {
  ResultFormatters formatters;
  // Taking addresses works because the accessors return references to formatters that live in the
  // set.
  for (NumberFormatter* formatter :
       {&formatters.normal1(3), &formatters.fixed(3), &formatters.engineering(4)}) {
    EXPECT_EQ(formatter->format(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(formatter->format(HUGE_VAL), "Infinity");
    EXPECT_EQ(formatter->format(-HUGE_VAL), "-Infinity");
  }
}

// 1.0005 is stored as 1.000499999999999989…; the correction reads it as the half it stands for.
TEST(NumberFormatterTest, NearlyEquidistantCorrection) {
  ResultFormatters formatters;
  NumberFormatter& fix = formatters.fixed(3);
  NumberFormatter& eng = formatters.engineering(4);
  EXPECT_EQ(fix.format(-1.0005), "-1.001");
  // The double just below is no half: its neighbour away from zero does not show the 5.
  EXPECT_EQ(fix.format(std::nextafter(1.0005, 0.0)), "1.000");

  // Both references lead into the set, so this changes its formatters for the rest of the test.
  fix.setRoundNearlyEquidistant(false);
  eng.setRoundNearlyEquidistant(false);
  // Without the correction the stored value decides: 1.000499… lies below the half and is rounded
  // down.
  EXPECT_EQ(fix.format(1.0005), "1.000");
  EXPECT_EQ(eng.format(1.0005), "1e+00");

  // The other pattern: digits 4 and 9 right at positions 14 and 15 (1.000000000000049960…).
  NumberFormatter normal = NumberFormatter::createNormalNumberFormatter(14);
  // Fourteen digits leave thirteen after the point, and the 5 stands in the fourteenth. The
  // correction reads the stored 4996 as that 5 and rounds up.
  EXPECT_EQ(normal.format(1.00000000000005), "1.0000000000001");
  normal.setRoundNearlyEquidistant(false);
  EXPECT_EQ(normal.format(1.00000000000005), "1");
}

TEST(NumberFormatterTest, SettersCheckTheirRanges) {
  NumberFormatter formatter;
  try {
    formatter.setMaxDigits(0);
    FAIL() << "no error";
  } catch (const RangeError& error) {
    EXPECT_STREQ(error.what(), "The maxDigits argument (0) must be a positive number.");
  }
  try {
    // The upper limit is 17, so 18 is refused although it is not negative.
    formatter.setFractionDigits(18);
    FAIL() << "no error";
  } catch (const RangeError& error) {
    EXPECT_STREQ(error.what(), "The fractionDigits argument (18) must be a non-negative number.");
  }
  // The refused setters left both values at their default of 17.
  EXPECT_EQ(formatter.maxDigits(), 17);
  EXPECT_EQ(formatter.fractionDigits(), 17);
  EXPECT_THROW(NumberFormatter(0), RangeError);
}

// Every power, the exact ones computed and the others read, is the double that "1e<n>" reads as.
TEST(NumberFormatterTest, PowersOfTenAreTheDoublesTheirTextReadsAs) {
  // The span goes past both ends of double: 1e-340 reads as 0 and 1e340 as infinity, and pow10 has
  // to agree there too.
  for (int e = -340; e <= 340; ++e) {
    std::string text = "1e" + std::to_string(e);
    EXPECT_EQ(NumberFormatter::pow10(e), std::strtod(text.c_str(), nullptr)) << text;
  }
}

TEST(NumberFormatterTest, NormalRangeBounds) {
  // Twelve digits give the automatic bounds 10^(1 - 12) = 1e-11 and 10^12.
  NumberFormatter formatter(12);
  EXPECT_EQ(formatter.normalLower(), 1e-11);
  EXPECT_EQ(formatter.normalUpper(), 1e12);
  formatter.setNormalLower(1e-20);  // never below 10^(1 - maxDigits)
  EXPECT_EQ(formatter.normalLower(), 1e-11);
  // The requested bound is kept apart from the effective one, which was raised to 1e-11.
  EXPECT_EQ(formatter.normalExplicitLower(), 1e-20);
  // Zero is exempt from that limit and removes the lower bound, so small numbers stay plain.
  formatter.setNormalLower(0);
  EXPECT_EQ(formatter.normalLower(), 0);
  formatter.setNormalUpper(1e3);
  EXPECT_EQ(formatter.normalUpper(), 1e3);
  formatter.setNormalUpper(1e20);  // never above 10^maxDigits
  EXPECT_EQ(formatter.normalUpper(), 1e12);
  formatter.setLeadingZero(false);
  // A negative value asks for the automatic bound. Without a leading zero one more place is free,
  // which moves it from 1e-11 to 1e-12.
  formatter.setNormalLower(-1);
  EXPECT_EQ(formatter.normalLower(), 1e-12);

  formatter.setScientificNotation(false);
  // Engineering notation is a form of scientific notation: turning it on turns both on, and
  // turning scientific off clears both.
  formatter.setEngineeringNotation(true);
  EXPECT_TRUE(formatter.scientificNotation());
  formatter.setScientificNotation(false);
  EXPECT_FALSE(formatter.engineeringNotation());
}

struct OptionRow {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*configure)(NumberFormatter&);
  double value;
  const char* expected;
};

const OptionRow OPTION_ROWS[] = {
    {"grouping", [](NumberFormatter& f) { f.setGroupDigits(true); }, 1234567.25, "1,234,567.25"},
    {"grouping of zeros", [](NumberFormatter& f) { f.setGroupDigits(true); }, 123000, "123,000"},
    {"grouping short", [](NumberFormatter& f) { f.setGroupDigits(true); }, 999, "999"},
    {"number sign", [](NumberFormatter& f) { f.setNumberSign("+"); }, 2.5, "+2.5"},
    {"number sign on negatives", [](NumberFormatter& f) { f.setNumberSign("+"); }, -2.5, "-2.5"},
    {"no leading zero", [](NumberFormatter& f) { f.setLeadingZero(false); }, 0.25, ".25"},
    {"no leading zero, zero", [](NumberFormatter& f) { f.setLeadingZero(false); }, 0, "0"},
    {"exponent sign", [](NumberFormatter& f) { f.setExponentSign(""); }, 1e20, "1e20"},
    {"exponent width 3", [](NumberFormatter& f) { f.setExponentWidth(3); }, 1e-20, "1e-020"},
    {"negative fraction digits",
     [](NumberFormatter& f) {
       // A zero lower bound keeps the number in plain layout. Minus two fraction digits round to
       // hundreds: 12345 is 123.45 hundreds, which gives 12300.
       f.setNormalLower(0);
       f.setFractionDigits(-2);
     },
     12345, "12300"},
    {"negative fraction digits to zero",
     [](NumberFormatter& f) {
       f.setNormalLower(0);
       // 49 is less than half of a hundred and rounds to a single 0.
       f.setFractionDigits(-2);
     },
     49, "0"},
    {"one digit scientific",
     [](NumberFormatter& f) {
       // Rounding 0.96 to one digit carries into a new place, so the exponent goes from -1 to 0.
       // With one digit there are no trailing zeros to add and no point is written.
       f.setMaxDigits(1);
       f.setTrailingZeros(true);
       f.setScientificNotation(true);
     },
     0.96, "1e+0"},
    {"negative zero", [](NumberFormatter&) {}, -0.0, "-0"},
};

TEST(NumberFormatterTest, LayoutOptions) {
  for (const OptionRow& row : OPTION_ROWS) {
    SCOPED_TRACE(row.name);
    // A new formatter for each row keeps the options of one from leaking into the next.
    NumberFormatter formatter = NumberFormatter::createNormalNumberFormatter(12);
    row.configure(formatter);
    EXPECT_EQ(formatter.format(row.value), row.expected);
  }
}

TEST(NumberFormatterTest, ReformatEngineeringShiftsTheExponent) {
  NumberFormatter eng = NumberFormatter::createEngineeringNumberFormatter(7);
  // The exponents expected below have two digits because of this width.
  eng.setExponentWidth(2);
  EXPECT_EQ(eng.reformatEngineering(1), "");  // nothing formatted yet
  EXPECT_EQ(eng.format(0.001234), "1.234e-03");
  // Each positive step lowers the exponent by three and moves the point three places right, so the
  // value stays the same.
  EXPECT_EQ(eng.reformatEngineering(1), "1234e-06");
  // Seven digits are now in use, the maximum of this formatter, so the repeated call changes
  // nothing and the offset stays at 2.
  EXPECT_EQ(eng.reformatEngineering(1), "1234000e-09");
  EXPECT_EQ(eng.reformatEngineering(1), "1234000e-09");  // no room for more digits
  EXPECT_EQ(eng.engOffset(), 2);
  EXPECT_EQ(eng.reformatEngineering(-2), "1.234e-03");
  // A negative step moves the point left. 0.001234 takes seven places with its leading zero and
  // still fits.
  EXPECT_EQ(eng.reformatEngineering(-1), "0.001234e+00");
  EXPECT_EQ(eng.reformatEngineering(-1), "0.000001e+03");  // rounded to the digits that fit
  EXPECT_EQ(eng.reformatEngineering(-5), "0.000001e+03");  // a digit must stay visible
  EXPECT_EQ(eng.format(0.001234), "1.234e-03");            // a new value starts again
  EXPECT_EQ(eng.format(0), "0e+00");
  // Zero has no digits to shift, so the text and the offset stay as they are.
  EXPECT_EQ(eng.reformatEngineering(2), "0e+00");
  EXPECT_EQ(eng.engOffset(), 0);
  eng.format(std::numeric_limits<double>::quiet_NaN());
  // A value that is not finite returns its default text unshifted.
  EXPECT_EQ(eng.reformatEngineering(1), "NaN");
}

TEST(NumberFormatterTest, ReformatEngineeringThroughAReformatter) {
  ResultFormatters formatters;
  NumberFormatter& nr1 = formatters.normal1(3);
  NumberFormatter& eng = formatters.engineering(4);
  EXPECT_EQ(nr1.format(12345), "12345");
  // A formatter in plain layout cannot shift an exponent itself and raises an error until it is
  // given an engineering formatter.
  EXPECT_THROW(nr1.reformatEngineering(1), Error);
  // The pointer is used by later calls, so eng has to outlive its use through nr1; here the set
  // owns both.
  nr1.setEngineeringReformatter(&eng);
  EXPECT_EQ(nr1.reformatEngineering(1), "12.35e+03");  // the first call shows the plain form
  EXPECT_TRUE(nr1.wasLastEngineering());
  // 12345 is 0.012345e+06. Four digits with the leading zero leave three after the point, hence
  // 0.012.
  EXPECT_EQ(nr1.reformatEngineering(-1), "0.012e+06");
  EXPECT_EQ(nr1.format(12345), "12345");
  // Formatting again returns to the plain layout and resets the flag.
  EXPECT_FALSE(nr1.wasLastEngineering());
}

// The digit setting applies to the formatter in place each time a format is chosen.
TEST(NumberFormatterTest, ChoosingAFormatAppliesItsDigits) {
  ResultFormatters formatters;
  // The argument sets the lower bound of the plain range: with 5 the value 0.0009999 is inside it,
  // with 3 it falls below 0.001 and gets an exponent.
  EXPECT_EQ(formatters.normal1(5).format(0.0009999), "0.0009999");
  EXPECT_EQ(formatters.normal1(3).format(0.0009999), "9.999e-04");
  EXPECT_EQ(formatters.fixed(5).format(1.0 / 3), "0.33333");
  EXPECT_EQ(formatters.scientific(3).format(1.0 / 3), "3.33e-01");
  EXPECT_EQ(formatters.engineering(6).format(12345), "12.345e+03");
  // Both calls return the same object, so a reference taken for two digits shows three after the
  // second call.
  EXPECT_EQ(&formatters.fixed(2), &formatters.fixed(3));
  // The digit count goes through the same range check as the setters, so zero is refused.
  EXPECT_THROW(formatters.scientific(0), RangeError);
}

}  // namespace
}  // namespace abacor
