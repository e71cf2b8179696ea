/*
 * Reads and prints a math value by switching on its kind. Each case fetches the alternative that
 * the kind names, so the pointer from std::get_if is not null there.
 */
#include "math/objects/MathValue.h"

#include <limits>

#include "utils/NumText.h"

namespace abacor {

double realValue(const MathValue& value) {
  switch (mathTypeOf(value)) {
    case MathType::NUMBER:
      return *std::get_if<double>(&value);
    case MathType::FRACTION:
      return std::get_if<Fraction>(&value)->valueOf();
    case MathType::BOOLEAN:
      return *std::get_if<bool>(&value) ? 1.0 : 0.0;
    case MathType::NONE:
      return 0.0;
    // Neither kind is read as a real: a deferred number is not evaluated, and a complex number
    // gives NaN even when its imaginary part is 0.
    case MathType::COMPLEX_NUMBER:
    case MathType::NUMBER_FUN0:
      break;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

void appendMathValue(std::string& out, const MathValue& value) {
  switch (mathTypeOf(value)) {
    case MathType::NONE:
      out += "null";
      break;
    case MathType::BOOLEAN:
      out += *std::get_if<bool>(&value) ? "true" : "false";
      break;
    case MathType::NUMBER:
      appendNumber(out, *std::get_if<double>(&value));
      break;
    case MathType::COMPLEX_NUMBER:
      std::get_if<ComplexNumber>(&value)->appendTo(out);
      break;
    case MathType::FRACTION:
      std::get_if<Fraction>(&value)->appendTo(out);
      break;
    case MathType::NUMBER_FUN0:
      std::get_if<NumberFun0>(&value)->appendTo(out);
      break;
  }
}

std::string mathValueToString(const MathValue& value) {
  std::string out;
  appendMathValue(out, value);
  return out;
}

}  // namespace abacor
