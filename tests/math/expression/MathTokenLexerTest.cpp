/*
 * Checks the token stream that the lexer makes from a scripted line: joined numbers, implied
 * multiplication signs, leading signs turned into functions, added closing brackets and errors
 * with their positions. The lexer needs its environment and a source first, then checkBrackets(),
 * and then readToken() until it returns null. A null means either the end or an error, which
 * hasError() tells apart. Tokens handed out belong to the caller, who returns them to the factory.
 */
#include <gtest/gtest.h>

#include "math/expression/converters/MathExpressionConvUtil.h"
#include "math/expression/support/EngineFixture.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

class MathTokenLexerTest : public test::EngineFixture {
 protected:
  // Every token of a run as text@index, then the error as !message@index.
  std::string lex(const std::string& line, int options = 0) {
    // The options are bits, and each flag is set or cleared on every call, so none remains from
    // the row before.
    lexer.setLenientBracketChecking((options & LexerBase::LENIENT_BRACKET_CHECKING) != 0);
    lexer.setNumberAllowLeadingExp((options & LexerBase::NUMBER_ALLOW_LEADING_EXP) != 0);
    lexer.setNumberAllowSoloRadix((options & LexerBase::NUMBER_ALLOW_SOLO_RADIX) != 0);
    lexer.setEnvironment(&context, &fun, &ops, &factory);
    lexer.setSource(source(line));
    std::string out;
    const auto append = [&](const std::string& text) {
      if (!out.empty()) out += ' ';
      out += text;
    };
    // A bracket mismatch is found before a token is read, so such rows show the error alone. In
    // lenient mode this step also provides the missing closing brackets.
    if (lexer.checkBrackets()) {
      while (auto token = lexer.readToken()) {
        // Text and index have to be read before the token is moved into the factory on the next
        // line.
        append(MathExpressionConvUtil::mathTokenToString(*token) + "@" + std::to_string(token->index()));
        factory.disposeToken(std::move(token));
      }
    }
    if (lexer.hasError()) append("!" + *lexer.errorMessage() + "@" + std::to_string(lexer.index()));
    return out;
  }
};

