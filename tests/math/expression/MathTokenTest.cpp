/*
 * Checks the names and printed forms of tokens and the two token factories, one plain and one that
 * recycles tokens. A shared template runs the same copy checks on both factories, so callers can
 * swap one for the other. The pool tests go through create, dispose and create again, and compare
 * raw addresses to show that a token was reused, not built anew. Disposal takes the token by move,
 * so an address needed later has to be saved before it.
 */
#include <gtest/gtest.h>

#include "math/expression/tokens/MathTokenFactory.h"
#include "math/expression/tokens/PooledMathTokenFactory.h"

namespace abacor {
namespace {

TEST(MathTokenTest, KindsAndTheirNames) {
  EXPECT_EQ(MathToken::getTypeShortName(MathToken::BLANK), "_");
  EXPECT_EQ(MathToken::getTypeShortName(MathToken::FUN_PAREN), "fun(");
  EXPECT_EQ(MathToken::getTypeShortName(MathToken::LIST_SEP), ",");
  EXPECT_EQ(MathToken::getTypeName(MathToken::NUMBER_CHAR), "number-char");
  EXPECT_EQ(MathToken::getTypeName(MathToken::ERROR), "error");
  // A number that is no kind gives an empty name, not an exception.
  EXPECT_EQ(MathToken::getTypeName(99), "");
  // Only a lower bound, so new kinds can be added without touching this test.
  EXPECT_GE(MathToken::typeCount(), 18);
}

TEST(MathTokenTest, DebugTexts) {
  EXPECT_EQ(MathToken(MathToken::LEFT_PAREN, 3).toString(), "[MathToken type=\"left-paren\" index=3]");
  EXPECT_EQ(ValueToken(2.5, 0).toString(), "[ValueToken type=\"value\" value=2.5 index=0]");
  // A token made without a position has index -1, and the text shows it as it is.
  EXPECT_EQ(NumberCharToken("7").toString(), "[NumberCharToken type=\"number-char\" value=7 index=-1]");
  EXPECT_EQ(IdentifierToken(MathToken::CONSTANT, "pi", 1).toString(),
            "[IdentifierToken type=\"constant\" name=\"pi\" index=1]");
  EXPECT_EQ(OperatorToken(MathToken::FUN_JUXTA, "sin", 2).toString(),
            "[OperatorToken type=\"function-juxta\" operator=\"sin\" index=2]");
  EXPECT_EQ(OpAssignToken("\u2192", "M", 4).toString(),
            "[OpAssignToken type=\"operator-assign\" operator=\"\u2192\" varName=\"M\" index=4]");
  EXPECT_EQ(MetaToken(MathToken::BLANK, " ").toString(), "[MetaToken type=\"blank\" value=\" \" index=-1]");
  // The data part appears only when metadata is attached; the blank token above has none and
  // prints no data field.
  EXPECT_EQ(MetaToken(MathToken::ERROR, "?", std::make_shared<ErrorMetadata>("Bad."), 5).toString(),
            "[MetaToken type=\"error\" value=\"?\" data=[ErrorMetaData message=\"Bad.\"] index=5]");
}

// Both factories must copy every class faithfully, index included.
template <class Factory>
void expectFaithfulCopies(Factory& factory) {
  const auto value = factory.createValueToken(3.0, 7);
  const auto copy = factory.cloneToken(*value);
  // ASSERT stops here on a wrong class, because the static_cast below would then be undefined
  // behaviour.
  ASSERT_EQ(copy->tokenClass(), MathTokenClass::VALUE);
  EXPECT_EQ(std::get<double>(static_cast<const ValueToken&>(*copy).value()), 3.0);
  EXPECT_EQ(copy->index(), 7);

  const auto assign = factory.createOpAssignToken("\u2192", "M", 2);
  const auto assignCopy = factory.cloneToken(*assign);
  ASSERT_EQ(assignCopy->tokenClass(), MathTokenClass::OP_ASSIGN);
  EXPECT_EQ(static_cast<const OpAssignToken&>(*assignCopy).varName(), "M");
  EXPECT_EQ(assignCopy->type(), MathToken::OP_ASSIGN);

  const auto meta = factory.createMetaToken(MathToken::ERROR, "?", std::make_shared<ErrorMetadata>("m"));
  const auto metaCopy = factory.cloneToken(*meta);
  EXPECT_EQ(static_cast<const MetaToken&>(*metaCopy).data()->message(), "m");
  EXPECT_EQ(metaCopy->index(), -1);

  const auto paren = factory.createMathToken(MathToken::RIGHT_PAREN);
  EXPECT_EQ(factory.cloneToken(*paren)->type(), MathToken::RIGHT_PAREN);
  EXPECT_EQ(paren->index(), -1);
}

TEST(MathTokenFactoryTest, CopiesEveryClassFaithfully) {
  MathTokenFactory plain;
  expectFaithfulCopies(plain);
  PooledMathTokenFactory pooled;
  expectFaithfulCopies(pooled);
}

TEST(PooledMathTokenFactoryTest, ReusesTheLastDisposedTokenOfItsClass) {
  PooledMathTokenFactory factory;
  // Both tokens are alive at once, so the second cannot be a reuse of the first and the factory
  // has to build two.
  auto first = factory.createValueToken(1.0, 0);
  auto second = factory.createValueToken(2.0, 1);
  const ValueToken* firstAddress = first.get();
  const ValueToken* secondAddress = second.get();
  factory.disposeToken(std::move(first));
  factory.disposeToken(std::move(second));
  EXPECT_EQ(factory.poolSize(MathTokenClass::VALUE), 2u);

  auto again = factory.createValueToken(5.0, 9);
  EXPECT_EQ(again.get(), secondAddress);  // last in, first out
  EXPECT_EQ(std::get<double>(again->value()), 5.0);
  EXPECT_EQ(again->index(), 9);
  // The token at the second address is still held, so the pool has only the first one left to
  // give.
  EXPECT_EQ(factory.createValueToken(6.0).get(), firstAddress);
  // Four requests but two tokens built: taking one from the pool does not raise the count.
  EXPECT_EQ(factory.createdCount(), 2u);
}

TEST(PooledMathTokenFactoryTest, FunctionTokensShareTheOperatorPool) {
  PooledMathTokenFactory factory;
  auto juxta = factory.createOperatorToken(MathToken::FUN_JUXTA, "sin", 0);
  const OperatorToken* address = juxta.get();
  factory.disposeToken(std::move(juxta));
  // The pool is chosen by class, not by kind, so a FUN_JUXTA token lands among the operators.
  EXPECT_EQ(factory.poolSize(MathTokenClass::OPERATOR), 1u);
  auto op = factory.createOperatorToken(MathToken::OPERATOR, "+", 3);
  EXPECT_EQ(op.get(), address);
  // The reused object was FUN_JUXTA "sin" before; both its kind and its symbol must be
  // overwritten, or old state would leak into the new token.
  EXPECT_EQ(op->type(), MathToken::OPERATOR);
  EXPECT_EQ(op->op(), "+");

  // The assignment class has its own pool, and copies come from the pools too.
  auto assign = factory.createOpAssignToken("=", "x");
  // Kept as a base pointer because cloneToken is compared with it below and returns the base type.
  const MathToken* assignAddress = assign.get();
  factory.disposeToken(std::move(assign));
  EXPECT_EQ(factory.poolSize(MathTokenClass::OP_ASSIGN), 1u);
  EXPECT_EQ(factory.cloneToken(OpAssignToken("+=", "", 4)).get(), assignAddress);
}

TEST(PooledMathTokenFactoryTest, PoolsByKindAndFreesTokensOfAForeignClass) {
  PooledMathTokenFactory factory;
  factory.disposeToken(factory.createMathToken(MathToken::LIST_SEP));
  factory.disposeToken(factory.createIdentifierToken(MathToken::CONSTANT, "pi"));
  factory.disposeToken(factory.createMetaToken(MathToken::BLANK, " "));
  factory.disposeToken(factory.createNumberCharToken("5"));
  EXPECT_EQ(factory.poolSize(MathTokenClass::PLAIN), 1u);
  EXPECT_EQ(factory.poolSize(MathTokenClass::IDENTIFIER), 1u);
  EXPECT_EQ(factory.poolSize(MathTokenClass::META), 1u);
  EXPECT_EQ(factory.poolSize(MathTokenClass::NUMBER_CHAR), 1u);

  // A plain token of kind VALUE would come back from createValueToken as the wrong class.
  factory.disposeToken(std::make_unique<MathToken>(MathToken::VALUE));
  // The kind says VALUE but the object is a plain MathToken, so neither pool takes it: VALUE stays
  // at 0 and PLAIN at 1.
  EXPECT_EQ(factory.poolSize(MathTokenClass::VALUE), 0u);
  EXPECT_EQ(factory.poolSize(MathTokenClass::PLAIN), 1u);
  factory.disposeToken(nullptr);
  // One token in each of the four pools above; the mismatched token and the null pointer add
  // nothing.
  EXPECT_EQ(factory.pooledCount(), 4u);
}

}  // namespace
}  // namespace abacor
