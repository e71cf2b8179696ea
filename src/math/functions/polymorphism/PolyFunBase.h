#pragma once

#include "math/functions/polymorphism/TypeConverter.h"

namespace abacor {

// The common part of the dispatched function objects: the converter they dispatch with
// (borrowed; it must outlive them) and the owner handed to every implementing function (for
// instance the math module whose member implements the signature).
class PolyFunBase {
 public:
  const TypeConverter& typeConverter() const { return *typeConverter_; }
  const void* owner() const { return owner_; }

 protected:
  PolyFunBase(const TypeConverter& typeConverter, const void* owner)
      : typeConverter_(&typeConverter), owner_(owner) {}
  ~PolyFunBase() = default;

  static std::size_t index(MathType type) { return static_cast<std::size_t>(type); }

 private:
  const TypeConverter* typeConverter_;
  const void* owner_;
};

}  // namespace abacor