TEST_F(MathTokenLexerTest, Streams) {
  constexpr int LENIENT = LexerBase::LENIENT_BRACKET_CHECKING;
  constexpr int LEADING_EXP = LexerBase::NUMBER_ALLOW_LEADING_EXP;
  constexpr int SOLO_RADIX = LexerBase::NUMBER_ALLOW_SOLO_RADIX;
  // Indexes refer to the source, where digits are separate tokens: "1.5e + 3" fills 0 to 5, so the
  // "*" after it is at 6. An implied "·" before a variable or constant, or "◦" before a
  // parenthesis or function, takes the index of what follows it. Closing brackets added in lenient
  // mode share the index just past the end, 3 in "( ( 2". A blank "_" yields no token but still
  // counts.
  const struct {
    const char* line;
    int options;
    const char* expected;
  } cases[] = {
      {"( ( 2", LENIENT, "(@0 (@1 2@2 )@3 )@3"},
      {"( [ { 2", LENIENT, "(@0 !Unknown token.@1"},
      {"( ( 2", 0, "!Mismatched left parenthesis.@0"},
      {"1 + { 2", 0, "!Mismatched left curly brace.@2"},
      {"2 )", LENIENT, "!Mismatched right parenthesis.@1"},
      {"( ]", 0, "!Mismatched right square bracket.@1"},
      {"1 , 2", 0, "!Unexpected comma.@1"},
      {"e5", LEADING_EXP, "100000@0"},
      {"e5", 0, "!Invalid number.@0"},
      {"5e", 0, "!Invalid number.@0"},
      {"2e +", 0, "!Invalid number.@0"},
      {"2e \u2212 3", 0, "0.002@0"},
      {"1.5e + 3 * 2", 0, "1500@0 *@6 2@7"},
      {"2e \u00D7 3", 0, "!Invalid number.@0"},
      {".", 0, "!Invalid number.@0"},
      {".", SOLO_RADIX, "0@0"},
      {".5", 0, "0.5@0"},
      {"1.2.3", 0, "!Invalid number.@0"},
      {"0.1", 0, "0.1@0"},
      {"1 _ 2", 0, "1@0 !Unexpected number.@2"},
      {"\u2212 2", 0, "neg @0 2@1"},
      {"+ 2", 0, "id @0 2@1"},
      {"\u00D7 2", 0, "!Unexpected operator.@0"},
      {"!", 0, "!Unexpected operator.@0"},
      {"= 2", 0, "!Unexpected operator.@0"},
      {"3 ! \u00B2 + 1", 0, "3@0 !@1 \u00B2@2 +@3 1@4"},
      {"j:sin _ ( 30 )", 0, "sin@0 (@2 30@3 )@5"},
      {"j:sin 30", 0, "sin @0 30@1"},
      {"2 #\u03C0", 0, "2@0 \u00B7@1 \u03C0@1"},
      {"2 $x", 0, "2@0 \u00B7@1 x@1"},
      {"2 ( 3 )", 0, "2@0 \u25E6@1 (@1 3@2 )@3"},
      {"2 j:sin 30", 0, "2@0 \u25E6@1 sin @1 30@2"},
      {"( ) 2", 0, "(@0 )@1 !Unexpected number.@2"},
      {"$x 2", 0, "x@0 !Unexpected number.@1"},
      {"( + )", 0, "(@0 id @1 !Unexpected right parenthesis.@2"},
      {"( , 1 )", 0, "(@0 !Unexpected comma.@1"},
      {"[ 1 ]", 0, "!Unknown token.@0"},
      {"1 + !err:Bad.", 0, "1@0 +@1 !Bad.@2"},
      {"!err", 0, "!Unspecified error.@0"},
      {"50 \u1E57 + 1", 0, "50@0 \u1E57@2 +@3 1@4"},
      {"5 \u010A 2", 0, "5@0 !Unknown operator: \u010A.@1"},
      {"j:nope 2", 0, "!Unknown function: nope.@0"},
      {"2 \u2192M", 0, "2@0 M\u2192@1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lex(c.line, c.options), c.expected) << c.line;
    EXPECT_TRUE(allTokensReturned()) << c.line;
  }
}

TEST_F(MathTokenLexerTest, AnErrorHoldsUntilSteppedOver) {
  EXPECT_EQ(lex("1 _ 2"), "1@0 !Unexpected number.@2");
  // Reading on after an error gives null again and leaves the error in place.
  EXPECT_EQ(lexer.readToken(), nullptr);
  ASSERT_TRUE(lexer.errorItem().has_value());
  EXPECT_EQ(lexer.errorItem()->toString(),
            "[MathLexerErrorItem message=\"Unexpected number.\" index=2 length=-1]");
  // Clears the error and moves from 2 to 3, past the offending number. That is the end of the
  // input, so the next read returns null without an error.
  lexer.stepOverError();
  EXPECT_FALSE(lexer.hasError());
  EXPECT_EQ(lexer.index(), 3);
  EXPECT_EQ(lexer.readToken(), nullptr);
}

TEST_F(MathTokenLexerTest, OnlyTokenProvidersAreSources) {
  try {
    // A string is a valid source for text conversion but not for this lexer, which reads tokens;
    // the message quotes the rejected text.
    lexer.setSource(std::string("2+3"));
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "The argument (2+3) is not an IMathTokenProvider.");
  }
}

TEST_F(MathTokenLexerTest, AnAbandonedRunGivesItsTokensBack) {
  lexer.setEnvironment(&context, &fun, &ops, &factory);
  lexer.setLenientBracketChecking(true);
  // Two parentheses stay open, so the lenient check has closing tokens waiting before the first
  // read.
  lexer.setSource(source("2 $x ( ( 1"));
  ASSERT_TRUE(lexer.checkBrackets());
  // Tokens already handed out are the test's to return; the lexer can give back only what it still
  // holds.
  factory.disposeToken(lexer.readToken());
  factory.disposeToken(lexer.readToken());  // the implicit "·"; x is held back
  lexer.setSource(source("1"));             // the held-back token and the queued ")" return
  EXPECT_TRUE(allTokensReturned());
}

}  // namespace
}  // namespace abacor
