#pragma once

#include <string_view>

#include "math/expression/MathOperatorBase.h"

namespace abacor {

// The calculator's operator table, tightest binding first:
//   13 right prefix   FUN_PAREN (a function with parentheses)
//   12 left  postfix  ! ⁻¹ ² ³ ṗ (percentage)
//   11 right infix    ^ ⁿ√           10 right infix   ⁄ (fraction)
//    9 left  infix    · (implicit, before a variable or constant)
//    8 right prefix   FUN_JUXTA (a function without parentheses)
//    7 left  infix    ◦ (implicit, before a parenthesis or function)
//    6 left  infix    Ċ Ṗ             4 left infix   * / \ % (and × ÷)
//    3 left  infix    + - (and −), and the percentage forms +ṗ -ṗ the parser makes
//    0 right infix    = += -= *= /= \= %= ^=     (assign to the variable on the left)
//    0 left  infix    → →+ →- →* →/ →\ →% →^     (assign to the variable on the right)
// So −2^2 is −(2^2), 2^3^2 is 2^9, sin 2x is sin(2·x) and sin(30)+1 is (sin 30)+1.
// The aliases × ÷ − are also registered as aliases in the function registry.
//
// Percentages as pocket calculators read them: x ṗ is x/100, but where the percentage is
// the whole right operand of a binary plus or minus it is a percentage of the left operand,
// so 50 + 10 ṗ is 50 + 50·10/100 = 55 and 50 − 10 ṗ is 45, while 200 × 5 ṗ is 10 and
// (50 + 10) ṗ is 0.6. The parser writes a + b ṗ as the one operator a b +ṗ
// (PERCENTAGE_ADD, PERCENTAGE_SUBTRACT); no key or text produces those symbols.
class MathOperator : public MathOperatorBase {
 public:
  static constexpr std::string_view ADD = "+";
  static constexpr std::string_view SUBTRACT = "-";
  static constexpr std::string_view SUBTRACT_ALT = "\u2212";
  static constexpr std::string_view MULTIPLY = "*";
  static constexpr std::string_view MULTIPLY_ALT = "\u00D7";
  static constexpr std::string_view MULTIPLY_IMPLICIT_VAR = "\u00B7";
  static constexpr std::string_view MULTIPLY_IMPLICIT = "\u25E6";
  static constexpr std::string_view DIVIDE = "/";
  static constexpr std::string_view DIVIDE_ALT = "\u00F7";
  static constexpr std::string_view INT_DIVIDE = "\\";
  static constexpr std::string_view MODULO = "%";
  static constexpr std::string_view EXPONENTIATE = "^";
  static constexpr std::string_view NTH_ROOT = "\u207F\u221A";
  static constexpr std::string_view FRACTION = "\u2044";
  static constexpr std::string_view PERCENTAGE = "\u1E57";
  static constexpr std::string_view PERCENTAGE_ADD = "+\u1E57";
  static constexpr std::string_view PERCENTAGE_SUBTRACT = "-\u1E57";
  static constexpr std::string_view NPR = "\u1E56";
  static constexpr std::string_view NCR = "\u010A";
  static constexpr std::string_view RECIPROCAL = "\u207B\u00B9";
  static constexpr std::string_view SQUARE = "\u00B2";
  static constexpr std::string_view CUBE = "\u00B3";
  static constexpr std::string_view FACTORIAL = "!";
  static constexpr std::string_view ASSIGN = "=";
  static constexpr std::string_view ASSIGN_ADD = "+=";
  static constexpr std::string_view ASSIGN_SUBTRACT = "-=";
  static constexpr std::string_view ASSIGN_MULTIPLY = "*=";
  static constexpr std::string_view ASSIGN_DIVIDE = "/=";
  static constexpr std::string_view ASSIGN_INT_DIVIDE = "\\=";
  static constexpr std::string_view ASSIGN_MODULO = "%=";
  static constexpr std::string_view ASSIGN_EXPONENTIATE = "^=";
  static constexpr std::string_view RASSIGN = "\u2192";
  static constexpr std::string_view RASSIGN_ADD = "\u2192+";
  static constexpr std::string_view RASSIGN_SUBTRACT = "\u2192-";
  static constexpr std::string_view RASSIGN_MULTIPLY = "\u2192*";
  static constexpr std::string_view RASSIGN_DIVIDE = "\u2192/";
  static constexpr std::string_view RASSIGN_INT_DIVIDE = "\u2192\\";
  static constexpr std::string_view RASSIGN_MODULO = "\u2192%";
  static constexpr std::string_view RASSIGN_EXPONENTIATE = "\u2192^";

  explicit MathOperator(MathFunBase* mathFun = nullptr) : MathOperatorBase(mathFun) { initialize(); }

 protected:
  void initOperators() override;
};

}  // namespace abacor
