/*
 * Binds names to lambdas that forward to the math library's modules, so that a lookup by name ends
 * in a library call. Construction runs the init steps in turn: operations first, then the aliases,
 * which copy records already stored. The bound lambdas hold plain pointers into the library rather
 * than copies, so a later change of context leaves the table as it is. Each group picks its
 * adapter by argument handling: dispatched operations receive the values untouched, others get
 * real numbers, and some lambdas take the whole argument list.
 */
#include "math/expression/MathFun.h"

#include "math/expression/MathOperator.h"
#include "math/functions/mathLib/MathLib.h"

namespace abacor {

namespace {

using V = const MathValue&;
using Args = std::span<const MathValue>;

// A one-argument operation of a module on the real value of its argument.
template <class Module, class R>
auto real1(const Module* module, R (Module::*op)(double) const) {
  // Captures the module pointer and the member pointer by value, so the lambda stays usable after
  // this helper returns, for as long as the module lives. Its single parameter marks it as a
  // one-argument function, which is why callers pass no arity.
  return [module, op](V x) { return MathValue((module->*op)(realValue(x))); };
}

// The two-argument counterpart of real1; the order of the arguments is kept, which matters for
// logN, nthRoot and atanYX.
template <class Module, class R>
auto real2(const Module* module, R (Module::*op)(double, double) const) {
  return [module, op](V x, V y) { return MathValue((module->*op)(realValue(x), realValue(y))); };
}

// A complex value passes through unchanged; anything else becomes its real value with imaginary
// part 0, so 2 turns into 2+0i.
ComplexNumber toComplex(V x) {
  if (const auto* z = std::get_if<ComplexNumber>(&x)) return *z;
  return ComplexNumber(realValue(x), 0);
}

// A dispatched operation, looked up once.
auto poly1(const PolyFun1& fun) {
  // Keeps the address of the operation, not a copy, so the reference passed in must belong to the
  // library and not to a temporary. The argument goes on without realValue, leaving the choice by
  // number kind to call().
  return [f = &fun](V x) { return f->call(x); };
}

auto poly2(const PolyFun2& fun) {
  return [f = &fun](V x, V y) { return f->call(x, y); };
}

}  // namespace

// The library pointer has to be set before initialize(), because the init steps read it. The call
// sits here and not in the base constructor, where virtual calls would reach only the empty base
// versions and leave the table unfilled.
MathFun::MathFun(MathContext* mathContext, MathLib& mathLib) : MathFunBase(mathContext), mathLib_(&mathLib) {
  if (mathContext) mathLib_->setMathContext(*mathContext);
  initialize();
}

void MathFun::setMathContext(MathContext* mathContext) {
  MathFunBase::setMathContext(mathContext);
  // The library takes its context by reference, so a null one is stored in the base only and the
  // library keeps the context it had.
  if (mathContext) mathLib_->setMathContext(*mathContext);
}

void MathFun::initFunctions() {
  initArithmetic();
  initRoundingAndPowers();
  initLogicProbabilityRelations();
  initTrigonometry();
}

void MathFun::initArithmetic() {
  const ArithmeticMath* a = &mathLib_->arithmeticMath();
  addFun("+", poly2(a->add()));
  addFun("-", poly2(a->subtract()));
  addFun("*", poly2(a->multiply()));
  addFun("/", poly2(a->divide()));
  addFun(DIV, poly2(a->div()));
  addFun(MOD, poly2(a->mod()));
  addFun(REM, poly2(a->rem()));
  addFun("\u2044", poly2(a->fraction()));
  // Registered under the symbol itself, like the fraction bar above; neither has a word name in
  // this table.
  addFun("\u207B\u00B9", poly1(a->reciprocal()));
  initPercentages();
  addFun(ID, [a](V x) { return a->identity(x); });
  addFun(NEG, poly1(a->negate()));
  addFun(ABS, poly1(a->abs()));
  addFun(SIGN, poly1(a->sign()));
  addFun(FLOOR, poly1(a->floor()));
  addFun(CEIL, poly1(a->ceil()));
  addFun(FIX, poly1(a->fix()));
  addFun(ROUND, poly1(a->round()));
  addFun(ROUND_TO_DIGITS, poly2(a->roundToDigits()));
  addFun(ROUND_TO_NEAREST, poly2(a->roundToNearest()));
  // All three arguments are reduced to real values, in the order value, lower bound, upper bound.
  addFun(CLAMP, [a](V x, V min, V max) { return a->clamp(realValue(x), realValue(min), realValue(max)); });
}

// x ṗ is x/100; a +ṗ b and a -ṗ b add or take b percent of a (see MathOperator). The
// product comes first, so that 50 + 10 ṗ is exactly 55.
void MathFun::initPercentages() {
  const PolyFun2* add = &mathLib_->arithmeticMath().add();
  const PolyFun2* subtract = &mathLib_->arithmeticMath().subtract();
  const PolyFun2* multiply = &mathLib_->arithmeticMath().multiply();
  const PolyFun2* divide = &mathLib_->arithmeticMath().divide();
  addFun(MathOperator::PERCENTAGE, [divide](V x) { return divide->call(x, MathValue(100.0)); });
  // Captures two pointers by value and is itself copied into both lambdas below, so nothing refers
  // to this function's locals once it returns.
  const auto percentOf = [multiply, divide](V a, V b) {
    return divide->call(multiply->call(a, b), MathValue(100.0));
  };
  addFun(MathOperator::PERCENTAGE_ADD, [add, percentOf](V a, V b) { return add->call(a, percentOf(a, b)); });
  addFun(MathOperator::PERCENTAGE_SUBTRACT,
         [subtract, percentOf](V a, V b) { return subtract->call(a, percentOf(a, b)); });
}

void MathFun::initRoundingAndPowers() {
  const ArithmeticMath* a = &mathLib_->arithmeticMath();
  addFun(LN, real1(a, &ArithmeticMath::ln));
  addFun(LOG_2, real1(a, &ArithmeticMath::log2));
  addFun(LOG_10, real1(a, &ArithmeticMath::log10));
  addFun(LOG_N, real2(a, &ArithmeticMath::logN));
  // Powers of a complex number stay complex ((1+i)^2 is 2i); of reals they are real.
  const auto power = [a](V x, V n) {
    // One complex operand is enough to take the complex path; the other is then widened by
    // toComplex. Two real operands stay on the real path whatever their signs, so a negative base
    // with a fractional exponent is not promoted to complex.
    if (!std::holds_alternative<ComplexNumber>(x) && !std::holds_alternative<ComplexNumber>(n))
      return MathValue(a->pow(realValue(x), realValue(n)));
    return MathValue(a->powComplex(toComplex(x), toComplex(n)));
  };
  // Goes through the same lambda as pow, so squares and cubes treat complex numbers exactly as x^2
  // and x^3 do.
  addFun(SQUARE, [power](V x) { return power(x, MathValue(2.0)); });
  addFun(CUBE, [power](V x) { return power(x, MathValue(3.0)); });
  addFun(POW, power);
  addFun(EXP_10, real1(a, &ArithmeticMath::exp10));
  addFun(EXP, real1(a, &ArithmeticMath::exp));
  addFun(SQRT, real1(a, &ArithmeticMath::sqrt));
  addFun(CURT, real1(a, &ArithmeticMath::curt));
  addFun(NTH_ROOT, real2(a, &ArithmeticMath::nthRoot));
  // A span parameter does not tell how many arguments are wanted, so the minimum of 2 is given
  // explicitly and the maximum is left open.
  addFun(
      GCD, [a](Args args) { return MathValue(a->gcd(args)); }, 2);
  addFun(
      LCM, [a](Args args) { return MathValue(a->lcm(args)); }, 2);
}

void MathFun::initLogicProbabilityRelations() {
  const LogicalMath* l = &mathLib_->logicalMath();
  addFun(BOOLEAN, [l](V x) { return l->boolean(x); });
  addFun(NOT, [l](V x) { return l->not_(x); });
  addFun(AND, [l](V x, V y) { return l->and_(x, y); });
  addFun(OR, [l](V x, V y) { return l->or_(x, y); });
  addFun(XOR, [l](V x, V y) { return l->xor_(x, y); });

  const ProbabilityMath* p = &mathLib_->probabilityMath();
  addFun(FAC, real1(p, &ProbabilityMath::fac));
  addFun(NCR, real2(p, &ProbabilityMath::ncr));
  addFun(NPR, real2(p, &ProbabilityMath::npr));
  // The range 0 to 1 admits a call without arguments, hence the empty check before args[0] is
  // read.
  addFun(
      RANDOM,
      [p](Args args) { return MathValue(args.empty() ? p->random() : p->random(realValue(args[0]))); }, 0, 1);
  addFun(
      RANDOM_RANGE,
      [p](Args args) {
        // Missing trailing arguments fall back to 0, 1 and -1: randR() passes (0, 1, -1) and
        // randR(2, 6) passes (2, 6, -1). Each size check also guards the read of its element.
        const double min = args.size() > 0 ? realValue(args[0]) : 0;
        const double max = args.size() > 1 ? realValue(args[1]) : 1;
        const double digits = args.size() > 2 ? realValue(args[2]) : -1;
        return MathValue(p->randomRange(min, max, digits));
      },
      0, 3);
  addFun(RANDOM_RANGE_INT, real2(p, &ProbabilityMath::randomRangeInt));

  // Comparisons see only the real values of their operands, unlike the logical operations above,
  // which receive the values as they are.
  const RelationalMath* r = &mathLib_->relationalMath();
  addFun(EQUAL, real2(r, &RelationalMath::equal));
  addFun(UNEQUAL, real2(r, &RelationalMath::unequal));
  addFun(LARGER, real2(r, &RelationalMath::larger));
  addFun(LARGER_EQ, real2(r, &RelationalMath::largerEq));
  addFun(SMALLER, real2(r, &RelationalMath::smaller));
  addFun(SMALLER_EQ, real2(r, &RelationalMath::smallerEq));
  addFun(COMPARE, real2(r, &RelationalMath::compare));

  const StatisticsMath* s = &mathLib_->statisticsMath();
  addFun(
      MIN, [s](Args args) { return MathValue(s->min(args)); }, 2);
  addFun(
      MAX, [s](Args args) { return MathValue(s->max(args)); }, 2);
}

void MathFun::initTrigonometry() {
  const TrigonometryMath* t = &mathLib_->trigonometryMath();
  using T = TrigonometryMath;
  addFun(SIN, real1(t, &T::sin));
  addFun(COS, real1(t, &T::cos));
  addFun(TAN, real1(t, &T::tan));
  addFun(COT, real1(t, &T::cot));
  addFun(SEC, real1(t, &T::sec));
  addFun(CSC, real1(t, &T::csc));
  addFun(ARCSIN, real1(t, &T::asin));
  addFun(ARCCOS, real1(t, &T::acos));
  addFun(ARCTAN, real1(t, &T::atan));
  addFun(ARCTAN_YX, real2(t, &T::atanYX));
  addFun(ARCCOT, real1(t, &T::acot));
  addFun(ARCSEC, real1(t, &T::asec));
  addFun(ARCCSC, real1(t, &T::acsc));
  addFun(SINH, real1(t, &T::sinh));
  addFun(COSH, real1(t, &T::cosh));
  addFun(TANH, real1(t, &T::tanh));
  addFun(COTH, real1(t, &T::coth));
  addFun(SECH, real1(t, &T::sech));
  addFun(CSCH, real1(t, &T::csch));
  addFun(ARCSINH, real1(t, &T::asinh));
  addFun(ARCCOSH, real1(t, &T::acosh));
  addFun(ARCTANH, real1(t, &T::atanh));
  addFun(ARCCOTH, real1(t, &T::acoth));
  addFun(ARCSECH, real1(t, &T::asech));
  addFun(ARCCSCH, real1(t, &T::acsch));
}

// Must follow initFunctions, since an alias for a name not yet stored is silently dropped.
// Compound assignments share the record of their plain operation: looking up "+=" finds addition,
// which computes the new value but stores nothing in a variable.
void MathFun::initAliases() {
  addAliases("+", {"+=", "\u2192+"});
  addAliases("-", {"-=", "\u2192-"});
  // Both implicit multiplication signs compute the same product as "*"; they differ only in how
  // tightly the operator table binds them.
  addAliases("*", {"*=", "\u2192*", "\u25E6", "\u00B7"});
  addAliases("/", {"/=", "\u2192/"});
  addAliases(DIV, {"\\", "\\=", "\u2192\\"});
  // The percent sign means modulo here; percentages have their own symbol, registered in
  // initPercentages.
  addAliases(MOD, {"%", "%=", "\u2192%"});
  // Plain assignment in either direction maps to identity, so its result is the assigned value
  // itself.
  addAliases(ID, {"identity", "=", "\u2192"});
  addAliases(NEG, {"negate"});
  addAliases(SIGN, {"sgn"});
  // Bound to floor and not to fix, so "int" and "trunc" differ for negative fractions: -2.5 gives
  // -3 and -2.
  addAliases(FLOOR, {"int"});
  addAliases(CEIL, {"ceiling"});
  addAliases(FIX, {"trunc"});
  addAliases(ROUND_TO_DIGITS, {"roundD"});
  addAliases(ROUND_TO_NEAREST, {"roundN"});
  addAliases(LOG_2, {"lb", "ld"});
  addAliases(LOG_10, {"lg"});
  addAliases(SQUARE, {"\u00B2", "sqr"});
  addAliases(CUBE, {"\u00B3"});
  addAliases(POW, {"^", "power", "^=", "\u2192^"});
  addAliases(NTH_ROOT, {"\u207F\u221A", "root"});
  addAliases(BOOLEAN, {"bool"});
  addAliases(FAC, {"!"});
  addAliases(RANDOM, {"rand"});
  addAliases(RANDOM_RANGE, {"randR"});
  addAliases(RANDOM_RANGE_INT, {"randI"});
  addAliases(COMPARE, {"cmp"});
  addAliases(COT, {"cotan"});
  addAliases(CSC, {"cosec"});
  addAliases(ARCSIN, {"asin"});
  addAliases(ARCCOS, {"acos"});
  addAliases(ARCTAN, {"atan"});
  addAliases(ARCTAN_YX, {"atanYX", "arctan2", "atan2"});
  addAliases(ARCCOT, {"acot", "arccotan", "acotan"});
  addAliases(ARCSEC, {"asec"});
  addAliases(ARCCSC, {"acsc", "arccosec", "acosec"});
  addAliases(COTH, {"cotanh"});
  addAliases(CSCH, {"cosech"});
  addAliases(ARCSINH, {"asinh"});
  addAliases(ARCCOSH, {"acosh"});
  addAliases(ARCTANH, {"atanh"});
  addAliases(ARCCOTH, {"acoth", "arccotanh", "acotanh"});
  addAliases(ARCSECH, {"asech"});
  addAliases(ARCCSCH, {"acsch", "arccosech", "acosech"});
}

}  // namespace abacor
