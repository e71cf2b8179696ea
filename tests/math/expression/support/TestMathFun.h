/*
 * Fills a function registry with small real-valued functions, so that parser tests get results
 * that are easy to work out by hand. Functions are registered under one main name, and the aliases
 * then map operator symbols, including the assignment forms, to those names.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "math/expression/MathFunBase.h"
#include "utils/Errors.h"

namespace abacor::test {

// A function registry on plain reals, standing in for the calculator's table: the operator
// symbols with their aliases and a few functions of each arity shape. sin reads degrees.
class TestMathFun : public MathFunBase {
 public:
  // Runs here and not in the base constructor, where virtual calls would not yet reach the
  // overrides below.
  TestMathFun() { initialize(); }

 protected:
  void initFunctions() override {
    using V = const MathValue&;
    addFun("+", [](V x, V y) { return realValue(x) + realValue(y); });
    addFun("-", [](V x, V y) { return realValue(x) - realValue(y); });
    addFun("*", [](V x, V y) { return realValue(x) * realValue(y); });
    addFun("/", [](V x, V y) {
      if (realValue(y) == 0) throw ArithmeticError("Division by zero.");
      return realValue(x) / realValue(y);
    });
    addFun("pow", [](V x, V y) { return std::pow(realValue(x), realValue(y)); });
    addFun("id", [](V x) { return x; });
    addFun("neg", [](V x) { return -realValue(x); });
    addFun("square", [](V x) { return realValue(x) * realValue(x); });
    // Truncates its argument and starts at 1: 4.7 gives 2·3·4 = 24, and anything below 2 gives 1.
    addFun("fac", [](V x) {
      double r = 1;
      for (int i = 2; i <= static_cast<int>(realValue(x)); ++i) r *= i;
      return r;
    });
    addFun("sin", [](V x) { return std::sin(realValue(x) * std::numbers::pi / 180); });
    // The base comes first: logN(2, 8) is ln 8 / ln 2, about 3.
    addFun("logN", [](V n, V x) { return std::log(realValue(x)) / std::log(realValue(n)); });
    addFun(
        "max",
        [](std::span<const MathValue> values) {
          // Any larger real replaces this start value; a NaN never compares larger, so it is
          // skipped.
          double m = -INFINITY;
          for (const auto& v : values) m = std::max(m, realValue(v));
          return MathValue(m);
        },
        2);
    addFun(
        "random", [](std::span<const MathValue>) { return MathValue(0.5); }, 0, 1);
    addFun(
        "randomRange", [](std::span<const MathValue> a) { return MathValue(a.empty() ? 0.5 : 1.5); }, 0, 3);
    // Returns a function value, not a number; 42 appears only once that function is called.
    addFun("deferred", []() { return MathValue(NumberFun0(+[]() { return 42.0; })); });
    addFun("clamp", [](V x, V, V) { return x; });
  }
  void initAliases() override {
    addAliases("+", {"+=", "\u2192+"});
    addAliases("-", {"-=", "\u2192-"});
    addAliases("*", {"*=", "\u2192*", "\u25E6", "\u00B7"});
    addAliases("/", {"/=", "\u2192/"});
    addAliases("pow", {"^", "^=", "\u2192^"});
    // Plain assignment resolves to id, so the assigned value passes through unchanged, while "+="
    // resolves to "+" and combines two operands.
    addAliases("id", {"=", "\u2192"});
    addAliases("square", {"\u00B2"});
    addAliases("fac", {"!"});
    addAliases("random", {"rand"});
    addAliases("randomRange", {"randR"});
  }
};

}  // namespace abacor::test
