/*
 * Appends both fields as number text around the slash; toString wraps this in a new string.
 */
#include "math/objects/Fraction.h"

#include "utils/NumText.h"

namespace abacor {

std::string Fraction::toString() const {
  std::string out;
  appendTo(out);
  return out;
}

void Fraction::appendTo(std::string& out) const {
  appendNumber(out, n_);
  out += "\u2044";
  appendNumber(out, d_);
}

}  // namespace abacor
