// Differential tests of the exact number routes on large deterministic corpora: reading
// against glibc's strtod, printing against glibc's printf (which prints exactly), and the
// fast digit route against the big-integer reference route.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "math/Double.h"
#include "utils/CharConv.h"
#include "utils/NumUtil.h"

namespace abacor {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int SCALE_DIVISOR = 20;  // the sanitizer build runs the same corpora, thinned
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int SCALE_DIVISOR = 20;
#else
constexpr int SCALE_DIVISOR = 1;
#endif
#else
constexpr int SCALE_DIVISOR = 1;
#endif

int corpusSize(int full) { return full / SCALE_DIVISOR; }

// A finite double with uniformly random bits (every exponent equally likely, subnormals
// included).
double randomFinite(std::mt19937_64& rng) {
  for (;;) {
    const double x = bitCast<double>(rng());
    if (std::isfinite(x)) return x;
  }
}

// The significant digits (no leading or trailing zeros) and decimal exponent of a
// decimal text such as "-1.2500e+03" or "0.00120".
void normalizeDecimal(const char* text, std::string& digits, long& exp) {
  digits.clear();
  long pointPos = -1, count = 0;
  const char* p = text;
  if (*p == '-' || *p == '+') ++p;
  for (; *p && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') {
      pointPos = count;
      continue;
    }
    digits += *p;
    ++count;
  }
  if (pointPos < 0) pointPos = count;
  long x = *p ? std::strtol(p + 1, nullptr, 10) : 0;
  std::size_t lead = 0;
  while (lead < digits.size() && digits[lead] == '0') ++lead;
  digits.erase(0, lead);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  exp = x + pointPos - static_cast<long>(lead) - 1;
}

// Whether the exact value of text lies exactly halfway between the doubles a and b.
bool isTie(const char* text, double a, double b) {
  const long double mid = (static_cast<long double>(a) + b) / 2;  // exact in 64 bits
  static char buf[1300];
  std::snprintf(buf, sizeof buf, "%.1200Le", mid);
  std::string midDigits, textDigits;
  long midExp, textExp;
  normalizeDecimal(buf, midDigits, midExp);
  normalizeDecimal(text, textDigits, textExp);
  return midDigits == textDigits && midExp == textExp;
}

struct ReadStats {
  int checked = 0;
  // Exact ties between two doubles: read as strtod's double (ties to even, which is the first
  // approximation for these texts) or as its neighbour. The windowed arithmetic decides
  // which, and both happen; a reading that went over to ties to even (or to odd) would leave
  // one count at 0.
  int tiesToFirst = 0;
  int ties = 0;
};

// Whether the text lies exactly halfway between x and one of its neighbours. A midpoint is a
// long double, so a text that strtold does not read as one is no tie.
bool isTieBesides(const char* text, double x) {
  if (!std::isfinite(x) || x == 0) return false;
  const long double read = std::strtold(text, nullptr);
  for (double neighbour : {std::nextafter(x, HUGE_VAL), std::nextafter(x, -HUGE_VAL)}) {
    if (read == (static_cast<long double>(x) + neighbour) / 2 && isTie(text, x, neighbour)) return true;
  }
  return false;
}

void expectReadsLikeStrtod(const char* text, ReadStats& stats) {
  const double ours = NumUtil::parseNumber(text);
  const double theirs = std::strtod(text, nullptr);
  ++stats.checked;
  const bool same = bitCast<std::uint64_t>(ours) == bitCast<std::uint64_t>(theirs);
  if (same ? !isTieBesides(text, theirs) : !isTie(text, ours, theirs)) {
    if (!same)
      ADD_FAILURE() << text << " reads as " << NumUtil::toExponential(ours, 20) << ", strtod "
                    << NumUtil::toExponential(theirs, 20);
    return;
  }
  ++(same ? stats.tiesToFirst : stats.ties);
  // The fast route decides a tie exactly as the route through the exact printing does.
  const double reference = Double().parseDoubleReference(text).number();
  EXPECT_EQ(bitCast<std::uint64_t>(ours), bitCast<std::uint64_t>(reference))
      << text << " is a tie read as " << NumUtil::toExponential(ours, 20) << ", by the exact route as "
      << NumUtil::toExponential(reference, 20);
}

