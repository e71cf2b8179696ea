#pragma once

#include <cstdint>
#include <string>

#include "math/AngleUnit.h"
#include "math/RandomSource.h"
#include "math/RoundingMode.h"

namespace abacor {

// Stateless numeric helpers on reals shared by the whole math library: constants of the
// double format, the rounding modes, rounding to digits and to intervals, tolerant equality,
// random ranges and the neighbouring doubles.
//
//   round(2.5, HALF_EVEN) → 2        round(−2.5, HALF_UP) → −2      round(2.5, UNNECESSARY) raises
//   roundToDigits(1234.5678, 2, HALF_AWAY_FROM_ZERO) → 1234.57   (−2 digits → 1200)
//   roundToDigits(1.005, 2, HALF_AWAY_FROM_ZERO) → 1: 1.005 × 100 is 100.49999999999999 in doubles
//   nearlyEqual(0.1 + 0.2, 0.3, 2.2e-322, 1e-14) → true
//   nextNumber(1) → 1.0000000000000002   priorNumber(0) → −5e-324   digits(−12.5) → 3
class MathExt {
 public:
  static constexpr int DOUBLE_ACC_DIGITS = 15;
  static constexpr int DOUBLE_UNIQ_DIGITS = 17;
  static constexpr double DOUBLE_EPSILON = 2.220446049250313e-16;
  static constexpr double DOUBLE_MIN = 5e-324;
  static constexpr double DOUBLE_MIN_NORMAL = 2.2250738585072014e-308;
  static constexpr double DOUBLE_MAX = 1.7976931348623157e+308;
  static constexpr double DOUBLE_NEG_MAX = -1.7976931348623157e+308;
  static constexpr double DOUBLE_INT_MIN = -9007199254740992.0;
  static constexpr double DOUBLE_INT_MAX = 9007199254740992.0;
  static constexpr double LOG10_2 = 0.30102999566398114;
  static constexpr double LOG2_10 = 3.3219280948873626;
  static constexpr double PI1_2 = 1.5707963267948966;
  static constexpr double PI_X2 = 6.283185307179586;
  static constexpr double POW2_16 = 65536.0;
  static constexpr double POW2_32 = 4294967296.0;
  static constexpr double POW2_64 = 18446744073709551616.0;
  static constexpr double DEG2RAD = 0.017453292519943295;
  static constexpr double GRAD2RAD = 0.015707963267948967;
  static constexpr double RAD2DEG = 57.29577951308232;
  static constexpr double RAD2GRAD = 63.66197723675813;

  // The integer nearest to x, the larger one at an exact half, computed exactly:
  // 0.49999999999999994 → 0, 2.5 → 3, −2.5 → −2; values of 2^52 and more are already whole.
  static double r(double x);

  static bool isInteger(double x) { return x == r(x); }
  static bool isNaN(double x) { return x != x; }
  static bool isNotNaN(double x) { return x == x; }
  // −1, 0 or 1; NaN gives 0.
  static int sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
  static double fix(double x);
  // floor(x ÷ y), without a zero test.
  static double div(double x, double y);
  // x when y = 0, else x − y × floor(x ÷ y).
  static double mod(double x, double y);
  // The bounds are not tested against each other.
  static double clamp(double x, double min, double max) { return x < min ? min : (x > max ? max : x); }
  // The characters of x's default number text without the sign, the leading zeros, a point
  // with the zeros after it, and one further point: 0.05 → 1, 100 → 3, −12.5 → 3, 1e-7 → 4.
  static std::int32_t digits(double x);

  static bool nearlyZero(double x, double absoluteError);
  static bool nearlyEqual(double x, double y, double absoluteError, double relativeError);

  // x rounded to an integer by the mode; a null mode leaves x unchanged, as NONE does.
  // UNNECESSARY raises ArithmeticError "Rounding is necessary (2.5)." for a value not whole.
  static double round(double x, const RoundingMode* roundingMode);
  static double round(double x, const RoundingMode& roundingMode) { return round(x, &roundingMode); }
  static double roundToDigits(double value, std::int32_t fractionDigits,
                              const RoundingMode* roundingMode = nullptr);
  static double roundToNearest(double x, double interval, const RoundingMode* roundingMode = nullptr);

  // min + (max − min) × r with r from the source; rounded down to fractionDigits digits when
  // that count is not negative.
  static double randomRange(double min, double max, std::int32_t fractionDigits, RandomSource& source);
  // floor(r × (max − min + 1)) + min.
  static double randomRangeInt(double min, double max, RandomSource& source);

  // The least double greater than x; NaN and infinities stay, DOUBLE_MAX gives +∞, both zeros
  // give 5e-324, −5e-324 gives −0.
  static double nextNumber(double x);
  static double priorNumber(double x) { return -nextNumber(-x); }

  // Multiplied by the unit's factor; any unit other than RADIAN and DEGREE counts as GRAD.
  static double angleToRadians(double x, const AngleUnit& angleUnit);
  static double angleFromRadians(double x, const AngleUnit& angleUnit);
};

}  // namespace abacor
