#pragma once

#include <array>

#include "math/functions/polymorphism/PolyFunBase.h"

namespace abacor {

// A two-argument operation that picks its implementation by the kinds (X, Y) of its arguments.
// `call` (x, y):
//   1. the signature (X, Y) when registered;
//   2. X = Y: the first edge X→Z of X's list with a signature (Z, Z), both arguments converted;
//   3. X ≠ Y: cy = Y→X when (X, X) is registered, cx = X→Y when (Y, Y) is; cy wins when cx is
//      missing or cy's order is strictly lower, else cx (equal orders convert the first
//      argument). No third kind is tried.
//   4. otherwise a DispatchError "No matching signature for (Boolean, Number).".
// With the default graph a real meeting a complex number becomes complex, a real meeting a
// fraction becomes a fraction, a fraction meeting a complex number becomes complex.
// An exact match costs one table lookup and allocates nothing.
class PolyFun2 : public PolyFunBase {
 public:
  using Fun = MathValue (*)(const void* owner, const MathValue& x, const MathValue& y);

  explicit PolyFun2(const TypeConverter& typeConverter, const void* owner = nullptr)
      : PolyFunBase(typeConverter, owner) {}

  void addSignature(MathType x, MathType y, Fun fun) { setSignatureFun(x, y, fun); }
  Fun getSignatureFun(MathType x, MathType y) const { return signatures_[slot(x, y)]; }
  void setSignatureFun(MathType x, MathType y, Fun fun) { signatures_[slot(x, y)] = fun; }

  MathValue call(const MathValue& x, const MathValue& y) const {
    if (Fun fun = signatures_[x.index() * MATH_TYPE_COUNT + y.index()]) return fun(owner(), x, y);
    return callConverted(x, y);
  }
  MathValue operator()(const MathValue& x, const MathValue& y) const { return call(x, y); }

 private:
  static std::size_t slot(MathType x, MathType y) { return index(x) * MATH_TYPE_COUNT + index(y); }
  MathValue callConverted(const MathValue& x, const MathValue& y) const;

  std::array<Fun, MATH_TYPE_COUNT * MATH_TYPE_COUNT> signatures_{};
};

}  // namespace abacor
