#pragma once

#include "math/functions/polymorphism/TypeConverter.h"

namespace abacor {

// The default conversions between number kinds and the function that registers them.
//   fractionToNumber(1⁄0)      → TypeConversionError "Failed to convert a Fraction (1⁄0) to Number: Division
//   by zero." complexNumberToNumber(3+4i) → TypeConversionError "… to Number: Value has a non-zero imaginary
//   part." complexNumberToNumber(5+0i) → 5
class TypeConversionFun {
 public:
  // Registers, without explicit orders: when safeConv Number→Fraction, Number→ComplexNumber,
  // NumberFun0→Number; when unsafeConv Fraction→Number, ComplexNumber→Number; when
  // compoundConv the two-step edges. Returns the same converter.
  static TypeConverter& extend(TypeConverter& converter, bool safeConv = true, bool unsafeConv = true,
                               bool compoundConv = true);

  static MathValue numberToFraction(const MathValue& x);
  static MathValue numberToComplexNumber(const MathValue& x);
  static MathValue numberFun0ToNumber(const MathValue& f);
  // n ÷ d, which must be finite (a NaN quotient is not).
  static MathValue fractionToNumber(const MathValue& f);
  // re when im is exactly 0.
  static MathValue complexNumberToNumber(const MathValue& c);
};

}  // namespace abacor
