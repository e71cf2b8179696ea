// The formatter's rounding against glibc's printf, which prints the exact decimal value of a
// double correctly rounded. Without the nearly-equidistant correction both must agree digit
// for digit, except where the exact expansion is a tie at the cut digit (glibc rounds ties
// to even, the formatter half away from zero).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "math/supportClasses/NumberFormatter.h"
#include "utils/CharConv.h"

namespace abacor {
namespace {

// Whether the exact expansion of x is a tie when cut after `significant` digits.
bool isTieAt(double x, int significant) {
  static char exact[1200];
  std::snprintf(exact, sizeof exact, "%.800e", std::fabs(x));
  std::string digits;
  for (const char* p = exact; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  if (digits.size() <= static_cast<std::size_t>(significant) || digits[significant] != '5') return false;
  return digits.find_first_not_of('0', static_cast<std::size_t>(significant) + 1) == std::string::npos;
}

TEST(NumberFormatterGlibcTest, ScientificDigitsOverTheWholeRange) {
  std::mt19937_64 rng(3003);
  const int digitCounts[] = {1, 2, 7, 12, 16, 17, 20};
  NumberFormatter formatters[std::size(digitCounts)];
  for (std::size_t k = 0; k < std::size(digitCounts); ++k) {
    formatters[k] = NumberFormatter::createScientificNumberFormatter(digitCounts[k]);
    formatters[k].setExponentWidth(2);
    formatters[k].setRoundNearlyEquidistant(false);
  }
  char expected[64];
  int ties = 0;
  for (int n = 0; n < 140000; ++n) {
    const double x = bitCast<double>(rng());
    if (!std::isfinite(x)) continue;
    const std::size_t k = static_cast<std::size_t>(n) % std::size(digitCounts);
    std::snprintf(expected, sizeof expected, "%.*e", digitCounts[k] - 1, x);
    const std::string& actual = formatters[k].format(x);
    if (actual != expected) {
      ASSERT_TRUE(isTieAt(x, digitCounts[k])) << actual << " vs " << expected;
      ++ties;
    }
  }
  EXPECT_LT(ties, 100);
}

// Fixed layout with 3 fraction digits against "%.3f" while all digits fit into 12.
TEST(NumberFormatterGlibcTest, FixedDigitsOfTypicalMagnitudes) {
  std::mt19937_64 rng(3004);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-8, 7);
  NumberFormatter fix = NumberFormatter::createFixedNumberFormatter(12, 3);
  fix.setRoundNearlyEquidistant(false);
  char expected[64];
  for (int n = 0; n < 100000; ++n) {
    const double x = mantissa(rng) * std::pow(10.0, exponent(rng));
    std::snprintf(expected, sizeof expected, "%.3f", x);
    const std::string& actual = fix.format(x);
    if (actual != expected) {
      ASSERT_TRUE(isTieAt(x, static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 4))
          << x << ": " << actual << " vs " << expected;
    }
  }
}

}  // namespace
}  // namespace abacor
