/*
 * Registers the default edges and implements their steps. Each step reads its argument with
 * std::get, which throws std::bad_variant_access for a value of another kind.
 */
#include "math/functions/polymorphism/TypeConversionFun.h"

#include <cmath>

#include "utils/Errors.h"

namespace abacor {

TypeConverter& TypeConversionFun::extend(TypeConverter& converter, bool safeConv, bool unsafeConv,
                                         bool compoundConv) {
  if (safeConv) {
    // The order of these calls sets the automatic orders, and lower ones are preferred: a lone
    // Number tries Fraction before ComplexNumber.
    converter.addConversion(MathType::NUMBER, MathType::FRACTION, &numberToFraction);
    converter.addConversion(MathType::NUMBER, MathType::COMPLEX_NUMBER, &numberToComplexNumber);
    converter.addConversion(MathType::NUMBER_FUN0, MathType::NUMBER, &numberFun0ToNumber);
  }
  if (unsafeConv) {
    converter.addConversion(MathType::FRACTION, MathType::NUMBER, &fractionToNumber);
    converter.addConversion(MathType::COMPLEX_NUMBER, MathType::NUMBER, &complexNumberToNumber);
  }
  // Must follow the direct edges, because the pass can only combine edges that are already
  // registered.
  if (compoundConv) converter.createCompoundConversions();
  return converter;
}

MathValue TypeConversionFun::numberToFraction(const MathValue& x) {
  return Fraction(std::get<double>(x), 1);
}

MathValue TypeConversionFun::numberToComplexNumber(const MathValue& x) {
  return ComplexNumber(std::get<double>(x), 0);
}

MathValue TypeConversionFun::numberFun0ToNumber(const MathValue& f) {
  return std::get<NumberFun0>(f).eval();
}

MathValue TypeConversionFun::fractionToNumber(const MathValue& f) {
  const Fraction& fraction = std::get<Fraction>(f);
  // Tested before dividing, so that a zero denominator gets its own message and not the
  // out-of-range one.
  if (fraction.d() == 0) {
    throw TypeConversionError("Failed to convert a Fraction (" + fraction.toString() +
                              ") to Number: Division by zero.");
  }
  double quotient = fraction.n() / fraction.d();
  // A non-zero denominator can still overflow: 1e308 ÷ 0.1 gives ∞.
  if (!std::isfinite(quotient)) {
    throw TypeConversionError("Failed to convert a Fraction (" + fraction.toString() +
                              ") to Number: Result is out of range.");
  }
  return quotient;
}

MathValue TypeConversionFun::complexNumberToNumber(const MathValue& c) {
  const ComplexNumber& complex = std::get<ComplexNumber>(c);
  // There is no tolerance: an imaginary part of 1e-20 throws, and so does NaN, which is unequal to
  // 0.
  if (complex.im() != 0) {
    throw TypeConversionError("Failed to convert a ComplexNumber (" + complex.toString() +
                              ") to Number: Value has a non-zero imaginary part.");
  }
  return complex.re();
}

}  // namespace abacor
