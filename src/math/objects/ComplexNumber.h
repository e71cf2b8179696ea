#pragma once

#include <string>
#include <string_view>

#include "math/objects/MathType.h"

namespace abacor {

// A complex number re + im·i, held by value. It keeps its imaginary part even when that is 0:
// only the conversion to "Number" turns it back into a real.
//   (3, 4) → "3+4i"   (3, −4) → "3-4i"   (0, 1) → "i"   (0, −1) → "-i"   (2, 1) → "2+i"
//   (3, 0) → "3+0i"   (0, 0) → "0i"
class ComplexNumber {
 public:
  static constexpr std::string_view TYPE_NAME = "ComplexNumber";
  static constexpr MathType TYPE = MathType::COMPLEX_NUMBER;

  constexpr ComplexNumber(double re = 0, double im = 0) : re_(re), im_(im) {}

  constexpr double re() const { return re_; }
  constexpr double im() const { return im_; }
  ComplexNumber clone() const { return *this; }

  std::string toString() const;
  void appendTo(std::string& out) const;

  // Field-wise equality (NaN parts never compare equal).
  friend constexpr bool operator==(const ComplexNumber& a, const ComplexNumber& b) {
    return a.re_ == b.re_ && a.im_ == b.im_;
  }

 private:
  double re_;
  double im_;
};

}  // namespace abacor
