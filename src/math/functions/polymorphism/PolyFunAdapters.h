#pragma once

#include <type_traits>

#include "math/objects/MathValue.h"

namespace abacor {

// Adapters that turn a typed implementation into a signature function of PolyFun1/PolyFun2
// at compile time, so that registering `&ArithmeticMath::addComplex` needs no wrapper object
// and no allocation:
//   fun.addSignature(C, C, &memberSignature2<&ArithmeticMath::addComplex>);
// The dispatcher only calls a signature with arguments of its kinds, so the adapters take the
// alternatives without checks. A parameter of type `const MathValue&` receives the value as is.

template <class T>
decltype(auto) signatureArg(const MathValue& value) {
  using Arg = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<Arg, MathValue>) {
    return (value);
  } else {
    return *std::get_if<Arg>(&value);
  }
}

template <class Owner, class R, class A>
MathValue invokeMember1(R (Owner::*member)(A) const, const void* owner, const MathValue& x) {
  return MathValue((static_cast<const Owner*>(owner)->*member)(signatureArg<A>(x)));
}

template <class Owner, class R, class A, class B>
MathValue invokeMember2(R (Owner::*member)(A, B) const, const void* owner, const MathValue& x,
                        const MathValue& y) {
  return MathValue((static_cast<const Owner*>(owner)->*member)(signatureArg<A>(x), signatureArg<B>(y)));
}

// A const member function of the owner taking one argument.
template <auto Member>
MathValue memberSignature1(const void* owner, const MathValue& x) {
  return invokeMember1(Member, owner, x);
}

// A const member function of the owner taking two arguments.
template <auto Member>
MathValue memberSignature2(const void* owner, const MathValue& x, const MathValue& y) {
  return invokeMember2(Member, owner, x, y);
}

}  // namespace abacor
