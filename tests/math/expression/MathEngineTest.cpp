/*
 * Runs whole formulas through the lexer, parser, function table and context together, and compares
 * the outcome with a worked value or an exact error. A formula is a line of space-separated tokens
 * that eval() turns into a result record, from which the tests take the value or the error's type,
 * message and token index. Variables, angle unit and arithmetic mode have to be set on the context
 * before the eval() that depends on them. allTokensReturned() then checks that the run gave its
 * tokens back, on failures too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "math/expression/support/EngineFixture.h"

namespace abacor {
namespace {

// GoogleTest builds a new fixture object for each TEST_F, so a variable or lexer flag set on it in
// one test does not carry over to the next.
class MathEngineTest : public test::EngineFixture {};

// Expected sines are computed in radians while the formulas use degrees: "sin 2 x" with x = 4 is
// compared with std::sin(8 * DEG).
constexpr double DEG = 3.141592653589793 / 180;

TEST_F(MathEngineTest, TheFunctionTableHasEveryName) {
  const auto names = fun.names();
  EXPECT_EQ(names.size(), 156u);  // with the three percentage forms
  // Collecting record addresses in a set folds aliases together: 156 names reach 82 records, so 74
  // names are further spellings of a function already counted.
  std::set<const FunInfo*> records;
  for (const auto& name : names) records.insert(fun.getFunInfoByName(name));
  EXPECT_EQ(records.size(), 82u);
  EXPECT_EQ(fun.getFunInfoByName("\u2192^"), fun.getFunInfoByName(MathFun::POW));
  EXPECT_EQ(fun.getFunInfoByName("!"), fun.getFunInfoByName(MathFun::FAC));
  EXPECT_EQ(fun.getFunInfoByName("\u00F7"), fun.getFunInfoByName("/"));
  // These two symbols have no function behind them, which is why "5 Ċ 2" further down ends in
  // "Unknown operator".
  EXPECT_FALSE(fun.hasFun("\u010A"));
  EXPECT_FALSE(fun.hasFun("\u1E56"));
  const struct {
    std::string_view name;
    int min;
    int max;
  } arities[] = {{"rand", 0, 1},
                 {"randR", 0, 3},
                 {"max", 2, FunInfo::NO_LIMIT},
                 {"gcd", 2, FunInfo::NO_LIMIT},
                 {"clamp", 3, 3},
                 {"logN", 2, 2},
                 {"sin", 1, 1},
                 {"\u207F\u221A", 2, 2},
                 {"randI", 2, 2}};
  for (const auto& a : arities) {
    const FunInfo* info = fun.getFunInfoByName(a.name);
    // ASSERT rather than EXPECT, because the next lines dereference the pointer.
    ASSERT_NE(info, nullptr) << a.name;
    EXPECT_EQ(info->minArity(), a.min) << a.name;
    EXPECT_EQ(info->maxArity(), a.max) << a.name;
  }
}

TEST_F(MathEngineTest, FormulasAsTheKeypadTypesThem) {
  context.setVariable("x", 4.0);
  // "j:" marks a function written without parentheses, "f:" one with them, "$" a variable and "#"
  // a constant. With x = 4, implied multiplication by a variable binds tighter than "/" but looser
  // than "^": 1 / 2x is 1 / 8 = 0.125, and 2 ^ 3x is 8 * 4 = 32. Before a parenthesis it binds
  // looser than the function, so sin 2 (3) is sin(2°) * 3.
  const struct {
    const char* line;
    double expected;
  } cases[] = {
      {"2 + 3 \u00D7 4", 14},
      {"\u2212 2 ^ 2", -4},
      {"2 ^ 3 ^ 2", 512},
      {"j:sin 30", 0.49999999999999994},
      {"j:sin ( 30 )", 0.49999999999999994},
      {"f:logN ( 2 , 8 )", 3},
      {"1 / 2 $x", 0.125},
      {"2 $x ^ 2", 32},
      {"2 ^ 3 $x", 32},
      {"2 ( 3 + 1 )", 8},
      {"2 #\u03C0", 6.283185307179586},
      {"f:max ( 1 , 5 , 3 )", 5},
      {"3 !", 6},
      {"10 \u00F7 4", 2.5},
      {"7 \u2212 10", -3},
      {"2 \u207F\u221A 9", 3},
      {"( 1 + 2", 3},  // lenient: closed at the end
      {"j:sin 2 $x", std::sin(8 * DEG)},
      {"j:sin 2 ^ 2", std::sin(4 * DEG)},
      {"j:sin 30 + 1", 1.5},
      {"j:sin 2 ( 3 )", std::sin(2 * DEG) * 3},
      {"j:sin ( 30 ) \u00B2", std::sin(900 * DEG)},
      {"\u2212 3 !", -6},
      {"2 ^ \u2212 1", 0.5},
      // Percentages: of the left operand as the whole right operand of + or −, else x/100.
      {"50 + 10 \u1E57", 55},
      {"50 \u2212 10 \u1E57", 45},
      {"50 - 10 \u1E57", 45},
      {"200 \u00D7 5 \u1E57", 10},
      {"5 \u1E57", 0.05},
      {"( 50 + 10 ) \u1E57", 0.6},
      {"50 + ( 10 ) \u1E57", 55},
      {"2 \u00D7 50 + 10 \u1E57", 110},
      {"50 + 10 \u1E57 + 5", 60},
      {"50 + 10 \u1E57 \u00D7 2", 50.2},
      {"50 + 2 ^ 10 \u1E57", 50 + std::pow(2, 0.1)},
      {"\u2212 10 \u1E57", -0.1},
      {"( 50 + 10 \u1E57", 55},
      {"50 + 10 \u1E57 \u1E57", 50.05},  // 50 + 0.1 percent of 50
  };
  // Two rows leave a parenthesis open and need this flag; with strict checking they would end in
  // "Mismatched left parenthesis."
  lexer.setLenientBracketChecking(true);
  for (const auto& c : cases) {
    const auto e = eval(c.line);
    ASSERT_FALSE(e.hasError()) << c.line << ": " << e.errorMessage().value_or("");
    EXPECT_NEAR(realValue(e.value()), c.expected, 1e-12) << c.line;
  }
  EXPECT_TRUE(allTokensReturned());
}

TEST_F(MathEngineTest, ErrorsOfTheWholeEngine) {
  // Type 1 is a syntax error and type 2 a math error. The index counts tokens from 0 and names the
  // one to blame, such as the "/" at 1 in "1 / 0"; it is -1 when the fault lies with the result as
  // a whole.
  const struct {
    const char* line;
    int type;
    const char* message;
    int index;
  } cases[] = {
      {"j:logN 2", 1, "Function \"logN\" requires parentheses.", 0},
      {"j:rand", 1, "Not enough arguments for function \"rand\" (0, expected 1).", 0},
      {"f:max ( 1 )", 1, "Not enough arguments for function \"max\" (1, expected 2..*).", 0},
      {"f:randR ( 1 , 2 , 3 , 4 )", 1, "Too many arguments for function \"randR\" (4, expected 0..3).", 0},
      {"\u1E57 5", 1, "Unexpected operator.", 0},
      {"5 \u010A 2", 1, "Unknown operator: \u010A.", 1},
      {"1 / 0", 2, "Division by zero.", 1},
      {"( 1 , 2 )", 1, "Too many values (2).", -1},
      {"", 1, "Empty result.", -1},
      {"2 = 5", 1, "Invalid target for assignment operator \"=\".", 1},
      {"( 2", 1, "Mismatched left parenthesis.", 0},
  };
  for (const auto& c : cases) {
    const auto e = eval(c.line);
    EXPECT_EQ(e.errorType(), c.type) << c.line;
    EXPECT_EQ(e.errorMessage().value_or(""), c.message) << c.line;
    EXPECT_EQ(e.errorIndex(), c.index) << c.line;
    EXPECT_TRUE(allTokensReturned()) << c.line;
  }
}

TEST_F(MathEngineTest, TheContextReachesTheLibrary) {
  // In plain doubles sin(π) is about 1.2e-16, so the exact 0 and the pole at tan 90 depend on this
  // mode. The pole is reported at the function's token, 2 in "2 + tan 90".
  context.setFpMode(FPMode::MATHIC);
  EXPECT_EQ(realValue(eval("j:sin 180").value()), 0);
  const auto pole = eval("2 + j:tan 90");
  EXPECT_EQ(pole.errorType(), MathExpression::MATH_ERROR);
  EXPECT_EQ(pole.errorMessage().value_or(""), "Division by zero.");
  EXPECT_EQ(pole.errorIndex(), 2);
  context.setAngleUnit(AngleUnit::RADIAN);
  EXPECT_NEAR(realValue(eval("j:cos 0").value()), 1, 0);
  EXPECT_TRUE(allTokensReturned());
}

TEST_F(MathEngineTest, RandomAndAssignments) {
  const double r = realValue(eval("f:rand ( )").value());
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 1);
  // Leaves 5 in x, which the "+=" below reads, so the order of these lines matters.
  EXPECT_EQ(realValue(eval("5 \u2192 $x").value()), 5);
  EXPECT_EQ(realValue(*context.getVariable("x")), 5);
  EXPECT_EQ(realValue(eval("$x += 2").value()), 7);
  context.setVariable("M", 3.0);
  // The result is the source value 2, while M becomes 3 + 2 = 5.
  EXPECT_EQ(realValue(eval("2 \u2192+ $M").value()), 2);
  EXPECT_EQ(realValue(*context.getVariable("M")), 5);
  EXPECT_TRUE(allTokensReturned());
}

}  // namespace
}  // namespace abacor
