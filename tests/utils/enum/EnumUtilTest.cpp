/*
 * Checks the enum classes through their ordinals and names, then the lookups of EnumUtil, which
 * need a class to be registered first. The error cases use local enum types without values, so the
 * real classes stay untouched.
 */
#include "utils/enum/EnumUtil.h"

#include <gtest/gtest.h>

#include "math/AngleUnit.h"
#include "math/FPMode.h"
#include "math/RoundingMode.h"

namespace abacor {
namespace {

TEST(EnumUtil, DeclaredOrdinalsStayAndOthersFollowNameOrder) {
  EXPECT_EQ(AngleUnit::DEGREE.ordinal(), 0);
  EXPECT_EQ(AngleUnit::RADIAN.ordinal(), 1);
  EXPECT_EQ(AngleUnit::GRAD.ordinal(), 2);
  EXPECT_EQ(RoundingMode::AWAY_FROM_ZERO.ordinal(), 0);
  EXPECT_EQ(RoundingMode::HALF_AWAY_FROM_ZERO.ordinal(), 3);
  EXPECT_EQ(RoundingMode::UNNECESSARY.ordinal(), 11);
  EXPECT_EQ(FPMode::MATHIC.valueOf(), 1);
  EXPECT_EQ(AngleUnit::GRAD.toString(), "GRAD");
  EXPECT_EQ(AngleUnit::GRAD.toJSON("x"), "GRAD");
}

TEST(EnumUtil, LookupsByNameAndOrdinal) {
  EnumUtil::registerClass(AngleUnit::TYPE);
  EnumUtil::registerClass(AngleUnit::TYPE);  // a second call does nothing
  EnumUtil::registerClass(FPMode::TYPE);
  EXPECT_EQ(EnumUtil::getValueByName<AngleUnit>("RADIAN"), &AngleUnit::RADIAN);
  EXPECT_EQ(EnumUtil::getValueByName<AngleUnit>("degree"), nullptr);
  EXPECT_EQ(EnumUtil::getValueByOrdinal<AngleUnit>(2), &AngleUnit::GRAD);
  EXPECT_EQ(EnumUtil::getValueByOrdinal<AngleUnit>(3), nullptr);
  // Three values of AngleUnit and two of FPMode are merged by ordinal rather than appended class
  // by class, so GRAD with ordinal 2 comes last.
  auto values = EnumUtil::getValues({&AngleUnit::TYPE, &FPMode::TYPE});
  ASSERT_EQ(values.size(), 5u);
  EXPECT_EQ(values[0]->ordinal(), 0);
  EXPECT_EQ(values[4], &AngleUnit::GRAD);
}

// EMPTY refers to EMPTY_LOCK, so a Probe built with OTHER_LOCK presents the wrong lock and its
// base constructor throws.
const EnumLock OTHER_LOCK{};
const EnumLock EMPTY_LOCK{};
std::span<const EnumBase* const> noValues() { return {}; }
const EnumType EMPTY{"Empty", &EMPTY_LOCK, &noValues};
const EnumType UNREGISTERED{"Unregistered", &EMPTY_LOCK, &noValues};

struct Probe : EnumBase {
  Probe(const EnumLock& lock) : EnumBase(lock, EMPTY, "P") {}
};

TEST(EnumUtil, Errors) {
  // FAIL() returns from the test, so a call that does not throw also skips the checks after it.
  try {
    EnumUtil::registerClass(EMPTY);
    FAIL();
  } catch (const EnumError& e) {
    EXPECT_STREQ(e.what(), "The class ([class Empty]) doesn't contain tagged enum values.");
  }
  try {
    EnumUtil::getValueByName(UNREGISTERED, "X");
    FAIL();
  } catch (const EnumError& e) {
    EXPECT_STREQ(e.what(), "The class ([class Unregistered]) is not a registered enum class.");
  }
  try {
    Probe p(OTHER_LOCK);
    FAIL();
  } catch (const EnumError& e) {
    EXPECT_STREQ(e.what(), "Illegal enum constructor access.");
  }
  EXPECT_THROW(EnumUtil::getValues(std::vector<const EnumType*>{nullptr}), ArgumentError);
}

}  // namespace
}  // namespace abacor
