/*
 * Runs an edge as a flat list of steps, each fed the previous result; a step that throws ends the
 * conversion.
 */
#include "math/functions/polymorphism/TypeConversion.h"

namespace abacor {

TypeConversion::TypeConversion(const TypeConversion& first, const TypeConversion& second, std::int32_t order)
    : fromType_(first.fromType_), toType_(second.toType_), steps_(first.steps_), order_(order) {
  // The steps are copied, so this edge keeps working unchanged when either source edge is removed
  // or given another function.
  steps_.insert(steps_.end(), second.steps_.begin(), second.steps_.end());
}

MathValue TypeConversion::convert(const MathValue& value) const {
  MathValue result = value;
  for (Fun step : steps_) result = step(result);
  return result;
}

std::string TypeConversion::toString() const {
  std::string out = "[TypeConversion fromType=\"";
  out += mathTypeName(fromType_);
  out += "\" toType=\"";
  out += mathTypeName(toType_);
  out += "\" order=";
  out += std::to_string(order_);
  out += ']';
  return out;
}

}  // namespace abacor
