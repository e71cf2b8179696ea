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

// The percentage is a postfix operator: a "−" after it subtracts, and it is a percentage of
// the left operand as the right operand of a plus or minus.
TEST_F(FormulaEvaluationTest, PercentagesAsTheKeypadTypesThem) {
  FormulaTokenList minus = formula({n("5"), op("\u1E57"), op("\u2212"), n("2")});
  checker.updateFlags(minus);
  EXPECT_EQ(minus.at(2).flags(), 0u);
  EXPECT_FALSE(checker.checkSyntax(minus).hasError());
  EXPECT_EQ(realValue(parser.eval(&provider.setSource(&minus)).value()), 0.05 - 2);
  FormulaTokenList of = formula({n("5"), n("0"), op("\u2212"), n("1"), n("0"), op("\u1E57")});
  checker.updateFlags(of);
  EXPECT_EQ(of.at(2).flags(), 0u);
  EXPECT_EQ(realValue(parser.eval(&provider.setSource(&of)).value()), 45);
  EXPECT_TRUE(allTokensReturned());
}

}  // namespace
}  // namespace abacor
