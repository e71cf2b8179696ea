/*
 * Builds the text of a complex number by appending to the caller's string.
 */
#include "math/objects/ComplexNumber.h"

#include <cmath>

#include "utils/NumText.h"

namespace abacor {

std::string ComplexNumber::toString() const {
  std::string out;
  appendTo(out);
  return out;
}

void ComplexNumber::appendTo(std::string& out) const {
  // A zero or NaN real part is left out.
  if (re_ != 0 && !std::isnan(re_)) {
    appendNumber(out, re_);
    if (im_ >= 0) out += '+';
  }
  if (im_ == -1) {
    out += '-';
  } else if (im_ != 1) {
    appendNumber(out, im_);
  }
  out += 'i';
}

}  // namespace abacor
