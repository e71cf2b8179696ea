#pragma once

#include <string>
#include <string_view>

#include "math/objects/MathType.h"

namespace abacor {

// A number computed on demand: a nullary function returning a real, held by value without
// allocation. The function is either a plain `double()` or a `double(const void*)` bound to a
// data pointer that the caller keeps alive (for instance a generator owned by the library).
// A function that takes parameters cannot be stored: the constructors accept only these two
// shapes, so a non-nullary function is rejected when the code is compiled.
// `clone` shares the same function; the text form is "[NumberFun0]".
class NumberFun0 {
 public:
  static constexpr std::string_view TYPE_NAME = "NumberFun0";
  static constexpr MathType TYPE = MathType::NUMBER_FUN0;
  using PlainFun = double (*)();
  using BoundFun = double (*)(const void* data);

  constexpr explicit NumberFun0(PlainFun fun) : plain_(fun) {}
  constexpr NumberFun0(BoundFun fun, const void* data) : bound_(fun), data_(data) {}

  // Calls the function and returns its real; an empty function gives NaN.
  double eval() const;
  NumberFun0 clone() const { return *this; }
  std::string toString() const { return "[NumberFun0]"; }
  void appendTo(std::string& out) const { out += "[NumberFun0]"; }

  // The same function (and data).
  friend constexpr bool operator==(const NumberFun0& a, const NumberFun0& b) {
    return a.plain_ == b.plain_ && a.bound_ == b.bound_ && a.data_ == b.data_;
  }

 private:
  PlainFun plain_ = nullptr;
  BoundFun bound_ = nullptr;
  const void* data_ = nullptr;
};

}  // namespace abacor
