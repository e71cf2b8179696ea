#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "math/objects/ComplexNumber.h"
#include "math/objects/Fraction.h"
#include "math/objects/MathType.h"
#include "math/objects/NumberFun0.h"

namespace abacor {

// A math value, held by value (at most a few words; copying never allocates):
//   std::monostate "null" · bool "Boolean" · double "Number" · ComplexNumber · Fraction · NumberFun0
// The order of the alternatives is the numbering of MathType, so `mathTypeOf` is the index.
using MathValue = std::variant<std::monostate, bool, double, ComplexNumber, Fraction, NumberFun0>;

static_assert(std::variant_size_v<MathValue> == MATH_TYPE_COUNT);
static_assert(std::is_trivially_copyable_v<MathValue>);

// The kind of a value: 2.5 → NUMBER, Fraction(1, 3) → FRACTION, {} → NONE.
inline MathType mathTypeOf(const MathValue& value) {
  return static_cast<MathType>(value.index());
}

// The type name of a value, as messages show it: 2.5 → "Number", true → "Boolean", {} → "null".
inline std::string_view mathTypeNameOf(const MathValue& value) {
  return mathTypeName(mathTypeOf(value));
}

// The real value that an operation which is not dispatched takes from an argument: a real
// itself, a fraction n ÷ d, a truth value 1 or 0, a complex number or a deferred number NaN,
// no value 0.
double realValue(const MathValue& value);

// The text of a value: reals in default number text, the objects' own text forms, "true",
// "false" and "null".
std::string mathValueToString(const MathValue& value);
void appendMathValue(std::string& out, const MathValue& value);

}  // namespace abacor
