/*
 * Checks the value types themselves: the text of complex numbers and fractions, number functions
 * evaluated on demand, and the type name and real value of the variant that holds them. No
 * converter takes part, so these are the forms that error messages and dispatch build on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/objects/MathValue.h"

namespace abacor {
namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(ComplexNumber, TextForms) {
  // A zero or NaN real part is left out, and an imaginary part of 1 or -1 loses its digit. A zero
  // imaginary part is still written, so 3+0i stays recognisable as complex.
  struct Row {
    double re, im;
    const char* text;
  } rows[] = {
      {3, 4, "3+4i"}, {3, -4, "3-4i"},      {0, 1, "i"},    {0, -1, "-i"},    {2, 1, "2+i"},
      {3, 0, "3+0i"}, {0, 0, "0i"},         {2, -1, "2-i"}, {0, 2.5, "2.5i"}, {-1.5, 0.25, "-1.5+0.25i"},
      {NaN, 2, "2i"}, {1e21, 1, "1e+21+i"},
  };
  for (const Row& row : rows) EXPECT_EQ(ComplexNumber(row.re, row.im).toString(), row.text) << row.text;
}

TEST(Fraction, NormalisesOnlyTheSignOfTheDenominator) {
  // The sign moves to the numerator, so 1 over -2 is stored as -1 and 2. Common factors stay, and
  // a zero denominator is accepted here.
  Fraction half(1, -2);
  EXPECT_EQ(half.n(), -1);
  EXPECT_EQ(half.d(), 2);
  EXPECT_EQ(Fraction(2, 4).toString(), "2\u20444");
  EXPECT_EQ(Fraction(1, 3).toString(), "1\u20443");
  EXPECT_EQ(Fraction(3, -4).toString(), "-3\u20444");
  EXPECT_EQ(Fraction(1, 0).toString(), "1\u20440");
  EXPECT_EQ(Fraction().toString(), "0\u20441");
  EXPECT_EQ(Fraction(1, 4).valueOf(), 0.25);
}

double fortyTwo() {
  return 42;
}
// The pointer must lead to a live double; it is read anew at each evaluation.
double boundValue(const void* data) {
  return *static_cast<const double*>(data);
}

TEST(NumberFun0, EvaluatesOnDemandAndSharesItsFunctionWhenCloned) {
  NumberFun0 plain(&fortyTwo);
  EXPECT_EQ(plain.eval(), 42);
  double cell = 1.5;
  NumberFun0 bound(&boundValue, &cell);
  NumberFun0 copy = bound.clone();
  // Changing the cell after cloning shows that the clone kept the pointer and not the value 1.5.
  cell = 2.5;
  EXPECT_EQ(copy.eval(), 2.5);
  EXPECT_EQ(copy, bound);
  EXPECT_EQ(plain.toString(), "[NumberFun0]");
}

TEST(MathValue, TypeNamesAndRealValues) {
  // NaN in the real column marks types without a real value. A number function is among them: it
  // is not evaluated to 42.
  struct Row {
    MathValue value;
    const char* typeName;
    double real;
  } rows[] = {
      {MathValue{}, "null", 0},
      {true, "Boolean", 1},
      {false, "Boolean", 0},
      {2.5, "Number", 2.5},
      {Fraction(1, 4), "Fraction", 0.25},
      {ComplexNumber(1, 0), "ComplexNumber", NaN},
      {NumberFun0(&fortyTwo), "NumberFun0", NaN},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(mathTypeNameOf(row.value), row.typeName);
    double real = realValue(row.value);
    // NaN is unequal even to itself, so these rows need their own check.
    if (std::isnan(row.real)) {
      EXPECT_TRUE(std::isnan(real)) << row.typeName;
    } else {
      EXPECT_EQ(real, row.real) << row.typeName;
    }
  }
  EXPECT_EQ(mathTypeOf(MathValue(ComplexNumber(1, 2))), ComplexNumber::TYPE);
  EXPECT_EQ(mathValueToString(MathValue{}), "null");
  EXPECT_EQ(mathValueToString(true), "true");
  // The text carries all 17 digits needed to read back the same double.
  EXPECT_EQ(mathValueToString(0.1 + 0.2), "0.30000000000000004");
}

}  // namespace
}  // namespace abacor
