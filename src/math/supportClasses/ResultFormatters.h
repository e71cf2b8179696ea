#pragma once

#include "math/supportClasses/NumberFormatter.h"

namespace abacor {

// The five number formatters of the result display, one per display format, made once and
// kept for the whole run (the view model borrows the one in use, so they never move). Each
// accessor applies the format's digit setting to its formatter in place and sets the
// exponent width to 2 again, as choosing the format does:
//
//   normal1 (d)      normal formatter, 12 digits, lower bound 10^-d    (d = 3: 0.0009999 → "9.999e-04")
//   normal2 ()       normal formatter, 12 digits, range [1e-11, 1e12)  (1e-11 → "0.00000000001")
//   fixed (d)        fixed formatter, 12 digits, d fraction digits     (1/3 → "0.333")
//   scientific (d)   scientific formatter, d digits                    (0.1 → "1.000000e-01" for 7)
//   engineering (d)  engineering formatter, d digits                   (12345 → "12.35e+03" for 4)
class ResultFormatters {
 public:
  static constexpr int MAX_DIGITS = 12;
  static constexpr int EXPONENT_WIDTH = 2;
  static constexpr int DEFAULT_NORMAL_DIGITS = 3;
  static constexpr int DEFAULT_FIXED_DIGITS = 3;
  static constexpr int DEFAULT_SCIENTIFIC_DIGITS = 7;
  static constexpr int DEFAULT_ENGINEERING_DIGITS = 4;

  explicit ResultFormatters(int normal1Digits = DEFAULT_NORMAL_DIGITS, int fixedDigits = DEFAULT_FIXED_DIGITS,
                            int scientificDigits = DEFAULT_SCIENTIFIC_DIGITS,
                            int engineeringDigits = DEFAULT_ENGINEERING_DIGITS);
  ResultFormatters(const ResultFormatters&) = delete;
  ResultFormatters& operator=(const ResultFormatters&) = delete;

  NumberFormatter& normal1(int digits);
  NumberFormatter& normal2();
  // fractionDigits above 17 raise the formatter's RangeError.
  NumberFormatter& fixed(int digits);
  // maxDigits below 1 raise the formatter's RangeError.
  NumberFormatter& scientific(int digits);
  NumberFormatter& engineering(int digits);

 private:
  NumberFormatter normal1_;
  NumberFormatter normal2_;
  NumberFormatter fixed_;
  NumberFormatter scientific_;
  NumberFormatter engineering_;
};

}  // namespace abacor
