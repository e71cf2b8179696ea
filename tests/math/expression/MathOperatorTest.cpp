/*
 * Checks the records that describe functions and operators, and the lookups that find them. A
 * function record holds an arity range; an operator record holds precedence, associativity,
 * position and whether it assigns. Lookups return pointers, and the tests compare addresses to
 * show that aliases share one record instead of having equal copies.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "math/expression/MathOperator.h"
#include "math/expression/support/TestMathFun.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

// A callable with separate parameters supplies its own arity, so two value parameters make a
// binary function. A callable taking a span has no such count, so the bounds are passed in.
TEST(FunInfoTest, AritiesFromTheDeclarationOrGiven) {
  using V = const MathValue&;
  const FunInfo binary([](V x, V) { return x; });
  EXPECT_TRUE(binary.isBinary());
  EXPECT_FALSE(binary.isVariadic());

  // With only a minimum given, the upper bound becomes the largest 32-bit int, and that makes the
  // record variadic.
  const FunInfo atLeastTwo([](std::span<const MathValue>) { return MathValue(1.0); }, 2);
  EXPECT_EQ(atLeastTwo.minArity(), 2);
  EXPECT_EQ(atLeastTwo.maxArity(), 2147483647);
  EXPECT_TRUE(atLeastTwo.isVariadic());

  const FunInfo optional([](std::span<const MathValue>) { return MathValue(1.0); }, 0, 1);
  // Accepting zero arguments is not enough to be nullary; the maximum has to be 0 as well.
  EXPECT_FALSE(optional.isNullary());
  EXPECT_EQ(optional.toString(), "[FunInfo minArity=0 maxArity=1]");
  EXPECT_TRUE(FunInfo([] { return 1.0; }).isNullary());
  EXPECT_TRUE(FunInfo([](V x) { return x; }, 1, 1).isUnary());
}

TEST(FunInfoTest, RejectsAMaximumBelowTheMinimum) {
  using V = const MathValue&;
  // FAIL() after the constructor catches the case where nothing is thrown.
  try {
    FunInfo([](V x) { return x; }, 2, 1);
    FAIL();
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(),
                 "The maxArity argument (1) must be greater than or equal to minArity argument (2).");
  }
}

TEST(MathOperatorTest, FunctionTokensShareTheirKindsRecord) {
  MathOperator ops;
  // The lookup goes by the token's kind and ignores its text, so "anything" finds the same record
  // as "sin".
  const OpInfo* paren = ops.getOpInfoByToken(OperatorToken(MathToken::FUN_PAREN, "sin"));
  ASSERT_NE(paren, nullptr);
  EXPECT_EQ(paren->prec(), 13);
  EXPECT_TRUE(paren->isPrefix());
  EXPECT_EQ(paren, ops.getOpInfoByToken(OperatorToken(MathToken::FUN_PAREN, "anything")));
  const OpInfo* juxta = ops.getOpInfoByToken(OperatorToken(MathToken::FUN_JUXTA, "cos"));
  ASSERT_NE(juxta, nullptr);
  // 8 lies below "^" (11) and "·" (9) but above "◦" (7). A function without parentheses therefore
  // takes powers and products with a variable into its argument, but not a product with a
  // parenthesis.
  EXPECT_EQ(juxta->prec(), 8);
  EXPECT_TRUE(juxta->isRightAss());
  EXPECT_EQ(ops.getOpInfoByToken(OperatorToken(MathToken::OPERATOR, "\u1E56")),
            ops.getOpInfoByOperator("\u010A"));
}

TEST(MathOperatorTest, TheTable) {
  MathOperator ops;
  struct Row {
    std::string_view symbol;
    int prec;
    int ass;
    int pos;
    bool assigns;
  };
  // A higher precedence binds tighter. Assignments sit at 0, so both sides are complete before one
  // runs; "\\=" groups from the right, "→^" from the left.
  const Row rows[] = {
      {"!", 12, OpInfo::LEFT, OpInfo::POSTFIX, false},
      {"\u207B\u00B9", 12, OpInfo::LEFT, OpInfo::POSTFIX, false},
      {"\u1E57", 12, OpInfo::LEFT, OpInfo::POSTFIX, false},
      {"^", 11, OpInfo::RIGHT, OpInfo::INFIX, false},
      {"\u207F\u221A", 11, OpInfo::RIGHT, OpInfo::INFIX, false},
      {"\u2044", 10, OpInfo::RIGHT, OpInfo::INFIX, false},
      {"\u00B7", 9, OpInfo::LEFT, OpInfo::INFIX, false},
      {"\u25E6", 7, OpInfo::LEFT, OpInfo::INFIX, false},
      {"\u010A", 6, OpInfo::LEFT, OpInfo::INFIX, false},
      {"\\", 4, OpInfo::LEFT, OpInfo::INFIX, false},
      {"%", 4, OpInfo::LEFT, OpInfo::INFIX, false},
      {"-", 3, OpInfo::LEFT, OpInfo::INFIX, false},
      {"+\u1E57", 3, OpInfo::LEFT, OpInfo::INFIX, false},
      {"\\=", 0, OpInfo::RIGHT, OpInfo::INFIX, true},
      {"\u2192^", 0, OpInfo::LEFT, OpInfo::INFIX, true},
  };
  for (const auto& row : rows) {
    const OpInfo* info = ops.getOpInfoByOperator(row.symbol);
    ASSERT_NE(info, nullptr) << row.symbol;
    EXPECT_EQ(info->prec(), row.prec) << row.symbol;
    EXPECT_EQ(info->ass(), row.ass) << row.symbol;
    EXPECT_EQ(info->pos(), row.pos) << row.symbol;
    EXPECT_EQ(info->isAssign(), row.assigns) << row.symbol;
  }
  EXPECT_EQ(ops.getOpInfoByOperator("\u00D7"), ops.getOpInfoByOperator("*"));
  EXPECT_EQ(ops.getOpInfoByOperator("\u00F7"), ops.getOpInfoByOperator("/"));
  EXPECT_EQ(ops.getOpInfoByOperator("\u2212"), ops.getOpInfoByOperator("-"));
  EXPECT_EQ(ops.assignmentOperators().size(), 16u);
  // 22 regular ones, with "ṗ" and the parser's "+ṗ" and "-ṗ".
  EXPECT_EQ(ops.regularOperators().size(), 25u);
  // The 16 assignment and 25 regular operators add up to 41.
  EXPECT_EQ(ops.operators().size(), 41u);
  EXPECT_EQ(ops.getOpInfoByOperator("*")->toString(), "[OpInfo prec=4 ass=-1 pos=0 isAssign=false]");
}

TEST(MathOperatorTest, AliasesReachTheFunctionRegistry) {
  test::TestMathFun fun;
  // ops is not read again, but passing the registry to its constructor is what ties the operator
  // table to fun here.
  MathOperator ops(&fun);
  EXPECT_EQ(fun.getFunInfoByName("\u00D7"), fun.getFunInfoByName("*"));
  EXPECT_EQ(fun.getFunInfoByName("\u2212"), fun.getFunInfoByName("-"));
  // A compound assignment uses the plain operator's function: "+=" on x = 3 with 2 adds them as
  // "+" would.
  EXPECT_EQ(fun.getFunInfoByName("+="), fun.getFunInfoByName("+"));
  EXPECT_EQ(fun.getFunInfoByToken(OperatorToken(MathToken::OPERATOR, "!")), fun.getFunInfoByName("fac"));
  EXPECT_FALSE(fun.hasFun("\u010A"));
  // The list of names includes the aliases, not just the primary spellings.
  const auto names = fun.names();
  EXPECT_NE(std::find(names.begin(), names.end(), "\u00F7"), names.end());
}

}  // namespace
}  // namespace abacor
