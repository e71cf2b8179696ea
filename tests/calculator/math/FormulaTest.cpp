/*
 * Pins down how a Formula copies, guards and gives up its token list and result. Tokens come from
 * a pooling factory, and cloning, clearing and disposing are all handed that factory, so the tests
 * can read its pool size to see tokens come back. The flag given to clone decides whether the copy
 * may change; left out, the copy is mutable.
 */
#include <gtest/gtest.h>

#include "calculator/math/Formula.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/math/tokens/PooledFormulaTokenFactory.h"
#include "math/expression/MathExpression.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

// GoogleTest builds a new fixture for each test, so every test has its own factory and the pool
// counts do not depend on test order.
class FormulaTest : public ::testing::Test {
 protected:
  MathTokenCache cache;
  PooledFormulaTokenFactory factory;

  // Makes one token per character, each with flags set to 1 so that a clone losing the flags would
  // be noticed.
  Formula::TokenListPtr list(const std::string& digits) {
    auto tokens = std::make_unique<FormulaTokenList>();
    for (char c : digits)
      tokens->add(factory.createFormulaToken(cache.getNumberCharToken(std::string(1, c)), 1));
    return tokens;
  }
  static void expectImmutable(const std::function<void()>& change) {
    try {
      change();
      // Reached only if the change went through; it marks the test failed without stopping it.
      ADD_FAILURE();
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), "Illegal operation for an immutable object.");
    }
  }
};

TEST_F(FormulaTest, CloneOfAnErrorResultIsADetachedErrorRecord) {
  // The source text and error index are set independently of the tokens "10", so the checks below
  // show they are carried over from the record itself.
  auto error = std::make_shared<MathExpression>(
      MathExpression::fromError(std::string("1/0"), MathExpression::MATH_ERROR, "Division by zero.", 1));
  Formula formula(list("10"), error);
  auto copy = formula.clone(factory, false);
  ASSERT_NE(copy->result(), nullptr);
  EXPECT_NE(copy->result(), error);
  EXPECT_EQ(copy->result()->errorType(), MathExpression::MATH_ERROR);
  EXPECT_EQ(copy->result()->errorMessage(), "Division by zero.");
  EXPECT_EQ(copy->result()->errorIndex(), 1);
  EXPECT_EQ(std::get<std::string>(copy->result()->source()), "1/0");
  EXPECT_EQ(copy->result()->mathParser(), nullptr);
  EXPECT_FALSE(copy->result()->hasRPN());
  EXPECT_EQ(copy->tokens()->size(), 2u);
  // The copy has its own formula tokens, but both point to the same underlying math token.
  EXPECT_NE(&copy->tokens()->at(0), &formula.tokens()->at(0));
  EXPECT_EQ(copy->tokens()->at(0).token(), formula.tokens()->at(0).token());
  EXPECT_EQ(copy->tokens()->at(0).flags(), 1u);

  Formula valued(list("4"), std::make_shared<MathExpression>(MathExpression::fromValue(4.0)));
  auto valueCopy = valued.clone(factory);
  EXPECT_TRUE(valueCopy->isMutable());
  EXPECT_FALSE(valueCopy->result()->hasError());
  EXPECT_EQ(std::get<double>(valueCopy->result()->value()), 4.0);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(valueCopy->result()->source()));
  valueCopy->tokens()->add(factory.createFormulaToken());  // a mutable copy may grow

  // A formula without a result clones to one without a result, not to an empty record.
  Formula none(list("1"));
  EXPECT_EQ(none.clone(factory)->result(), nullptr);
}

TEST_F(FormulaTest, AnImmutableCopyRefusesChangesButDisposes) {
  Formula formula(list("123"));
  auto copy = formula.clone(factory, false);
  expectImmutable([&] { copy->clear(factory); });
  expectImmutable([&] { copy->setResult(nullptr); });
  expectImmutable([&] { (void)copy->setTokens(nullptr); });
  expectImmutable([&] { (void)copy->takeOver(); });
  EXPECT_EQ(copy->tokens()->size(), 3u);
  // The token list has its own guard and throws a different error type than the formula does.
  EXPECT_THROW(copy->tokens()->add(factory.createFormulaToken()), RangeError);

  // Read just before dispose, after the token created above, so the difference counts only the
  // copy's three tokens.
  std::size_t pooled = factory.poolSize();
  // Kept for comparing addresses only; the copy gives the token up in dispose, so it must not be
  // dereferenced afterwards.
  const FormulaToken* last = &copy->tokens()->at(2);
  copy->dispose(factory);
  EXPECT_EQ(copy->tokens(), nullptr);
  EXPECT_EQ(copy->result(), nullptr);
  EXPECT_FALSE(copy->isMutable());
  EXPECT_EQ(factory.poolSize(), pooled + 3);
  // Disposed last first: the first token of the formula is the first to come out again.
  EXPECT_NE(factory.createFormulaToken().get(), last);
}

TEST_F(FormulaTest, ClearHandsTokensBackAndDropsTheResult) {
  Formula formula(list("12"), std::make_shared<MathExpression>(MathExpression::fromValue(12.0)));
  // Remembered to show that clear empties the same list in place, whereas dispose leaves the
  // formula with no list.
  FormulaTokenList* tokens = formula.tokens();
  formula.clear(factory);
  EXPECT_EQ(formula.tokens(), tokens);
  EXPECT_TRUE(tokens->empty());
  EXPECT_EQ(formula.result(), nullptr);
  EXPECT_EQ(factory.poolSize(), 2u);
  EXPECT_TRUE(Formula().tokens()->empty());  // no list given: a new empty one
}

}  // namespace
}  // namespace abacor
