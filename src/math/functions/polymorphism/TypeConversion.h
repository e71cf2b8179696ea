#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "math/objects/MathValue.h"

namespace abacor {

// One edge of the conversion graph: converts a value of `fromType` into `toType`. A direct
// edge has one step; a compound edge (made by TypeConverter::createCompoundConversions)
// applies the steps of its two edges in turn. A lower `order` is preferred.
class TypeConversion {
 public:
  using Fun = MathValue (*)(const MathValue& value);

  TypeConversion(MathType fromType, MathType toType, Fun fun, std::int32_t order)
      : fromType_(fromType), toType_(toType), steps_{fun}, order_(order) {}
  // The compound edge first → second (first.toType() is second.fromType()).
  TypeConversion(const TypeConversion& first, const TypeConversion& second, std::int32_t order);

  MathType fromType() const { return fromType_; }
  MathType toType() const { return toType_; }
  std::int32_t order() const { return order_; }
  void setOrder(std::int32_t order) { order_ = order; }
  // Replaces what the edge does by the one function.
  void setFun(Fun fun) { steps_.assign(1, fun); }

  MathValue convert(const MathValue& value) const;

  // "[TypeConversion fromType="Number" toType="Fraction" order=1000000]"
  std::string toString() const;

 private:
  MathType fromType_;
  MathType toType_;
  std::vector<Fun> steps_;
  std::int32_t order_;
};

}  // namespace abacor