TEST(NumbersDifferentialTest, ReadingTypicalInputsMatchesStrtod) {
  std::mt19937_64 rng(20261222);
  std::uniform_int_distribution<int> digitCount(1, 12), exponent(-10, 12), digit(0, 9), form(0, 2);
  ReadStats stats;
  char text[64];
  const int n = corpusSize(400000);
  for (int i = 0; i < n; ++i) {
    const int count = digitCount(rng);
    char digits[16];
    digits[0] = static_cast<char>('1' + digit(rng) % 9);
    for (int k = 1; k < count; ++k) digits[k] = static_cast<char>('0' + digit(rng));
    digits[count] = 0;
    const int e = exponent(rng);
    switch (form(rng)) {
      case 0:  // 12.345
        if (e >= 0 && e < count - 1) {
          std::snprintf(text, sizeof text, "%.*s.%s", e + 1, digits, digits + e + 1);
        } else {
          std::snprintf(text, sizeof text, "%se%d", digits, e);
        }
        break;
      case 1:  // 0.0012345
        std::snprintf(text, sizeof text, "0.%0*d%s", e < 0 ? -e : 0, 0, digits);
        if (e >= 0) std::snprintf(text, sizeof text, "0.%s", digits);
        break;
      default:  // 1.2345e-7
        std::snprintf(text, sizeof text, "%c%s%s%se%d", digits[0], count > 1 ? "." : "", digits + 1, "", e);
        break;
    }
    expectReadsLikeStrtod(text, stats);
  }
  EXPECT_EQ(stats.checked, n);
  EXPECT_GT(stats.tiesToFirst, 0);
  EXPECT_GT(stats.ties, 0);
}

TEST(NumbersDifferentialTest, ReadingSeventeenDigitPrintsMatchesStrtod) {
  std::mt19937_64 rng(17);
  ReadStats stats;
  char text[64];
  const int n = corpusSize(400000);
  for (int i = 0; i < n; ++i) {
    std::snprintf(text, sizeof text, "%.16e", randomFinite(rng));
    expectReadsLikeStrtod(text, stats);
  }
  EXPECT_EQ(stats.ties + stats.tiesToFirst, 0);
}

TEST(NumbersDifferentialTest, ReadingTextsNearMidpointsMatchesStrtodExceptTies) {
  std::mt19937_64 rng(54);
  std::uniform_int_distribution<int> offset(-3, 3);
  ReadStats stats;
  char buf[64], text[64];
  const int n = corpusSize(300000);
  for (int i = 0; i < n; ++i) {
    const double x = std::fabs(randomFinite(rng));
    const double y = std::nextafter(x, HUGE_VAL);
    if (!std::isfinite(y)) continue;
    // The midpoint's first 17 digits, moved by a few units of the 17th digit.
    std::snprintf(buf, sizeof buf, "%.16Le", (static_cast<long double>(x) + y) / 2);
    std::string digits;
    long exp;
    normalizeDecimal(buf, digits, exp);
    digits.resize(17, '0');
    long long mantissa = std::atoll(digits.c_str()) + offset(rng);
    std::snprintf(text, sizeof text, "%lldE%ld", mantissa, exp - 16);
    expectReadsLikeStrtod(text, stats);
  }
  EXPECT_GT(stats.checked, n * 9 / 10);
}

// The significand digits and exponent of a "%.Ne" text: "1.2345e-07" → "12345", -7.
void splitExponential(const char* text, std::string& mantissa, long& exp) {
  mantissa.clear();
  const char* p = text;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') mantissa += *p;
  exp = *p ? std::strtol(p + 1, nullptr, 10) : 0;
}

// Whether the exact expansion of x has exactly a "5" after `digits` significant digits.
bool isTieAt(double x, int digits) {
  const SimpleBigDecimal exact = Double(x).toBigDecimal(0);
  return static_cast<int>(exact.dig.size()) == digits + 1 && exact.dig.back() == '5';
}

void expectPrintsLikePrintf(double x, int fractionDigits, int& ties) {
  char theirs[64];
  std::snprintf(theirs, sizeof theirs, "%.*e", fractionDigits, x);
  const std::string ours = NumUtil::toExponential(x, fractionDigits);
  std::string om, tm;
  long oe, te;
  splitExponential(ours.c_str(), om, oe);
  splitExponential(theirs, tm, te);
  if (om == tm && oe == te) return;
  if (isTieAt(x, fractionDigits + 1)) {
    ++ties;
    return;
  }
  ADD_FAILURE() << "toExponential(" << theirs << ", " << fractionDigits << ") gives " << ours;
}

