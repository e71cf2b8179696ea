#include <gtest/gtest.h>

#include <sstream>

#include "calculator/math/LiveSyntaxChecker.h"
#include "calculator/math/lexers/FormulaTokenVectorMathTokenProvider.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/math/tokens/PooledFormulaTokenFactory.h"
#include "math/MathContext.h"
#include "math/expression/MathOperator.h"
#include "math/expression/MathParser.h"
#include "math/expression/support/ScriptedLexer.h"
#include "math/expression/tokens/PooledMathTokenFactory.h"

namespace abacor {
namespace {

class LiveSyntaxCheckerTest : public ::testing::Test {
 protected:
  MathTokenCache cache;
  PooledFormulaTokenFactory formulaFactory;
  MathContext context;
  MathOperator ops;
  test::ScriptedLexer lexer;
  PooledMathTokenFactory tokenFactory;
  MathParser parser{&context, nullptr, &ops, &lexer, {}, &tokenFactory};
  FormulaTokenVectorMathTokenProvider provider{nullptr, &formulaFactory};
  LiveSyntaxChecker checker{&parser, &provider};

  // Blank-separated items: digits, ".", "e" are number characters; "sin_" a juxtaposed and
  // "sin(" a parenthesised function; "x" a variable; "=" an assignment; "_" a blank; brackets
  // and "," themselves; "v2" the value 2; anything else an operator symbol.
  FormulaTokenList formula(const std::string& line) {
    FormulaTokenList tokens;
    std::istringstream in(line);
    for (std::string item; in >> item;) tokens.add(formulaFactory.createFormulaToken(token(item)));
    return tokens;
  }
  const MathToken* token(const std::string& item) {
    static const std::map<std::string, int> plain = {
        {"(", MathToken::LEFT_PAREN},    {")", MathToken::RIGHT_PAREN}, {"[", MathToken::LEFT_BRACKET},
        {"]", MathToken::RIGHT_BRACKET}, {"{", MathToken::LEFT_CURLY},  {"}", MathToken::RIGHT_CURLY},
        {",", MathToken::LIST_SEP}};
    if (auto it = plain.find(item); it != plain.end()) return cache.getMathToken(it->second);
    if (item.size() == 1 && (std::isdigit(item[0]) || item == "." || item == "e"))
      return cache.getNumberCharToken(item);
    if (item.size() > 1 && item.back() == '_')
      return cache.getOperatorToken(MathToken::FUN_JUXTA, item.substr(0, item.size() - 1));
    if (item.size() > 1 && item.back() == '(')
      return cache.getOperatorToken(MathToken::FUN_PAREN, item.substr(0, item.size() - 1));
    if (item == "x") return cache.getIdentifierToken(MathToken::VARIABLE, "x");
    if (item == "=") return cache.getOpAssignToken("=");
    if (item == "_") return cache.getMetaToken(MathToken::BLANK, " ");
    if (item[0] == 'v') return cache.getValueToken(std::stod(item.substr(1)));
    return cache.getOperatorToken(MathToken::OPERATOR, item);
  }
  // One character per token: the flags as a hex digit.
  static std::string flags(const FormulaTokenList& tokens) {
    std::string out;
    for (const FormulaTokenPtr& t : tokens) out += "0123456789abcdef"[t->flags() & 15];
    return out;
  }
};

TEST_F(LiveSyntaxCheckerTest, UpdateFlagsMarksSignsAndFunctionsBeforeAParenthesis) {
  struct Row {
    const char* tokens;
    const char* flags;
  };
  const Row rows[] = {
      {"2 × − 3", "0010"},  // after an infix operator: a sign
      {"2 − 3", "000"},     // after an operand: a subtraction
      {"− 3", "10"},        // first in the formula
      {"1 e − 5", "0010"},  // the sign of an exponent
      {"1 . − 5", "0000"},  // after any other number character
      {"! −", "00"},        // after a postfix operator
      {"x ² − 1", "0000"},
      {"5 ṗ − 2", "0000"},  // the percentage is postfix: a subtraction follows
      {"( − 2 )", "0100"},  // after "(", ",", "=", a juxtaposed function
      {"( 1 , − 2 )", "000100"},
      {"x = − 2", "0010"},
      {"sin_ − 2", "010"},
      {"sin( ( − 2 )", "00100"},
      {") − 2", "000"},  // after ")", a function with parenthesis, a blank
      {"sin( −", "00"},
      {"_ − 2", "000"},
      {"( - 2 ) ( + 2 )", "00000000"},  // the sign key's "-" and "+" never
      {"sin_ ( 3 )", "2000"},
      {"sin_ _ ( 3 )", "00000"},
      {"2 sin_", "00"},  // the last token never
      {"sin_ sin_ ( −", "0201"},
  };
  for (const Row& row : rows) {
    FormulaTokenList tokens = formula(row.tokens);
    for (const FormulaTokenPtr& t : tokens)
      t->setFlags(FormulaToken::MATCHING_BRACKET | FormulaToken::MISMATCHED_BRACKET);
    checker.updateFlags(tokens);
    EXPECT_EQ(flags(tokens), row.flags) << row.tokens;
    tokens.drainTo(formulaFactory);
  }
}

TEST_F(LiveSyntaxCheckerTest, MatchBracketsMarksOnePairOrOneLoneBracketNextToTheCaret) {
  struct Row {
    const char* tokens;
    int caret;
    const char* flags;  // 4 matching, 8 mismatched
  };
  const Row rows[] = {
      {"( ( 1 )", 4, "0404"},                             // the ")" before the caret and its partner
      {"( ( 1 )", 1, "8000"},                             // the "(" before the caret has no partner
      {"( ( 1 )", 0, "8000"},                             // caret at 0: the "(" after it is tried
      {"( ( 1 )", 2, "0404"},    {"( ( 1 )", 3, "0404"},  // not before the caret: the ")" after it
      {"( 1 + 2", 2, "0000"},                             // neither neighbour is a bracket
      {"( ( 1 )", -1, "0000"},                            // not editable: only cleared
      {"( ] )", 1, "404"},                                // other bracket kinds do not count
      {"[ ( ] )", 1, "4040"},    {"( )", 1, "44"},        // before the caret first
      {") (", 1, "80"},          {"{ 1 }", 3, "404"},
      {"sin( ( 3 )", 1, "0404"},  // a function with parenthesis is not a bracket; its "(" is
      {"sin( ( 3 )", 0, "0000"}, {")", 0, "8"},
      {"( 1", 9, "00"},  // a caret beyond the end touches nothing
  };
  for (const Row& row : rows) {
    FormulaTokenList tokens = formula(row.tokens);
    for (const FormulaTokenPtr& t : tokens)
      t->setFlags(FormulaToken::MATCHING_BRACKET | FormulaToken::UNARY_MINUS);
    checker.matchBrackets(tokens, row.caret);
    std::string expected;
    for (char c : std::string(row.flags)) expected += c == '0' ? '1' : c == '4' ? '5' : '9';
    EXPECT_EQ(flags(tokens), expected) << row.tokens << " caret " << row.caret;  // UNARY_MINUS untouched
    tokens.drainTo(formulaFactory);
  }
}

// A rematch after a caret move names the tokens whose flags it may have changed: those it
// cleared and those it marked, or the whole list when what it marked before moved away.
TEST_F(LiveSyntaxCheckerTest, RematchBracketsReturnsTheSpanItChanged) {
  FormulaTokenList tokens = formula("( 1 ) + 2 + ( 3 )");
  struct Step {
    int caret;
    std::size_t from, to;
  } steps[] = {
      {3, 0, 3},  // marks 0 and 2
      {4, 0, 3},  // clears them, marks nothing
      {5, 0, 0},  // nothing before, nothing now
      {9, 6, 9},  // marks 6 and 8
      {1, 0, 9},  // clears 6 and 8, marks 0 and 2
  };
  for (const Step& step : steps) {
    const LiveSyntaxChecker::Span span = checker.rematchBrackets(tokens, step.caret);
    EXPECT_EQ(span.from, step.from) << "caret " << step.caret;
    EXPECT_EQ(span.to, step.to) << "caret " << step.caret;
  }
  // A marked token that moved: the whole list is cleared.
  tokens.insert(0, formulaFactory.createFormulaToken(token("2")));
  const LiveSyntaxChecker::Span span = checker.rematchBrackets(tokens, -1);
  EXPECT_EQ(span.from, 0u);
  EXPECT_EQ(span.to, tokens.size());
  tokens.drainTo(formulaFactory);
}

TEST_F(LiveSyntaxCheckerTest, CheckSyntaxParsesIntoOneReusedRecordAndReleasesIt) {
  FormulaTokenList empty;
  const MathExpression& zero = checker.checkSyntax(empty);
  EXPECT_FALSE(zero.hasError());
  EXPECT_EQ(std::get<double>(zero.value()), 0.0);

  FormulaTokenList sum = formula("v2 + v3");
  const MathExpression& parsed = checker.checkSyntax(sum);
  EXPECT_EQ(&parsed, &zero);
  EXPECT_FALSE(parsed.hasError());
  EXPECT_FALSE(parsed.hasRPN());
  EXPECT_EQ(tokenFactory.createdCount(), tokenFactory.pooledCount());
  EXPECT_EQ(std::get<IMathTokenProvider*>(parsed.source()), &provider);
  EXPECT_EQ(&provider.list(), &sum);

  FormulaTokenList bad = formula("( )");
  const MathExpression& failed = checker.checkSyntax(bad);
  EXPECT_EQ(&failed, &zero);
  EXPECT_EQ(failed.errorType(), MathExpression::SYNTAX_ERROR);
  EXPECT_EQ(failed.errorMessage(), "Unexpected right parenthesis.");
  EXPECT_EQ(failed.errorIndex(), 1);
  EXPECT_EQ(tokenFactory.createdCount(), tokenFactory.pooledCount());
  EXPECT_EQ(bad.size(), 2u);  // the formula itself is untouched
}

}  // namespace
}  // namespace abacor
