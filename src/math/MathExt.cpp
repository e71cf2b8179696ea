/*
 * Implements rounding, tolerant comparison, random ranges and angle conversion on doubles. The
 * half modes rest on r, which sends halves upward; negating both its argument and its result sends
 * them downward. Rounding to digits or to an interval scales the value, calls round and scales
 * back, so it follows the same modes. Modes and units are recognized by address, not by name.
 */
#include "math/MathExt.h"

#include <cmath>
#include <limits>

#include "utils/Errors.h"
#include "utils/NumText.h"

namespace abacor {

namespace {

constexpr double WHOLE_FROM = 4503599627370496.0;  // 2^52: every double at least this large is whole

// The two candidates differ only at an exact half, where they are neighbouring integers and one of
// them is odd. With preferEven, 2.5 gives 3 and 2, so the odd 3 is rejected for 2; 3.5 gives 4 and
// 3, so 4 stays.
double roundHalfEvenOrOdd(double x, bool preferEven) {
  double up = MathExt::r(x);
  double down = -MathExt::r(-x);
  if (up == down) return up;
  bool upIsOdd = std::fmod(up, 2.0) != 0;
  return (upIsOdd == preferEven) ? down : up;
}

}  // namespace

double MathExt::r(double x) {
  // The comparison is negated so that NaN, which fails every ordering test, also leaves here.
  if (!(std::fabs(x) < WHOLE_FROM)) return x;  // large, infinite or NaN
  double below = std::floor(x);
  // x − floor(x) is exact below 2^52, so the half is detected without rounding error.
  return x - below >= 0.5 ? below + 1 : below;
}

double MathExt::fix(double x) {
  return x >= 0 ? std::floor(x) : std::ceil(x);
}

double MathExt::div(double x, double y) {
  return std::floor(x / y);
}

double MathExt::mod(double x, double y) {
  // Because of floor, a nonzero result takes the sign of y: mod(-7, 3) is -7 + 9 = 2, where
  // std::fmod gives -1.
  return y == 0 ? x : x - y * std::floor(x / y);
}

std::int32_t MathExt::digits(double x) {
  std::string text = numberToString(x);
  std::size_t pos = 0;
  if (pos < text.size() && text[pos] == '-') ++pos;
  while (pos < text.size() && text[pos] == '0') ++pos;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && text[pos] == '0') ++pos;
  }
  std::string rest = text.substr(pos);
  // A point remains only after a nonzero integer part: "12.5" becomes "125", while "0.05" has
  // already been cut to "5".
  if (std::size_t point = rest.find('.'); point != std::string::npos) rest.erase(point, 1);
  return static_cast<std::int32_t>(rest.size());
}

bool MathExt::nearlyZero(double x, double absoluteError) {
  return std::fabs(x) <= absoluteError;
}

bool MathExt::nearlyEqual(double x, double y, double absoluteError, double relativeError) {
  // Equal infinities must match here, since their difference would be NaN.
  if (x == y) return true;
  if (std::isnan(x) || std::isnan(y)) return false;
  if (std::isfinite(x) && std::isfinite(y)) {
    double d = std::fabs(x - y);
    if (d <= absoluteError) return true;
    // The limit scales with the larger magnitude, so argument order does not matter: at 1e-14,
    // values near 1000 may differ by about 1e-11. Infinities are kept out because their limit
    // would be infinite too.
    return d <= std::fmax(std::fabs(x), std::fabs(y)) * relativeError;
  }
  return false;
}

double MathExt::round(double x, const RoundingMode* mode) {
  if (mode == nullptr || mode == &RoundingMode::NONE) return x;
  // Negative values are mirrored, since r alone would send -2.5 up to -2 instead of -3.
  if (mode == &RoundingMode::HALF_AWAY_FROM_ZERO) return x >= 0 ? r(x) : -r(-x);
  if (mode == &RoundingMode::AWAY_FROM_ZERO) return x >= 0 ? std::ceil(x) : std::floor(x);
  if (mode == &RoundingMode::TOWARDS_ZERO) return x >= 0 ? std::floor(x) : std::ceil(x);
  if (mode == &RoundingMode::CEILING) return std::ceil(x);
  if (mode == &RoundingMode::FLOOR) return std::floor(x);
  if (mode == &RoundingMode::HALF_UP) return r(x);
  if (mode == &RoundingMode::HALF_DOWN) return -r(-x);
  if (mode == &RoundingMode::HALF_TOWARDS_ZERO) return x >= 0 ? -r(-x) : r(x);
  if (mode == &RoundingMode::HALF_EVEN) return roundHalfEvenOrOdd(x, true);
  if (mode == &RoundingMode::HALF_ODD) return roundHalfEvenOrOdd(x, false);
  // UNNECESSARY
  if (!isInteger(x)) throw ArithmeticError("Rounding is necessary (" + numberToString(x) + ").");
  // Infinities count as whole and get here; NaN has already raised, because it never equals
  // itself.
  return x;
}

double MathExt::roundToDigits(double value, std::int32_t fractionDigits, const RoundingMode* mode) {
  if (fractionDigits == 0) return round(value, mode);
  double scale = std::pow(10.0, fractionDigits);
  return round(value * scale, mode) / scale;
}

double MathExt::roundToNearest(double x, double interval, const RoundingMode* mode) {
  return round(x / interval, mode) * interval;
}

double MathExt::randomRange(double min, double max, std::int32_t fractionDigits, RandomSource& source) {
  double value = min + (max - min) * source.next();
  if (fractionDigits < 0) return value;
  // Rounding down keeps a draw of 1.999 from the range 1 to 2 at 1.99, where rounding to nearest
  // would give 2.
  return roundToDigits(value, fractionDigits, &RoundingMode::FLOOR);
}

double MathExt::randomRangeInt(double min, double max, RandomSource& source) {
  // Both ends can occur: for 1 to 6 the product lies in [0, 6), its floor is 0 to 5, and adding
  // min gives 1 to 6.
  return std::floor(source.next() * (max - min + 1)) + min;
}

double MathExt::nextNumber(double x) {
  // Without this test, negative infinity would step to the lowest finite double.
  if (std::isnan(x) || std::isinf(x)) return x;
  return std::nextafter(x, std::numeric_limits<double>::infinity());
}

double MathExt::angleToRadians(double x, const AngleUnit& unit) {
  if (&unit == &AngleUnit::RADIAN) return x;
  return x * (&unit == &AngleUnit::DEGREE ? DEG2RAD : GRAD2RAD);
}

double MathExt::angleFromRadians(double x, const AngleUnit& unit) {
  if (&unit == &AngleUnit::RADIAN) return x;
  return x * (&unit == &AngleUnit::DEGREE ? RAD2DEG : RAD2GRAD);
}

}  // namespace abacor