TEST(NumbersDifferentialTest, PrintingMatchesGlibcExceptTiesAtTheCut) {
  std::mt19937_64 rng(1618);
  int ties = 0;
  const int n = corpusSize(1000000);
  for (int i = 0; i < n; ++i) {
    const double x = randomFinite(rng);
    expectPrintsLikePrintf(x, 16, ties);
    expectPrintsLikePrintf(x, 11, ties);
  }
  // Typical magnitudes and short binary fractions, where ties at the cut do occur.
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 12), bits(1, 60);
  for (int i = 0; i < n / 4; ++i) {
    const double typical = mantissa(rng) * std::pow(10.0, exponent(rng));
    expectPrintsLikePrintf(typical, 16, ties);
    expectPrintsLikePrintf(typical, 11, ties);
    const double dyadic = std::ldexp(static_cast<double>(rng() >> 40), -bits(rng));
    expectPrintsLikePrintf(dyadic, 11, ties);
  }
  EXPECT_GT(ties, 0);
}

void expectSameDecimal(const SimpleBigDecimal& fast, const SimpleBigDecimal& reference, double x, int n) {
  if (fast.dig == reference.dig && fast.exp == reference.exp && fast.sign == reference.sign) return;
  ADD_FAILURE() << NumUtil::toHexFloat(x) << " with " << n << " digits: " << fast.toString() << " against "
                << reference.toString();
}

// The raw print of the reading (24 digits), and either a raw print or a cut big decimal of
// 1 to 27 digits.
void expectFastMatchesReference(double x, std::mt19937_64& rng) {
  const Double d(x);
  SimpleBigDecimal fast = d.printDigits(Double::PD_PRINT_DIG);
  expectSameDecimal(fast, d.printDigitsReference(Double::PD_PRINT_DIG), x, Double::PD_PRINT_DIG);
  const auto r = rng();
  const int n = static_cast<int>(r % 27) + 1;
  if (r & 64) {
    fast = d.printDigits(n);
    expectSameDecimal(fast, d.printDigitsReference(n), x, n);
  } else {
    fast = d._toBigDecimal(n);
    expectSameDecimal(fast, d.toBigDecimalReference(n), x, n);
  }
}

TEST(NumbersDifferentialTest, FastDigitsMatchTheBigIntegerRoute) {
  std::mt19937_64 rng(271828);
  // The big-integer route needs microseconds for the largest and smallest magnitudes.
  for (int i = 0; i < corpusSize(250000); ++i) expectFastMatchesReference(randomFinite(rng), rng);
  const int n = corpusSize(1000000);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 12), bits(-1074, 1023);
  for (int i = 0; i < n; ++i) {
    expectFastMatchesReference(mantissa(rng) * std::pow(10.0, exponent(rng)), rng);
    // Values whose expansion ends early: short significands at any scale, and integers.
    const double shortOne = std::ldexp(static_cast<double>(rng() >> (11 + rng() % 53)), bits(rng));
    if (std::isfinite(shortOne) && shortOne != 0) expectFastMatchesReference(shortOne, rng);
    expectFastMatchesReference(static_cast<double>(rng() % 100000000000ull + 1), rng);
  }
}

TEST(NumbersDifferentialTest, FastReadingMatchesTheReferenceRoute) {
  std::mt19937_64 rng(314159);
  std::uniform_int_distribution<int> exponent(-30, 30), bits(1, 63);
  char text[64];
  const int n = corpusSize(500000);
  Double fast, reference;
  auto expectSame = [&](const char* t) {
    fast.parseDouble(t);
    reference.parseDoubleReference(t);
    if (!fast.equals(reference)) ADD_FAILURE() << t;
  };
  for (int i = 0; i < n; ++i) {
    // Any digit count at any scale; then short decimals, where the shortcut applies,
    // including integers, exact ties such as 360287970189641e2 and texts next to them.
    std::snprintf(text, sizeof text, "%.*e", static_cast<int>(rng() % 20), randomFinite(rng));
    expectSame(text);
    const std::uint64_t w = rng() >> bits(rng);
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(w % 1000000000000000ull),
                  exponent(rng));
    expectSame(text);
    const double big = std::ldexp(static_cast<double>((rng() >> 11) | 1), static_cast<int>(rng() % 4));
    std::snprintf(text, sizeof text, "%.0f", big + static_cast<double>(rng() % 5) - 2);
    expectSame(text);
  }
  for (const char* t : {"360287970189641e2", "9007199254740993", "9007199254740995", "72057594037927945e0"}) expectSame(t);
}

}  // namespace
}  // namespace abacor
