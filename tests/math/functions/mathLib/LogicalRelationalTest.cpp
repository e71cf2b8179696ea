/*
 * Checks how values count as true or false, how the logical connectives use that test, and how
 * comparisons allow for rounding error. Truth depends on the floating-point mode, so its table is
 * run before and after mathic() switches it; comparisons must give the same answers in both modes.
 */
#include "MathLibFixture.h"

namespace abacor {
namespace {

using C = ComplexNumber;
using F = Fraction;

// Only 1e-323 changes between the columns: it is nonzero as a double but counts as zero after the
// switch. NaN is true, and a function value is judged by what it returns.
TEST_F(MathLibFixture, TruthTestFollowsTheFloatingPointMode) {
  const LogicalMath& logic = lib.logicalMath();
  struct Row {
    MathValue x;
    bool direct, mathic;
  } rows[] = {
      {0.0, false, false},     {1e-323, true, false},
      {NaN, true, true},       {C(0, 1), true, true},
      {C(0, 0), false, false}, {F(0, 5), false, false},
      {F(1, 5), true, true},   {true, true, true},
      {false, false, false},   {NumberFun0([] { return 0.0; }), false, false},
  };
  for (const Row& row : rows) EXPECT_EQ(logic.boolean(row.x), row.direct) << mathValueToString(row.x);
  mathic();
  for (const Row& row : rows) EXPECT_EQ(logic.boolean(row.x), row.mathic) << mathValueToString(row.x);
  EXPECT_EQ(messageOf<DispatchError>([&] { logic.boolean(MathValue{}); }),
            "No matching signature for (null).");
}

TEST_F(MathLibFixture, ConnectivesShortCircuit) {
  const LogicalMath& logic = lib.logicalMath();
  const MathValue none;  // would fail the truth test if it were tested
  EXPECT_FALSE(logic.and_(0.0, none));
  EXPECT_TRUE(logic.or_(2.0, none));
  // Truth values are compared, not numbers: 1 and 2 are both true, so xor is false.
  EXPECT_FALSE(logic.xor_(1.0, 2.0));
  EXPECT_TRUE(logic.xor_(1.0, 0.0));
  EXPECT_TRUE(logic.not_(0.0));
  // Here the first operand does not settle the result, so the empty value is tested and throws.
  EXPECT_EQ(messageOf<DispatchError>([&] { logic.and_(1.0, none); }), "No matching signature for (null).");
}

TEST_F(MathLibFixture, ComparisonsAreTolerantInBothModes) {
  const RelationalMath& rel = lib.relationalMath();
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(rel.equal(0.1 + 0.2, 0.3));
    EXPECT_FALSE(rel.unequal(0.1 + 0.2, 0.3));
    // Near 1 the tolerance lies between 1e-15, taken as equal, and 1e-13, told apart below.
    EXPECT_EQ(rel.compare(1, 1 + 1e-15), 0);
    EXPECT_FALSE(rel.larger(1 + 1e-15, 1));
    EXPECT_FALSE(rel.smaller(1, 1 + 1e-15));
    EXPECT_TRUE(rel.largerEq(1, 1 + 1e-15));
    EXPECT_TRUE(rel.smallerEq(1 + 1e-15, 1));
    EXPECT_EQ(rel.compare(2, 1), 1);
    EXPECT_EQ(rel.compare(1, 2), -1);
    EXPECT_FALSE(rel.equal(1, 1 + 1e-13));
    EXPECT_TRUE(rel.larger(1 + 1e-13, 1));
    // Switches the mode at the end of the first pass, so the second repeats the same checks under
    // the other one.
    mathic();
  }
  // Complex numbers compare by their real value NaN: never equal, never ordered.
  EXPECT_FALSE(rel.equal(NaN, NaN));
  EXPECT_FALSE(rel.largerEq(NaN, 1));
  EXPECT_TRUE(std::isnan(rel.compare(NaN, 1)));
}

}  // namespace
}  // namespace abacor
