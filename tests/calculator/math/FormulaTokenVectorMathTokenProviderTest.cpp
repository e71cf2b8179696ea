/*
 * Tests a token provider that works on a caller's formula token list instead of a copy. Tokens
 * added through it appear in that list and come from the given factory, and clear() sends them
 * back to the factory's pool. setSource() swaps the list: a null or empty source gives a new empty
 * list, and the wrong types tried here raise an ArgumentError.
 */
#include <gtest/gtest.h>

#include "calculator/math/Formula.h"
#include "calculator/math/lexers/FormulaTokenVectorMathTokenProvider.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/math/tokens/PooledFormulaTokenFactory.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

TEST(FormulaTokenVectorMathTokenProvider, ReadsTheFormulaInPlace) {
  MathTokenCache cache;
  PooledFormulaTokenFactory factory;
  FormulaTokenList tokens;
  const MathToken* two = cache.getNumberCharToken("2");
  tokens.add(factory.createFormulaToken(two));
  FormulaTokenVectorMathTokenProvider provider(&tokens, &factory);
  provider.addToken(cache.getOperatorToken(MathToken::OPERATOR, "+"));
  // An item may be passed by value or, as on the next line, as an owning pointer; flag value 2
  // must survive the copy.
  provider.addItem(std::any(FormulaToken(cache.getOperatorToken(MathToken::FUN_JUXTA, "sin"), 2)));
  provider.addItem(factory.createFormulaToken(cache.getValueToken(30.0)));
  EXPECT_EQ(provider.length(), 4);
  EXPECT_EQ(tokens.size(), 4u);
  EXPECT_EQ(provider.getTokenAt(0), two);  // the shared token, index -1
  EXPECT_EQ(provider.getTokenAt(0)->index(), -1);
  EXPECT_EQ(std::any_cast<FormulaToken*>(provider.getItemAt(2))->flags(), 2u);
  EXPECT_EQ(std::any_cast<FormulaTokenList*>(provider.source()), &tokens);
  EXPECT_EQ(provider.toString(), "[FormulaTokenVectorMathTokenProvider source=\"2+sin 30\" length=4]");
  // One token each for "2", the wrapped "+", the copy of the by-value sin, and the 30 made by the
  // caller, which is taken over without a further copy: 1+1+1+1.
  EXPECT_EQ(factory.createdCount(), 4u);

  provider.clear();
  EXPECT_TRUE(tokens.empty());
  EXPECT_EQ(factory.poolSize(), 4u);  // cleared tokens go back to the factory

  try {
    provider.setSource(std::any(42));
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "The argument (42) is not a list of formula tokens.");
  }
  EXPECT_THROW(provider.setSource(std::any(&provider)), ArgumentError);
  try {
    provider.addItem(std::any(std::string("x")));
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "The argument (x) is not a FormulaToken.");
  }
  // The refused calls left the source as it was, so the provider still reads the list emptied
  // above and index 0 is out of range.
  EXPECT_EQ(&provider.list(), &tokens);
  EXPECT_THROW(provider.getTokenAt(0), RangeError);
}

TEST(FormulaTokenVectorMathTokenProvider, WithoutSourceAFreshEmptyList) {
  FormulaTokenList tokens;
  FormulaTokenVectorMathTokenProvider provider(&tokens);
  EXPECT_EQ(&provider.setSource(nullptr), &provider);
  EXPECT_NE(&provider.list(), &tokens);
  EXPECT_EQ(provider.length(), 0);
  provider.setSource(std::any());
  EXPECT_EQ(provider.length(), 0);
  EXPECT_NE(provider.formulaTokenFactory(), nullptr);  // a plain factory of its own
  // A null math token is accepted and still takes up a position, so the length becomes 1.
  provider.addToken(nullptr);
  EXPECT_EQ(provider.length(), 1);
}

TEST(FormulaTokenVectorMathTokenProvider, ClearEmptiesAnImmutableFormulasListAndKeepsItFixed) {
  MathTokenCache cache;
  PooledFormulaTokenFactory factory;
  Formula formula;
  formula.tokens()->add(factory.createFormulaToken(cache.getNumberCharToken("1")));
  auto item = formula.clone(factory, false);
  FormulaTokenVectorMathTokenProvider provider(item->tokens(), &factory);
  // Clearing works although the list has a fixed length, and it leaves that restriction on, so the
  // add below is refused even with the list empty.
  provider.clear();
  EXPECT_EQ(provider.length(), 0);
  EXPECT_TRUE(item->tokens()->fixedLength());
  EXPECT_THROW(provider.addToken(cache.getNumberCharToken("2")), RangeError);
}

}  // namespace
}  // namespace abacor
