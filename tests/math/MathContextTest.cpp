/*
 * Checks the settings and the named values that a calculation context carries. Settings are fixed
 * by the constructor, where negative tolerances fall back to defaults shared by the whole class.
 * Variables can be replaced freely, and protection shields them only from the bulk operations,
 * while constants can be set once. The fixture gives each variable test the same fresh mix of
 * protected and unprotected names.
 */
#include <gtest/gtest.h>

#include "math/MathContext.h"

namespace abacor {
namespace {

TEST(MathContext, DefaultsAndOptions) {
  MathContext ctx;
  // Addresses are compared, not values: the context must hand back the very same mode and unit
  // objects.
  EXPECT_EQ(&ctx.roundingMode(), &RoundingMode::HALF_AWAY_FROM_ZERO);
  EXPECT_EQ(&ctx.angleUnit(), &AngleUnit::DEGREE);
  EXPECT_EQ(&ctx.fpMode(), &FPMode::DIRECT);
  EXPECT_EQ(ctx.absoluteError(), 2.2e-322);
  EXPECT_EQ(ctx.relativeError(), 1e-14);
  EXPECT_FALSE(ctx.useIntegerFractions());
  EXPECT_FALSE(ctx.allowComplexResults());

  // Zero is a real tolerance and is kept; only the negative relative error is replaced by the
  // default 1e-14.
  MathContext zero(&RoundingMode::FLOOR, &AngleUnit::GRAD, 0, -1, &FPMode::MATHIC,
                   MathContext::USE_INTEGER_FRACTIONS | MathContext::ALLOW_COMPLEX_RESULTS);
  EXPECT_EQ(zero.absoluteError(), 0);
  EXPECT_EQ(zero.relativeError(), 1e-14);
  EXPECT_EQ(&zero.roundingMode(), &RoundingMode::FLOOR);
  EXPECT_EQ(&zero.angleUnit(), &AngleUnit::GRAD);
  EXPECT_EQ(&zero.fpMode(), &FPMode::MATHIC);
  EXPECT_TRUE(zero.useIntegerFractions());
  EXPECT_TRUE(zero.allowComplexResults());
}

TEST(MathContext, ClassDefaultsAreTakenForNegativeTolerances) {
  double saved = MathContext::defaultAbsoluteError();
  MathContext::setDefaultAbsoluteError(1e-10);
  MathContext ctx(nullptr, nullptr, -1);
  // The default is shared by all contexts, so it is restored before the check, or other tests
  // would see 1e-10. This order also shows that ctx took its value on construction.
  MathContext::setDefaultAbsoluteError(saved);
  EXPECT_EQ(ctx.absoluteError(), 1e-10);
}

class MathContextVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.setVariable("M", 5.0);
    ctx.setVariable("x", ComplexNumber(1, 2));
    ctx.setVariable("Ans", 7.0);
    // M is listed twice on purpose, and x stays unprotected.
    ctx.protectVariables({"M", "Ans", "M"});
  }
  MathContext ctx;
};

TEST_F(MathContextVariables, ProtectionListsEachNameOnce) {
  EXPECT_EQ(ctx.protectedVariables(), (std::vector<std::string>{"M", "Ans"}));
  ctx.unprotectVariables({"M"});
  EXPECT_FALSE(ctx.isProtectedVariable("M"));
  EXPECT_TRUE(ctx.isProtectedVariable("Ans"));
  const std::vector<std::string> more{"x", "Ans", "x"};
  ctx.protectVariables(more);
  // Ans keeps its earlier place although it is listed again, and x is appended once.
  EXPECT_EQ(ctx.protectedVariables(), (std::vector<std::string>{"Ans", "x"}));
  ctx.unprotectVariables(more);
  EXPECT_TRUE(ctx.protectedVariables().empty());
}

TEST_F(MathContextVariables, ClearSetsUnprotectedToZero) {
  ctx.clearAllVariables();
  // Clearing keeps the name defined, and the former complex value becomes a real 0.
  EXPECT_EQ(ctx.getVariable("x"), MathValue(0.0));
  EXPECT_EQ(ctx.getVariable("M"), MathValue(5.0));
}

TEST_F(MathContextVariables, UnsetAllRemovesUnprotectedAndUnsetRemovesEvenProtected) {
  ctx.unsetAllVariables();
  EXPECT_FALSE(ctx.hasVariable("x"));
  EXPECT_TRUE(ctx.hasVariable("M"));
  // Removal by name ignores protection, unlike the bulk removal above. The missing value is then
  // nullopt, not 0.
  ctx.unsetVariable("M");
  EXPECT_FALSE(ctx.hasVariable("M"));
  EXPECT_EQ(ctx.getVariable("M"), std::nullopt);
  EXPECT_EQ(ctx.varNames(), (std::vector<std::string>{"Ans"}));
}

TEST_F(MathContextVariables, ProtectionDoesNotPreventReplacing) {
  // Even the kind of value may change, here from a double to a fraction.
  ctx.setVariable("M", Fraction(1, 3));
  EXPECT_EQ(ctx.getVariable("M"), MathValue(Fraction(1, 3)));
}

TEST(MathContext, ConstantsAreWriteOnce) {
  MathContext ctx;
  ctx.setConstant("pi", 3.0);
  try {
    ctx.setConstant("pi", 4.0);
    FAIL() << "expected an error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Constant \"pi\" already exists.");
  }
  // The refused second call must leave the first value in place.
  EXPECT_EQ(ctx.getConstant("pi"), MathValue(3.0));
  EXPECT_EQ(ctx.getConstant("e"), std::nullopt);
  EXPECT_EQ(ctx.constNames(), (std::vector<std::string>{"pi"}));
}

TEST(MathContext, DebugText) {
  MathContext ctx;
  ctx.setVariable("x", 2.0);
  ctx.setConstant("i", ComplexNumber(0, 1));
  EXPECT_EQ(ctx.toString(),
            "[MathContext roundingMode=HALF_AWAY_FROM_ZERO angleUnit=DEGREE relativeError=1e-14 "
            "absoluteError=2.2e-322 variables={\"x\": 2} constants={\"i\": i}]");
}

}  // namespace
}  // namespace abacor
