#pragma once

#include <string>

namespace abacor {

// The string forms of a number class that has the append forms (appendExponential,
// appendFixed, appendGeneral): each writes into a new string. Double and SimpleBigDecimal
// derive from it with themselves as Self.
template <class Self>
class DecimalTextForms {
 public:
  std::string toExponential(int fractionDigits = 6, bool trailingZeros = true) const {
    std::string out;
    self().appendExponential(out, fractionDigits, trailingZeros);
    return out;
  }
  std::string toFixed(int fractionDigits = 6, bool trailingZeros = true) const {
    std::string out;
    self().appendFixed(out, fractionDigits, trailingZeros);
    return out;
  }
  std::string toGeneral(int precision = 6, bool trailingZeros = false, int fixedMinExponent = -4) const {
    std::string out;
    self().appendGeneral(out, precision, trailingZeros, fixedMinExponent);
    return out;
  }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace abacor
