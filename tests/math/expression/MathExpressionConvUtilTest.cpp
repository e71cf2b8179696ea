/*
 * Checks the plain text made from formula sources and from single tokens, including the optional
 * separator and the source that has no text form.
 */
#include <gtest/gtest.h>

#include "math/expression/converters/MathExpressionConvUtil.h"
#include "math/expression/support/ScriptedLexer.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

TEST(MathExpressionConvUtilTest, TextsOfSourcesAndTokens) {
  test::VectorTokenProvider provider;
  provider.push(std::make_unique<MetaToken>(MathToken::BLANK, ""));
  test::fillProvider(provider, "2.5 + j:sin ( 30 ) , f:max $x #pi [ \u2192M", true);
  // "sin" without parentheses carries its own trailing blank, so a " " separator makes two blanks
  // after it. Digits and the radix point are separate tokens, hence "2 . 5" below.
  EXPECT_EQ(MathExpressionConvUtil::convertToString(&provider), "2.5+sin (30),maxxpi[M\u2192");
  // The separator never leads, not even after a leading token without text.
  EXPECT_EQ(MathExpressionConvUtil::convertToString(&provider, " "),
            "2 . 5 + sin  ( 3 0 ) , max x pi [ M\u2192");
  EXPECT_EQ(MathExpressionConvUtil::convertToString(std::string("1+1")), "1+1");
  // A string source passes through unchanged, but an empty variant raises an Error instead of
  // giving "".
  EXPECT_THROW(MathExpressionConvUtil::convertToString(std::monostate{}), Error);

  // Doubles print with enough digits to be read back exactly, so the rounding of 0.1 + 0.2 stays
  // visible.
  EXPECT_EQ(MathExpressionConvUtil::mathTokenToString(ValueToken(0.1 + 0.2)), "0.30000000000000004");
  EXPECT_EQ(MathExpressionConvUtil::mathTokenToString(ValueToken(Fraction(1, 3))), "1\u20443");
  EXPECT_EQ(MathExpressionConvUtil::mathTokenToString(OpAssignToken("+=")), "+=");
  EXPECT_EQ(MathExpressionConvUtil::mathTokenToString(MathToken()), "unset");
  EXPECT_EQ(MathExpressionConvUtil::mathTokenToString(MathToken(MathToken::RIGHT_CURLY)), "}");
}

}  // namespace
}  // namespace abacor
