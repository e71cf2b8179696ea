#pragma once

#include <string>
#include <string_view>

#include "math/objects/MathType.h"

namespace abacor {

// A fraction n⁄d of two reals, held by value. Construction makes the denominator non-negative
// by negating both fields; nothing else is normalised: the fields need not be whole, the
// fraction is never reduced, and d may be 0 or NaN.
//   (1, −2) → n = −1, d = 2 → "-1⁄2"   (2, 4) stays "2⁄4"   (U+2044 FRACTION SLASH)
class Fraction {
 public:
  static constexpr std::string_view TYPE_NAME = "Fraction";
  static constexpr MathType TYPE = MathType::FRACTION;

  constexpr Fraction(double n = 0, double d = 1) : n_(d < 0 ? -n : n), d_(d < 0 ? -d : d) {}

  constexpr double n() const { return n_; }
  constexpr double d() const { return d_; }
  // The quotient n ÷ d as a real.
  constexpr double valueOf() const { return n_ / d_; }
  Fraction clone() const { return *this; }

  std::string toString() const;
  void appendTo(std::string& out) const;

  friend constexpr bool operator==(const Fraction& a, const Fraction& b) {
    return a.n_ == b.n_ && a.d_ == b.d_;
  }

 private:
  double n_;
  double d_;
};

}  // namespace abacor
