/*
 * Checks the text and the style name that a formula token gets for display. A helper wraps a math
 * token from the cache and its flag bits into a FormulaToken, asks FormulaTokenCellText::of for
 * the cell and compares both halves. The remaining tests cover an assignment operator that is
 * refused with an Error, and formulaText, whose result for a token list is the cell texts in list
 * order.
 */
#include <gtest/gtest.h>

#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/math/tokens/FormulaToken.h"
#include "calculator/math/tokens/FormulaTokenList.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

using S = FormulaTokenCellText;

class FormulaTokenCellTextTest : public ::testing::Test {
 protected:
  // The wrapper is a local that dies on return, so the cell handed back must not depend on it.
  S cell(const MathToken* token, std::uint32_t flags = 0) {
    FormulaToken formulaToken(token, flags);
    return S::of(&formulaToken);
  }
  // The token must not be null, because a failing check calls toString on it to name the case. A
  // null style asks for a cell without any style name.
  void expect(const MathToken* token, std::uint32_t flags, const char* text, const char* style) {
    S c = cell(token, flags);
    EXPECT_EQ(c.text, text) << token->toString();
    if (style == nullptr) {
      EXPECT_EQ(c.styleName, nullptr) << token->toString();
    } else {
      EXPECT_STREQ(c.styleName, style) << token->toString();
    }
  }
  // gtest builds a new fixture for each test, so no tokens carry over between tests.
  MathTokenCache cache;
};

TEST_F(FormulaTokenCellTextTest, TextAndStyleByKind) {
  constexpr std::uint32_t UNARY = FormulaToken::UNARY_MINUS;
  constexpr std::uint32_t PAREN = FormulaToken::FUN_JUXTA_PAREN;
  constexpr std::uint32_t MATCH = FormulaToken::MATCHING_BRACKET;
  constexpr std::uint32_t MISMATCH = FormulaToken::MISMATCHED_BRACKET;
  // This is the long minus character. The same token is used with and without UNARY below, so the
  // flag alone accounts for the different text.
  const MathToken* minus = cache.getOperatorToken(MathToken::OPERATOR, "−");
  expect(cache.getValueToken(MathValue(2.5)), 0, "2.5", S::SYNTAX_STYLE_NAME_NUMBER);
  expect(cache.getNumberCharToken("e"), 0, "e", S::SYNTAX_STYLE_NAME_NUMBER);
  expect(cache.getIdentifierToken(MathToken::VARIABLE, "Ans"), 0, "Ans", S::SYNTAX_STYLE_NAME_VARIABLE);
  // The identifier is spelled "pi" in the token but shown as its symbol, while "i" stays as it is.
  expect(cache.getIdentifierToken(MathToken::CONSTANT, "pi"), 0, "π", S::SYNTAX_STYLE_NAME_CONSTANT);
  expect(cache.getIdentifierToken(MathToken::CONSTANT, "i"), 0, "i", S::SYNTAX_STYLE_NAME_CONSTANT);
  // A minus sign shows shorter than the minus operator.
  expect(minus, UNARY, "-", S::SYNTAX_STYLE_NAME_OPERATOR);
  expect(minus, 0, "−", S::SYNTAX_STYLE_NAME_OPERATOR);
  // UNARY changes the text of the minus only: a plus with the flag is still "+".
  expect(cache.getOperatorToken(MathToken::OPERATOR, "+"), UNARY, "+", S::SYNTAX_STYLE_NAME_OPERATOR);
  // Functions without parentheses: inverse forms, a blank unless a parenthesis follows,
  // symbols alone whatever the flags.
  expect(cache.getOperatorToken(MathToken::FUN_JUXTA, "arcsinh"), 0, "sinh⁻¹ ",
         S::SYNTAX_STYLE_NAME_FUNCTION);
  // The parenthesis that follows already separates name and argument, so the trailing blank is
  // dropped.
  expect(cache.getOperatorToken(MathToken::FUN_JUXTA, "arcsinh"), PAREN, "sinh⁻¹",
         S::SYNTAX_STYLE_NAME_FUNCTION);
  expect(cache.getOperatorToken(MathToken::FUN_JUXTA, "sin"), 0, "sin ", S::SYNTAX_STYLE_NAME_FUNCTION);
  expect(cache.getOperatorToken(MathToken::FUN_JUXTA, "sqrt"), 0, "√", S::SYNTAX_STYLE_NAME_FUNCTION);
  expect(cache.getOperatorToken(MathToken::FUN_JUXTA, "sqrt"), PAREN, "√", S::SYNTAX_STYLE_NAME_FUNCTION);
  expect(cache.getOperatorToken(MathToken::FUN_JUXTA, "exp10"), 0, "10ⁿ", S::SYNTAX_STYLE_NAME_FUNCTION);
  expect(cache.getOperatorToken(MathToken::FUN_PAREN, "max"), 0, "max", S::SYNTAX_STYLE_NAME_FUNCTION);
  // A FUN_PAREN name is shown as spelled, so "arcsin" gets neither the raised inverse form nor a
  // blank.
  expect(cache.getOperatorToken(MathToken::FUN_PAREN, "arcsin"), 0, "arcsin", S::SYNTAX_STYLE_NAME_FUNCTION);
  // Assignments.
  expect(cache.getOpAssignToken("→", "M"), 0, "→M", S::SYNTAX_STYLE_NAME_OP_ASSIGN);
  // The variable goes between the arrow and the sign: "→+" with "M" gives "→M+".
  expect(cache.getOpAssignToken("→+", "M"), 0, "→M+", S::SYNTAX_STYLE_NAME_OP_ASSIGN);
  // The hyphen in the operator comes out as the long minus.
  expect(cache.getOpAssignToken("→-", "M"), 0, "→M−", S::SYNTAX_STYLE_NAME_OP_ASSIGN);
  expect(cache.getOpAssignToken("="), 0, "=", S::SYNTAX_STYLE_NAME_OP_ASSIGN);
  // With "=" the variable stands in front, unlike with the arrow.
  expect(cache.getOpAssignToken("=", "X"), 0, "X=", S::SYNTAX_STYLE_NAME_OP_ASSIGN);
  expect(cache.getMetaToken(MathToken::BLANK, " "), 0, " ", S::SYNTAX_STYLE_NAME_BLANK);
  expect(cache.getMetaToken(MathToken::ERROR, "?"), 0, "?", S::SYNTAX_STYLE_NAME_ERROR);
  // Brackets: matching wins over mismatched; the flags mean nothing to other kinds.
  const MathToken* paren = cache.getMathToken(MathToken::LEFT_PAREN);
  expect(paren, MATCH | MISMATCH, "(", S::SYNTAX_STYLE_NAME_MATCHING_BRACKET);
  expect(paren, MISMATCH, "(", S::SYNTAX_STYLE_NAME_MISMATCHED_BRACKET);
  expect(paren, 0, "(", S::SYNTAX_STYLE_NAME_SPECIAL);
  expect(cache.getMathToken(MathToken::LIST_SEP), 0, ",", S::SYNTAX_STYLE_NAME_SPECIAL);
  expect(cache.getMathToken(MathToken::UNKNOWN), 0, "unset", S::SYNTAX_STYLE_NAME_SPECIAL);
  expect(cache.getNumberCharToken("1"), MATCH, "1", S::SYNTAX_STYLE_NAME_NUMBER);

  // A null token and a FormulaToken without a math token both give a cell with no style, not an
  // error.
  EXPECT_EQ(S::of(nullptr).text, "");
  EXPECT_EQ(S::of(nullptr).styleName, nullptr);
  FormulaToken empty;
  EXPECT_EQ(S::of(&empty).styleName, nullptr);
}

