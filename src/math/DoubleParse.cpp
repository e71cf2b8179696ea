// Exact reading of decimal text into a Double.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <string>

#include "math/Double.h"
#include "math/DoubleInternal.h"

namespace abacor {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a number text: sign, significant digits D (held in a reused buffer) and the
// decimal exponent E of D's first digit.
struct NumberParts {
  int sign = 1;
  bool anyDigit = false;  // any digit at all (a zero without significant digits has some)
  std::int32_t exp = 0;
};

std::string& digitBuffer() {
  static std::string buffer = [] {
    std::string b;
    b.reserve(64);
    return b;
  }();
  return buffer;
}

// The whole text's digits and exponent for the check of near-halfway readings.
std::string& nearTieBuffer() {
  static std::string buffer = [] {
    std::string b;
    b.reserve(64);
    return b;
  }();
  return buffer;
}

// Matches optional blanks, an optional sign, optional blanks, the integer part's leading
// zeros and digits, an optional "." with the fraction's leading zeros and digits, and an
// optional exponent; the rest of the text is ignored.
NumberParts matchNumber(std::string_view text, std::string& digits) {
  NumberParts parts;
  digits.clear();
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') parts.sign = -1;
    ++i;
    while (i < n && isBlank(text[i])) ++i;
  }
  std::size_t z1 = 0;
  while (i < n && text[i] == '0') ++i, ++z1;
  const std::size_t intBegin = i;
  while (i < n && isDigit(text[i])) ++i;
  const std::size_t intLen = i - intBegin;
  std::size_t z2 = 0;
  std::size_t fracBegin = i, fracLen = 0;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] == '0') ++i, ++z2;
    fracBegin = i;
    while (i < n && isDigit(text[i])) ++i;
    fracLen = i - fracBegin;
  }
  std::int64_t x = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    int xs = 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      if (text[j] == '-') xs = -1;
      ++j;
    }
    if (j < n && isDigit(text[j])) {
      // Exponents beyond a billion saturate: they read as zero or infinity alike.
      for (; j < n && isDigit(text[j]); ++j) x = std::min<std::int64_t>(x * 10 + (text[j] - '0'), 1000000000);
      x *= xs;
    }
  }
  parts.anyDigit = z1 + intLen + z2 + fracLen > 0;
  if (intLen > 0) {
    digits.append(text, intBegin, intLen);
    digits.append(z2, '0');
    digits.append(text, fracBegin, fracLen);
    parts.exp = static_cast<std::int32_t>(x + static_cast<std::int64_t>(intLen) - 1);
  } else {
    digits.append(text, fracBegin, fracLen);
    const std::int64_t e = x - static_cast<std::int64_t>(z2) - 1;
    parts.exp = static_cast<std::int32_t>(std::max<std::int64_t>(e, -2000000000));
  }
  return parts;
}

// The first approximation: the standard conversion of the first digit, "." and up to 20
// more digits (trailing zeros removed), "e" and the exponent.
double firstApproximation(int sign, const std::string& digits, std::int32_t exp) {
  char buf[48];
  std::size_t len = 0;
  if (sign < 0) buf[len++] = '-';
  buf[len++] = digits[0];
  std::size_t more = std::min<std::size_t>(digits.size() - 1, exp == 308 ? 14 : 20);
  while (more > 0 && digits[more] == '0') --more;
  if (more > 0) {
    buf[len++] = '.';
    for (std::size_t k = 1; k <= more; ++k) buf[len++] = digits[k];
  }
  buf[len++] = 'e';
  auto res = std::to_chars(buf + len, buf + sizeof buf, exp);
  double v = 0;
  auto parsed = doubleFromChars(buf, res.ptr, v);
  if (parsed.ec == std::errc::result_out_of_range) {
    // from_chars leaves v alone when the result does not fit: zero or infinity.
    v = exp < 0 ? 0.0 : HUGE_VAL;
    if (sign < 0) v = -v;
  }
  return v;
}

// A comparison text: up to 27 digits kept while the next candidate is printed.
struct HeldDigits {
  char text[32];
  std::size_t size = 0;
  std::int32_t exp = 0;
  void hold(const SimpleBigDecimal& dec) {
    size = std::min<std::size_t>(dec.dig.size(), sizeof text);
    dec.dig.copy(text, size);
    exp = dec.exp;
  }
  std::string_view view() const { return {text, size}; }
};

constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The reading of a short decimal w * 10^q (at most 15 significant digits, |q| <= 22) when
// it provably equals what the windowed correction steps give: w and 10^|q| are exact
// doubles, so v = w * 10^q (or w / 10^|q|) is correctly rounded, and the exact rounding
// error (from a fused multiply-add) shows the input within 0.49 of the step towards it.
// The correction steps then return v: their measure of that distance is off by no more
// than a few units of the 24th digit, far below 0.01 of a step. Ties (0.5) and inputs near
// them are left to the correction steps.
bool readShortDecimal(const std::string& digits, std::int32_t e, double& value) {
  std::size_t len = digits.size();
  while (len > 1 && digits[len - 1] == '0') --len;
  if (len > 15) return false;
  const std::int32_t q = e - static_cast<std::int32_t>(len - 1);
  if (q < -22 || q > 22) return false;
  std::uint64_t w = 0;
  for (std::size_t k = 0; k < len; ++k) w = w * 10 + static_cast<std::uint64_t>(digits[k] - '0');
  const auto wd = static_cast<double>(w);
  const double p = EXACT_POWERS_OF_TEN[q >= 0 ? q : -q];
  double v, err;
  if (q >= 0) {
    v = wd * p;
    err = std::fma(wd, p, -v);
  } else {
    v = wd / p;
    err = std::fma(-v, p, wd) / p;
  }
  if (err != 0) {
    const double step = err > 0 ? std::nextafter(v, HUGE_VAL) - v : v - std::nextafter(v, 0.0);
    if (!(std::fabs(err) < 0.49 * step)) return false;
  }
  value = v;
  return true;
}

}  // namespace

double Double::_pdSubtract(std::string_view xDigits, std::int32_t xExp, std::string_view yDigits,
                           std::int32_t yExp, std::int32_t refExp) {
  // Align the exponents by one place: a "0" in front of the text with the smaller exponent.
  std::size_t xShift = 0, yShift = 0;
  if (xExp < yExp) {
    xShift = 1;
    ++xExp;
  } else if (xExp > yExp) {
    yShift = 1;
    ++yExp;
  }
  const std::int32_t common = xExp;
  const std::size_t xLen = xDigits.size() + xShift;
  const std::size_t yLen = yDigits.size() + yShift;
  auto xAt = [&](std::size_t i) { return i < xShift ? '0' : xDigits[i - xShift]; };
  auto yAt = [&](std::size_t i) { return i < yShift ? '0' : yDigits[i - yShift]; };
  int sigma = 0;
  const std::size_t shorter = std::min(xLen, yLen);
  for (std::size_t i = 0; i < shorter; ++i) {
    const char a = xAt(i), b = yAt(i);
    if (a != b) {
      sigma = a > b ? 1 : -1;
      break;
    }
  }
  if (sigma == 0) {
    if (xLen == yLen) return 0;
    sigma = xLen > yLen ? 1 : -1;
  }
  // The 9 digits at positions 15 to 23 of each text, right-filled with "0".
  auto window = [](auto at, std::size_t len) {
    std::int64_t w = 0;
    for (std::size_t i = 15; i < 24; ++i) w = w * 10 + (i < len ? at(i) - '0' : 0);
    return w;
  };
  std::int64_t a = window(xAt, xLen);
  std::int64_t b = window(yAt, yLen);
  if (sigma < 0) std::swap(a, b);
  const std::int64_t v = sigma * (a >= b ? a - b + 1 : a - b + 1000000000 - 1);
  if (common < refExp) return static_cast<double>(v);
  if (common == refExp) return static_cast<double>(10 * v);
  return static_cast<double>(100 * v);
}

Double& Double::parseDouble(std::string_view text) { return parseDoubleImpl(text, false); }

Double& Double::parseDoubleReference(std::string_view text) { return parseDoubleImpl(text, true); }

Double& Double::parseDoubleImpl(std::string_view text, bool reference) {
  std::string& digits = digitBuffer();
  const NumberParts parts = matchNumber(text, digits);
  const int s = parts.sign;
  const std::int32_t e = parts.exp;
  if (digits.empty()) {
    if (!parts.anyDigit) {
      const int kind = matchNonFinite(text);
      copyFrom(kind == 2 ? INFINITY_VALUE : kind == 3 ? NEG_INFINITY : NAN_VALUE);
      return *this;
    }
    setNumber(s < 0 ? -0.0 : 0.0);
    return *this;
  }
  // Range shortcuts at the exponent of the largest double.
  if (e == PD_MAX_VALUE_EXP) {
    char p[21];
    for (std::size_t k = 0; k < 21; ++k) p[k] = k < digits.size() ? digits[k] : '0';
    const std::string_view prefix(p, 21);
    if (prefix > PD_MAX_VALUE_MAX_DIG) return copyFrom(s < 0 ? NEG_INFINITY : INFINITY_VALUE);
    if (prefix >= PD_MAX_VALUE_MIN_DIG) return copyFrom(s < 0 ? NEG_MAX_VALUE : MAX_VALUE);
  } else if (e > PD_MAX_VALUE_EXP) {
    return copyFrom(s < 0 ? NEG_INFINITY : INFINITY_VALUE);
  }
  if (!reference) {
    double shortValue;
    if (readShortDecimal(digits, e, shortValue)) {
      setNumber(s < 0 ? -shortValue : shortValue);
      return *this;
    }
  }
  const double v = firstApproximation(s, digits, e);
  if (v == 0) {
    setNumber(s < 0 ? -0.0 : 0.0);
    return *this;
  }
  setNumber(v);
  if (std::isinf(v) || std::fabs(v) <= PD_TRUSTED_RANGE) return *this;

  correctReading(digits, e, s, reference);
  settleNearTie(digits, e);
  return *this;
}

