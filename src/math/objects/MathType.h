#pragma once

#include <cstdint>
#include <string_view>

namespace abacor {

// The kind of a math value. The numbering follows the alternatives of `MathValue`, so the tag
// of a value is its variant index; dispatch tables are indexed by it.
enum class MathType : std::uint8_t {
  NONE = 0,            // "null": no value
  BOOLEAN = 1,         // "Boolean": a truth value
  NUMBER = 2,          // "Number": a 64-bit real
  COMPLEX_NUMBER = 3,  // "ComplexNumber"
  FRACTION = 4,        // "Fraction"
  NUMBER_FUN0 = 5,     // "NumberFun0": a number computed on demand
};

// How many kinds there are; the size of a table indexed by MathType.
inline constexpr std::size_t MATH_TYPE_COUNT = 6;

// The type name of a kind, as messages show it: NUMBER → "Number", NONE → "null".
constexpr std::string_view mathTypeName(MathType type) {
  switch (type) {
    case MathType::NONE:
      return "null";
    case MathType::BOOLEAN:
      return "Boolean";
    case MathType::NUMBER:
      return "Number";
    case MathType::COMPLEX_NUMBER:
      return "ComplexNumber";
    case MathType::FRACTION:
      return "Fraction";
    case MathType::NUMBER_FUN0:
      return "NumberFun0";
  }
  return "null";
}

}  // namespace abacor
