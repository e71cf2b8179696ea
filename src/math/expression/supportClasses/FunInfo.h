#pragma once

#include <climits>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "math/objects/MathValue.h"

namespace abacor {

// The record of one function, shared by its name and all its aliases: the operation, called
// with the arguments in source order, and the fewest and most arguments it takes.
//
// The operation may be given with fixed parameters, (const MathValue&, …) for up to three,
// or as a function of a span of arguments. Its declared parameter count is that fixed number,
// or 0 for a span (all arguments optional). Arities:
//   minArity < 0                     both arities are the declared parameter count
//   minArity ≥ 0, maxArity < 0       maxArity is NO_LIMIT (2147483647): FunInfo(gcd, 2) is 2..*
//   0 ≤ maxArity < minArity          range error "The maxArity argument (1) must be greater than
//                                    or equal to minArity argument (2)."
class FunInfo {
 public:
  using Operation = std::function<MathValue(std::span<const MathValue>)>;
  static constexpr int NO_LIMIT = INT_MAX;

  template <class F>
  explicit FunInfo(F fun, int minArity = -1, int maxArity = -1) {
    const int declared = wrap(std::move(fun));
    setArities(declared, minArity, maxArity);
  }

  // Calls the operation; args are in source order.
  MathValue operator()(std::span<const MathValue> args) const { return fun_(args); }
  const Operation& fun() const { return fun_; }
  int minArity() const { return minArity_; }
  int maxArity() const { return maxArity_; }

  bool isNullary() const { return maxArity_ == 0; }
  bool isUnary() const { return minArity_ == 1 && maxArity_ == 1; }
  bool isBinary() const { return minArity_ == 2 && maxArity_ == 2; }
  bool isVariadic() const { return minArity_ != maxArity_; }

  // "[FunInfo minArity=2 maxArity=2147483647]"
  std::string toString() const;

 private:
  template <class F>
  int wrap(F fun) {
    using V = const MathValue&;
    if constexpr (std::is_invocable_r_v<MathValue, F, std::span<const MathValue>>) {
      fun_ = std::move(fun);
      return 0;
    } else if constexpr (std::is_invocable_r_v<MathValue, F>) {
      fun_ = [f = std::move(fun)](std::span<const MathValue>) { return MathValue(f()); };
      return 0;
    } else if constexpr (std::is_invocable_r_v<MathValue, F, V>) {
      fun_ = [f = std::move(fun)](std::span<const MathValue> a) { return MathValue(f(a[0])); };
      return 1;
    } else if constexpr (std::is_invocable_r_v<MathValue, F, V, V>) {
      fun_ = [f = std::move(fun)](std::span<const MathValue> a) { return MathValue(f(a[0], a[1])); };
      return 2;
    } else {
      static_assert(std::is_invocable_r_v<MathValue, F, V, V, V>, "unsupported operation signature");
      fun_ = [f = std::move(fun)](std::span<const MathValue> a) { return MathValue(f(a[0], a[1], a[2])); };
      return 3;
    }
  }

  void setArities(int declared, int minArity, int maxArity);

  Operation fun_;
  int minArity_ = 0;
  int maxArity_ = 0;
};

}  // namespace abacor