// The message quotes the operator and leaves out the variable. FAIL is reached only if no
// exception comes.
TEST_F(FormulaTokenCellTextTest, UnsupportedAssignmentOperator) {
  try {
    cell(cache.getOpAssignToken("+=", "X"));
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Unsupported assignment operator: +=.");
  }
}

TEST_F(FormulaTokenCellTextTest, FormulaTextJoinsTheCells) {
  FormulaTokenList tokens;
  // Each insertion index equals the current size, so the tokens are appended in reading order, and
  // the list takes ownership of them.
  tokens.insert(0, std::make_unique<FormulaToken>(cache.getOperatorToken(MathToken::OPERATOR, "−"),
                                                  FormulaToken::UNARY_MINUS));
  tokens.insert(1, std::make_unique<FormulaToken>(cache.getOperatorToken(MathToken::FUN_JUXTA, "sin")));
  tokens.insert(2, std::make_unique<FormulaToken>(cache.getNumberCharToken("3")));
  tokens.insert(3, std::make_unique<FormulaToken>(cache.getNumberCharToken("0")));
  tokens.insert(4, std::make_unique<FormulaToken>(cache.getOpAssignToken("→", "M")));
  // The one blank belongs to the "sin " cell; joining adds no separators, so the digits "3" and
  // "0" read as "30".
  EXPECT_EQ(S::formulaText(tokens), "-sin 30→M");
  EXPECT_EQ(S::formulaText(FormulaTokenList()), "");
}

}  // namespace
}  // namespace abacor
