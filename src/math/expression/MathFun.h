#pragma once

#include <string_view>

#include "math/expression/MathFunBase.h"

namespace abacor {

class MathLib;

// The calculator's function table: every function name, operator symbol and alias bound to an
// operation of the math library with the arity the evaluator checks. 79 functions and 71
// aliases of its own; the operator registry adds "×", "÷" and "−" (153 names in all).
//   "^", "pow", "power", "^=", "→^" share one record; "!" and "fac" another.
//   "rand" takes 0 or 1 argument, "randR" 0 to 3, "min", "max", "gcd" and "lcm" 2 or more.
// Operations that are not dispatched over number kinds take the real value of each argument.
// Setting the context sets the library's as well.
class MathFun : public MathFunBase {
 public:
  static constexpr std::string_view DIV = "div";
  static constexpr std::string_view MOD = "mod";
  static constexpr std::string_view REM = "rem";
  static constexpr std::string_view ID = "id";
  static constexpr std::string_view NEG = "neg";
  static constexpr std::string_view ABS = "abs";
  static constexpr std::string_view SIGN = "sign";
  static constexpr std::string_view FLOOR = "floor";
  static constexpr std::string_view CEIL = "ceil";
  static constexpr std::string_view FIX = "fix";
  static constexpr std::string_view ROUND = "round";
  static constexpr std::string_view ROUND_TO_DIGITS = "roundToDigits";
  static constexpr std::string_view ROUND_TO_NEAREST = "roundToNearest";
  static constexpr std::string_view CLAMP = "clamp";
  static constexpr std::string_view LN = "ln";
  static constexpr std::string_view LOG_2 = "log2";
  static constexpr std::string_view LOG_10 = "log10";
  static constexpr std::string_view LOG_N = "logN";
  static constexpr std::string_view SQUARE = "square";
  static constexpr std::string_view CUBE = "cube";
  static constexpr std::string_view POW = "pow";
  static constexpr std::string_view EXP_10 = "exp10";
  static constexpr std::string_view EXP = "expE";
  static constexpr std::string_view SQRT = "sqrt";
  static constexpr std::string_view CURT = "curt";
  static constexpr std::string_view NTH_ROOT = "nthRoot";
  static constexpr std::string_view GCD = "gcd";
  static constexpr std::string_view LCM = "lcm";
  static constexpr std::string_view BOOLEAN = "boolean";
  static constexpr std::string_view NOT = "not";
  static constexpr std::string_view AND = "and";
  static constexpr std::string_view OR = "or";
  static constexpr std::string_view XOR = "xor";
  static constexpr std::string_view FAC = "fac";
  static constexpr std::string_view NCR = "ncr";
  static constexpr std::string_view NPR = "npr";
  static constexpr std::string_view RANDOM = "random";
  static constexpr std::string_view RANDOM_RANGE = "randomRange";
  static constexpr std::string_view RANDOM_RANGE_INT = "randomRangeInt";
  static constexpr std::string_view EQUAL = "equal";
  static constexpr std::string_view UNEQUAL = "unequal";
  static constexpr std::string_view LARGER = "larger";
  static constexpr std::string_view LARGER_EQ = "largerEq";
  static constexpr std::string_view SMALLER = "smaller";
  static constexpr std::string_view SMALLER_EQ = "smallerEq";
  static constexpr std::string_view COMPARE = "compare";
  static constexpr std::string_view MIN = "min";
  static constexpr std::string_view MAX = "max";
  static constexpr std::string_view SIN = "sin";
  static constexpr std::string_view COS = "cos";
  static constexpr std::string_view TAN = "tan";
  static constexpr std::string_view COT = "cot";
  static constexpr std::string_view SEC = "sec";
  static constexpr std::string_view CSC = "csc";
  static constexpr std::string_view ARCSIN = "arcsin";
  static constexpr std::string_view ARCCOS = "arccos";
  static constexpr std::string_view ARCTAN = "arctan";
  static constexpr std::string_view ARCTAN_YX = "arctanYX";
  static constexpr std::string_view ARCCOT = "arccot";
  static constexpr std::string_view ARCSEC = "arcsec";
  static constexpr std::string_view ARCCSC = "arccsc";
  static constexpr std::string_view SINH = "sinh";
  static constexpr std::string_view COSH = "cosh";
  static constexpr std::string_view TANH = "tanh";
  static constexpr std::string_view COTH = "coth";
  static constexpr std::string_view SECH = "sech";
  static constexpr std::string_view CSCH = "csch";
  static constexpr std::string_view ARCSINH = "arcsinh";
  static constexpr std::string_view ARCCOSH = "arccosh";
  static constexpr std::string_view ARCTANH = "arctanh";
  static constexpr std::string_view ARCCOTH = "arccoth";
  static constexpr std::string_view ARCSECH = "arcsech";
  static constexpr std::string_view ARCCSCH = "arccsch";

  // The library is borrowed and must outlive the table; it gets the context at once.
  MathFun(MathContext* mathContext, MathLib& mathLib);

  MathLib& mathLib() const { return *mathLib_; }
  void setMathContext(MathContext* mathContext) override;

 protected:
  void initFunctions() override;
  void initAliases() override;

 private:
  void initArithmetic();
  void initPercentages();
  void initRoundingAndPowers();
  void initLogicProbabilityRelations();
  void initTrigonometry();

  MathLib* mathLib_;
};

}  // namespace abacor