namespace {

// Whether the decimal digits d × 10^e (first digit at exponent e) are exactly the midpoint
// of the two doubles a and b. The midpoint has one bit more than a double, which a long
// double holds exactly, and glibc prints a long double's exact expansion.
bool isExactMidpoint(std::string_view d, std::int32_t e, double a, double b) {
  static_assert(LDBL_MANT_DIG >= 54, "the midpoint of two doubles must fit a long double");
  if (std::nextafter(a, b) != b) return false;
  const long double mid = (static_cast<long double>(a) + static_cast<long double>(b)) / 2;
  char text[1200];  // the longest expansion, a subnormal midpoint, has about 770 digits
  const int n = std::snprintf(text, sizeof text, "%.1100Le", std::fabs(mid));
  if (n <= 0 || n >= static_cast<int>(sizeof text)) return false;
  const std::string_view all(text, static_cast<std::size_t>(n));
  const std::size_t ePos = all.find('e');
  std::string_view mantissa = all.substr(0, ePos);
  int midExp = 0;
  std::from_chars(all.data() + ePos + (all[ePos + 1] == '+' ? 2 : 1), all.data() + all.size(), midExp);
  while (!d.empty() && d.back() == '0') d.remove_suffix(1);
  while (!mantissa.empty() && (mantissa.back() == '0' || mantissa.back() == '.')) mantissa.remove_suffix(1);
  if (midExp != e || d.empty() || mantissa.empty() || d[0] != mantissa[0]) return false;
  return mantissa.size() > 2 ? d.substr(1) == mantissa.substr(2) : d.size() == 1;
}

}  // namespace

// The windowed correction measures the distance to the candidates with a 9-digit window and
// a rounding term, so for an input within a few window units of a midpoint that is not
// exactly on it, it can settle on the farther double (9999999999999998.99999997932 read as
// 1e16). The reading must give the nearest double; only exact midpoints are left to the
// correction's own rule. So the result is checked against the correctly rounded conversion
// of the whole text, which allocates nothing, and replaced unless the input is exactly
// halfway between the two.
void Double::settleNearTie(std::string_view d, std::int32_t e) {
  char text[40];
  std::string& scratch = nearTieBuffer();
  scratch.assign(d);
  const std::int32_t scale = e - static_cast<std::int32_t>(d.size() - 1);
  const auto [end, ec] = std::to_chars(text, text + sizeof text, scale);
  if (ec != std::errc{}) return;
  scratch += 'e';
  scratch.append(text, end);
  double nearest = 0;
  const auto result = doubleFromChars(scratch.data(), scratch.data() + scratch.size(), nearest);
  if (result.ec != std::errc{}) return;
  const double current = std::fabs(number());
  if (nearest == current) return;
  if (isExactMidpoint(d, e, std::fmin(current, nearest), std::fmax(current, nearest))) return;
  setNumber(std::signbit(number()) ? -nearest : nearest);
}

const SimpleBigDecimal& Double::printForReading(bool reference) const {
  return reference ? printDigitsReference(PD_PRINT_DIG) : printDigits(PD_PRINT_DIG);
}

// Steps the first approximation towards the input, one unit in the last place at a time
// as measured by the windowed difference of the exact digits.
void Double::correctReading(std::string_view d, std::int32_t e, int s, bool reference) {
  HeldDigits c0;
  c0.hold(printForReading(reference));
  const double d0 = _pdSubtract(d, e, c0.view(), c0.exp, e);
  if (d0 == 0) return;
  const int dir = d0 > 0 ? s : -s;
  const std::uint64_t fallback = bits();
  advance(dir);
  if (exponent() == EXPONENT_INFINITY) return setBits(fallback);
  const SimpleBigDecimal& c1 = printForReading(reference);
  const double u = _pdSubtract(c1.dig, c1.exp, c0.view(), c0.exp, e);
  const double q = d0 / u - 1;
  if (q > 0 && std::fabs(q - std::floor(q) - 0.5) <= 0.0001) return resolveHalfway(d, e, s, dir, q, reference);
  const double k = std::floor(q + 0.5);
  if (k > 0) {
    advance(dir * k);
  } else if (k < 0) {
    setBits(fallback);
  }
}

// The input lies about halfway between two later candidates: compare its distances to
// both, and on a tie keep the one away from zero.
void Double::resolveHalfway(std::string_view d, std::int32_t e, int s, int dir, double q, bool reference) {
  const double k = std::floor(q);
  if (k != 0) advance(dir * k);
  if (exponent() == EXPONENT_INFINITY) return;
  const SimpleBigDecimal& cur = printForReading(reference);
  const double d0 = _pdSubtract(d, e, cur.dig, cur.exp, e);
  const std::uint64_t fallback = bits();
  advance(dir);
  if (exponent() == EXPONENT_INFINITY) return setBits(fallback);
  const SimpleBigDecimal& next = printForReading(reference);
  const double a = std::fabs(d0);
  const double b = std::fabs(_pdSubtract(d, e, next.dig, next.exp, e));
  if (a < b || (a == b && dir * s < 0)) setBits(fallback);
}

}  // namespace abacor
