/*
 * Finds the kind by exact, case-sensitive comparison with each kind's name in numbering order.
 */
#include "math/functions/polymorphism/TypeUtil.h"

namespace abacor {

std::optional<MathType> TypeUtil::typeByName(std::string_view name) {
  for (std::size_t i = 0; i < MATH_TYPE_COUNT; ++i) {
    auto type = static_cast<MathType>(i);
    if (mathTypeName(type) == name) return type;
  }
  return std::nullopt;
}

}  // namespace abacor
