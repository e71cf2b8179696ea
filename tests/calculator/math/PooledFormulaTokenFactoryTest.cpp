/*
 * Tests how formula tokens are made, recycled and held in lists. The pooled factory keeps disposed
 * tokens on a last-in, first-out stack and re-initialises them when they are requested again, so
 * pointer identity shows which object was reused. Lists own their tokens and can be locked against
 * resizing, while drainTo() still empties a locked list into the factory.
 */
#include <gtest/gtest.h>

#include "calculator/math/tokens/FormulaTokenFactory.h"
#include "calculator/math/tokens/FormulaTokenList.h"
#include "calculator/math/tokens/PooledFormulaTokenFactory.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

// Formula tokens only borrow their math tokens, so any address serves as one here.
const MathToken* fakeToken(int n) {
  // Multiples of 16 give distinct non-null addresses, for example 48 for n = 3. They may be
  // compared but never dereferenced.
  return reinterpret_cast<const MathToken*>(static_cast<std::uintptr_t>(16 * n));
}

TEST(PooledFormulaTokenFactory, ReusesTheLastDisposedTokenFirst) {
  PooledFormulaTokenFactory factory;
  FormulaTokenPtr a = factory.createFormulaToken(fakeToken(1), 3);
  FormulaTokenPtr b = factory.createFormulaToken(fakeToken(2));
  EXPECT_EQ(factory.createdCount(), 2u);
  FormulaToken* first = a.get();
  FormulaToken* second = b.get();
  factory.disposeToken(std::move(a));
  factory.disposeToken(std::move(b));
  // A null token is ignored and does not enter the pool, whose size stays 2.
  factory.disposeToken(nullptr);
  EXPECT_EQ(factory.poolSize(), 2u);

  FormulaTokenPtr c = factory.createFormulaToken(fakeToken(3), 8);
  EXPECT_EQ(c.get(), second);  // last in, first out, re-initialised
  EXPECT_EQ(c->token(), fakeToken(3));
  EXPECT_EQ(c->flags(), 8u);
  FormulaTokenPtr d = factory.cloneToken(*c);  // a clone comes from the pool too
  EXPECT_EQ(d.get(), first);
  EXPECT_EQ(d->token(), fakeToken(3));
  EXPECT_EQ(d->flags(), 8u);
  EXPECT_EQ(factory.poolSize(), 0u);
  FormulaTokenPtr e = factory.createFormulaToken();
  EXPECT_EQ(e->token(), nullptr);
  // Five requests needed three objects: two were made at the start, two requests were served from
  // the pool, and the last found it empty.
  EXPECT_EQ(factory.createdCount(), 3u);
}

TEST(FormulaToken, CloneSharesTheMathToken) {
  FormulaToken token(fakeToken(7), FormulaToken::UNARY_MINUS | FormulaToken::MATCHING_BRACKET);
  FormulaTokenPtr copy = token.clone();
  EXPECT_EQ(copy->token(), token.token());
  // UNARY_MINUS is 1 and MATCHING_BRACKET is 4, together 5.
  EXPECT_EQ(copy->flags(), 5u);
  // setTo() replaces the flags instead of adding to them, and returns the token itself so that
  // calls can be chained.
  EXPECT_EQ(&token.setTo(fakeToken(8), 2), &token);
  EXPECT_TRUE(token.hasFlag(FormulaToken::FUN_JUXTA_PAREN));
  FormulaTokenFactory plain;
  EXPECT_NE(plain.cloneToken(token).get(), &token);
}

TEST(FormulaTokenList, FixedLengthRefusesResizingButDrains) {
  PooledFormulaTokenFactory factory;
  FormulaTokenList list;
  list.add(factory.createFormulaToken(fakeToken(1)));
  list.insert(0, factory.createFormulaToken(fakeToken(2)));
  // An index equal to the size appends, so the list is now 2, 1, 3. Index 5 below lies beyond the
  // end and is refused.
  list.insert(2, factory.createFormulaToken(fakeToken(3)));
  EXPECT_EQ(list.at(0).token(), fakeToken(2));
  EXPECT_EQ(list.at(2).token(), fakeToken(3));
  EXPECT_THROW(list.add(nullptr), ArgumentError);
  EXPECT_THROW(list.insert(5, factory.createFormulaToken()), RangeError);
  // replace() returns the token it removed, and the caller has to pass it on to the factory for it
  // to be reused.
  factory.disposeToken(list.replace(1, factory.createFormulaToken(fakeToken(4))));
  EXPECT_EQ(list.at(1).token(), fakeToken(4));

  list.setFixedLength(true);
  try {
    list.add(factory.createFormulaToken());
    FAIL();
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), "Illegal operation for a fixed-length list.");
  }
  EXPECT_THROW((void)list.take(0), RangeError);
  EXPECT_EQ(list.size(), 3u);
  FormulaToken* last = &list.at(2);
  // The calls above already moved tokens in and out of the pool, so the drain is measured against
  // the present size and not against zero.
  std::size_t pooled = factory.poolSize();
  list.drainTo(factory);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.fixedLength());
  EXPECT_EQ(factory.poolSize(), pooled + 3);
  // The last token went back first, so it comes out of the pool last.
  FormulaTokenPtr t1 = factory.createFormulaToken();
  FormulaTokenPtr t2 = factory.createFormulaToken();
  FormulaTokenPtr t3 = factory.createFormulaToken();
  EXPECT_EQ(t3.get(), last);
}

}  // namespace
}  // namespace abacor
