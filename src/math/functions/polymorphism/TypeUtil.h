#pragma once

#include <optional>
#include <string_view>

#include "math/objects/MathValue.h"

namespace abacor {

// Classification of math values by type name. The set of kinds is closed (the alternatives
// of MathValue), so every value has a name and no value is of an unsupported type.
//   getType(2.5) → "Number"   getType(true) → "Boolean"   getType({}) → "null"
//   typeByName("ComplexNumber") → COMPLEX_NUMBER   typeByName("Integer") → nothing
class TypeUtil {
 public:
  static std::string_view getType(const MathValue& value) { return mathTypeNameOf(value); }
  static std::optional<MathType> typeByName(std::string_view name);
};

}  // namespace abacor
