// Formulas made of cached tokens, read through the formula token source by the whole engine.
#include <gtest/gtest.h>

#include "calculator/math/LiveSyntaxChecker.h"
#include "calculator/math/lexers/FormulaTokenVectorMathTokenProvider.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/math/tokens/PooledFormulaTokenFactory.h"
#include "math/expression/MathEngine.h"

namespace abacor {
namespace {

class FormulaEvaluationTest : public ::testing::Test {
 protected:
  MathEngine engine;
  MathContext& context = engine.context();
  PooledMathTokenFactory& factory = engine.tokenFactory();
  MathTokenLexer& lexer = engine.lexer();
  MathParser& parser = engine.parser();
  MathTokenCache cache;
  PooledFormulaTokenFactory formulaFactory;
  FormulaTokenVectorMathTokenProvider provider{nullptr, &formulaFactory};
  LiveSyntaxChecker checker{&parser, &provider};

  // Characters typed as number characters; "+", "×", "−", "ṗ" and "(" ")" as their tokens.
  FormulaTokenList formula(std::initializer_list<const MathToken*> tokens) {
    FormulaTokenList list;
    for (const MathToken* t : tokens) list.add(formulaFactory.createFormulaToken(t));
    return list;
  }
  const MathToken* n(const char* c) { return cache.getNumberCharToken(c); }
  const MathToken* op(const char* symbol) { return cache.getOperatorToken(MathToken::OPERATOR, symbol); }
  const MathToken* paren(int type) { return cache.getMathToken(type); }
  bool allTokensReturned() const { return factory.createdCount() == factory.pooledCount(); }
};

TEST_F(FormulaEvaluationTest, TheEngineReadsTheFormulaThroughTheSource) {
  FormulaTokenList tokens = formula({n("2"), op("+"), n("3"), op("\u00D7"), n("1"), n("."), n("5")});
  MathExpression result = parser.eval(&provider.setSource(&tokens));
  ASSERT_FALSE(result.hasError()) << *result.errorMessage();
  EXPECT_EQ(realValue(result.value()), 6.5);
  EXPECT_EQ(n("5")->index(), -1);  // the lexer's copies, not the shared tokens, took indices
  EXPECT_TRUE(allTokensReturned());
}

TEST_F(FormulaEvaluationTest, CheckSyntaxReportsTheLexersAndParsersErrors) {
  struct Row {
    FormulaTokenList tokens;
    const char* message;
    int index;
  };
  Row rows[] = {
      {formula({paren(MathToken::LEFT_PAREN), paren(MathToken::LEFT_PAREN), n("2")}),
       "Mismatched left parenthesis.", 0},
      {formula({n("1"), op("+"), cache.getMetaToken(MathToken::ERROR, "?")}), "Unspecified error.", 2},
      {formula({n("1"), n("."), n("2"), n("."), n("3")}), "Invalid number.", 0},
  };
  for (Row& row : rows) {
    const MathExpression& record = checker.checkSyntax(row.tokens);
    EXPECT_EQ(record.errorType(), MathExpression::SYNTAX_ERROR) << row.message;
    EXPECT_EQ(record.errorMessage(), row.message);
    EXPECT_EQ(record.errorIndex(), row.index);
    EXPECT_TRUE(allTokensReturned());
  }
}

// The percentage symbol has no operator record: neither the flags nor the check may fail.
TEST_F(FormulaEvaluationTest, AMinusAfterTheUnknownPercentageSymbolIsHandled) {
  FormulaTokenList tokens = formula({n("5"), op("\u1E57"), op("\u2212"), n("2")});
  checker.updateFlags(tokens);
  EXPECT_EQ(tokens.at(2).flags(), 0u);  // read as a subtraction, as after a postfix operator
  const MathExpression* record = nullptr;
  ASSERT_NO_THROW(record = &checker.checkSyntax(tokens));
  EXPECT_TRUE(allTokensReturned());
  EXPECT_EQ(record->errorType(), MathExpression::SYNTAX_ERROR);
  EXPECT_EQ(record->errorMessage(), "Unknown operator: \u1E57.");
  EXPECT_EQ(record->errorIndex(), 1);
}

}  // namespace
}  // namespace abacor
