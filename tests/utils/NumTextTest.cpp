/*
 * Compares number texts and 32-bit conversions with tables of boundary values, where the notation
 * changes or the integer range ends.
 */
#include "utils/NumText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace abacor {
namespace {

// Exponents appear from 1e21 upwards and below 1e-6. In between, digits are written out, and those
// beyond the shortest exact text are filled with zeros. Negative zero loses its sign.
TEST(NumText, DefaultNumberText) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    double value;
    const char* text;
  } rows[] = {
      {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1e+21"},
      {1e20, "100000000000000000000"},
      {123456789012345680000.0, "123456789012345680000"},
      {1e-7, "1e-7"},
      {1.5e-7, "1.5e-7"},
      {1e-6, "0.000001"},
      {0.00000123, "0.00000123"},
      {0.0, "0"},
      {-0.0, "0"},
      {std::nan(""), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
      {-2.5, "-2.5"},
      {100, "100"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {-1.25e30, "-1.25e+30"},
      {123.456, "123.456"},
  };
  for (const auto& row : rows) EXPECT_EQ(numberToString(row.value), row.text) << row.text;
}

// The fraction is dropped first, then the value wraps modulo 2^32: 2147483648 - 4294967296 =
// -2147483648. NaN and the infinities give 0, and so does 1e300, which is a multiple of 2^32.
TEST(NumText, Int32Rule) {
  struct Row {
    double value;
    std::int32_t expected;
  } rows[] = {
      {2.9, 2},
      {-2.9, -2},
      {2147483647.0, 2147483647},
      {2147483648.0, -2147483647 - 1},
      {4294967296.0 + 5, 5},
      {-2147483649.0, 2147483647},
      {std::nan(""), 0},
      {std::numeric_limits<double>::infinity(), 0},
      {-std::numeric_limits<double>::infinity(), 0},
      {1e300, 0},
  };
  for (const auto& row : rows) EXPECT_EQ(toInt32(row.value), row.expected) << row.value;
}

}  // namespace
}  // namespace abacor
