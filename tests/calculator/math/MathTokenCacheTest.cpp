/*
 * Tests the cache that hands out one shared token for each combination of token class, type and
 * value, so that equal requests can be compared by pointer. The first test requests tokens of each
 * class and checks which requests share an object and which must not, ending with the total number
 * cached. The second passes bad types and characters and checks that they raise a RangeError and
 * store nothing.
 */
#include <gtest/gtest.h>

#include "calculator/math/tokens/MathTokenCache.h"
#include "math/objects/ComplexNumber.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

TEST(MathTokenCache, OneSharedTokenPerKindAndValue) {
  MathTokenCache cache;
  const NumberCharToken* five = cache.getNumberCharToken("5");
  EXPECT_EQ(cache.getNumberCharToken("5"), five);
  EXPECT_EQ(five->value(), "5");
  EXPECT_EQ(five->index(), -1);
  // The getters return different token classes, so both sides are cast to the common base before
  // their addresses are compared.
  EXPECT_NE(static_cast<const MathToken*>(cache.getMathToken(MathToken::RIGHT_PAREN)),
            static_cast<const MathToken*>(cache.getValueToken(0.0)));
  EXPECT_EQ(cache.getValueToken(0.0), cache.getValueToken(-0.0));  // the same text form "0"
  // The number 1 and the boolean true are separate entries; sharing one would let a boolean turn
  // into a number.
  EXPECT_NE(cache.getValueToken(1.0), cache.getValueToken(true));
  EXPECT_EQ(cache.getValueToken(ComplexNumber(0, 1))->type(), MathToken::VALUE);
  EXPECT_EQ(cache.getMathToken(MathToken::LEFT_PAREN)->type(), MathToken::LEFT_PAREN);

  // Same text, different kinds or classes: different tokens.
  const IdentifierToken* varE = cache.getIdentifierToken(MathToken::VARIABLE, "e");
  const IdentifierToken* constE = cache.getIdentifierToken(MathToken::CONSTANT, "e");
  EXPECT_NE(varE, constE);
  EXPECT_EQ(constE->type(), MathToken::CONSTANT);
  // An identifier and a plain token are kept apart even when they have the same type number,
  // because callers rely on the class of the returned pointer.
  EXPECT_NE(static_cast<const MathToken*>(cache.getIdentifierToken(MathToken::VARIABLE, "")),
            cache.getMathToken(MathToken::VARIABLE));
  const OperatorToken* sinJuxta = cache.getOperatorToken(MathToken::FUN_JUXTA, "sin");
  EXPECT_NE(sinJuxta, cache.getOperatorToken(MathToken::FUN_PAREN, "sin"));
  EXPECT_EQ(sinJuxta, cache.getOperatorToken(MathToken::FUN_JUXTA, "sin"));

  // A missing assignment target is a value of its own.
  const OpAssignToken* assign = cache.getOpAssignToken("=");
  const OpAssignToken* store = cache.getOpAssignToken("\u2192", "M");
  EXPECT_NE(static_cast<const MathToken*>(assign), cache.getOpAssignToken("=", "M"));
  EXPECT_EQ(store, cache.getOpAssignToken("\u2192", "M"));
  EXPECT_EQ(store->varName(), "M");
  EXPECT_EQ(assign->varName(), "");
  EXPECT_NE(cache.getOpAssignToken("\u2192+", "M"), store);

  const MetaToken* blank = cache.getMetaToken(MathToken::BLANK, " ");
  EXPECT_EQ(blank->value(), " ");
  EXPECT_EQ(cache.getMetaToken(MathToken::ERROR, "?")->data(), nullptr);
  // Repeated requests add nothing. The distinct ones are 1 number character, 2 plain brackets, 4
  // values (0, 1, true, i), 3 identifiers, 1 plain VARIABLE token, 2 operators, 4 assignments and
  // 2 meta tokens: 19. A new request above changes this sum, even one made inside an expectation.
  EXPECT_EQ(cache.length(), 19u);
}

TEST(MathTokenCache, BadArgumentsAreRangeErrorsAndCacheNothing) {
  MathTokenCache cache;
  struct Row {
    std::function<void()> call;
    const char* message;
  };
  const Row rows[] = {
      {[&] { cache.getNumberCharToken("x"); },
       "The value argument (x) is outside the set {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ., e}"},
      {[&] { cache.getNumberCharToken("12"); },
       "The value argument (12) is outside the set {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ., e}"},
      {[&] { cache.getNumberCharToken(""); },
       "The value argument () is outside the set {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ., e}"},
      {[&] { cache.getMetaToken(MathToken::VARIABLE, "x"); },
       "The type argument (3) is outside the set {MathToken.BLANK, MathToken.ERROR}"},
      {[&] { cache.getIdentifierToken(MathToken::OPERATOR, "x"); },
       "The type argument (5) is outside the set {MathToken.VARIABLE, MathToken.CONSTANT}"},
      {[&] { cache.getOperatorToken(MathToken::OP_ASSIGN, "="); },
       "The type argument (6) is outside the set {MathToken.OPERATOR, MathToken.FUN_JUXTA, "
       "MathToken.FUN_PAREN}"},
  };
  for (const Row& row : rows) {
    try {
      row.call();
      // Records the failure and goes on, so the remaining rows still run; FAIL() would return from
      // the test here.
      ADD_FAILURE() << row.message;
    } catch (const RangeError& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
  // Arguments are checked before anything is stored, so six refused calls leave the cache empty.
  EXPECT_EQ(cache.length(), 0u);
  EXPECT_EQ(&MathTokenCache::instance(), &MathTokenCache::instance());
}

}  // namespace
}  // namespace abacor
