#pragma once

#include <array>

#include "math/functions/polymorphism/PolyFunBase.h"

namespace abacor {

// A one-argument operation that picks its implementation by the kind of its argument.
// `call` (x): the signature of x's kind when registered; otherwise the first edge of the
// converter's list for that kind whose target has a signature, applied to the converted x
// (only that edge is tried, and a failing conversion raises its error); otherwise a
// DispatchError "No matching signature for (Boolean).".
// An exact match costs one table lookup and allocates nothing.
class PolyFun1 : public PolyFunBase {
 public:
  using Fun = MathValue (*)(const void* owner, const MathValue& x);

  explicit PolyFun1(const TypeConverter& typeConverter, const void* owner = nullptr)
      : PolyFunBase(typeConverter, owner) {}

  // Registers or replaces the implementation for arguments of kind `type`.
  void addSignature(MathType type, Fun fun) { setSignatureFun(type, fun); }
  Fun getSignatureFun(MathType type) const { return signatures_[index(type)]; }
  void setSignatureFun(MathType type, Fun fun) { signatures_[index(type)] = fun; }

  MathValue call(const MathValue& x) const {
    if (Fun fun = signatures_[x.index()]) return fun(owner(), x);
    return callConverted(x);
  }
  MathValue operator()(const MathValue& x) const { return call(x); }

 private:
  MathValue callConverted(const MathValue& x) const;

  std::array<Fun, MATH_TYPE_COUNT> signatures_{};
};

}  // namespace abacor
