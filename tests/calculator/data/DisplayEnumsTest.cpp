#include <gtest/gtest.h>

#include "calculator/data/constants/CalcMode.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "utils/enum/EnumUtil.h"

namespace abacor {
namespace {

TEST(DisplayEnums, OrdinalsFollowTheNamesOrder) {
  struct Row {
    const EnumBase& value;
    int ordinal;
  };
  const Row rows[] = {
      {CalcMode::COMPUTE, 0},
      {CalcMode::REGRESSION, 1},
      {CalcMode::STANDARD_DEVIATION, 2},
      {DisplayState::ERROR, 0},
      {DisplayState::INPUT, 1},
      {DisplayState::RESULT, 2},
      {ResultDisplayFormat::ENGINEERING, 0},
      {ResultDisplayFormat::FIXED, 1},
      {ResultDisplayFormat::NORMAL_1, 2},
      {ResultDisplayFormat::NORMAL_2, 3},
      {ResultDisplayFormat::SCIENTIFIC, 4},
  };
  for (const Row& row : rows) EXPECT_EQ(row.value.ordinal(), row.ordinal) << row.value.name();
  EXPECT_EQ(EnumUtil::getValueByName<ResultDisplayFormat>("SCIENTIFIC"), &ResultDisplayFormat::SCIENTIFIC);
  EXPECT_EQ(EnumUtil::getValueByName<DisplayState>("RESULT"), &DisplayState::RESULT);
  EXPECT_EQ(&ResultDisplayFormat::defaultValue(), &ResultDisplayFormat::NORMAL_1);
  EXPECT_EQ(&CalcMode::defaultValue(), &CalcMode::COMPUTE);
}

TEST(DisplayEnums, DigitCountsAreSharedAndResetToTheClassDefaults) {
  EXPECT_EQ(ResultDisplayFormat::NORMAL_2.digits(), 0u);
  EnumUtil::registerClass(ResultDisplayFormat::TYPE);
  const ResultDisplayFormat* held = EnumUtil::getValueByName<ResultDisplayFormat>("FIXED");
  ResultDisplayFormat::FIXED.setDigits(9);
  EXPECT_EQ(held->digits(), 9u);
  ResultDisplayFormat::NORMAL_1.setDigits(0);
  ResultDisplayFormat::SCIENTIFIC.setDigits(12);
  ResultDisplayFormat::ENGINEERING.setDigits(1);
  ResultDisplayFormat::resetDigits();
  EXPECT_EQ(ResultDisplayFormat::NORMAL_1.digits(), 3u);
  EXPECT_EQ(ResultDisplayFormat::FIXED.digits(), 3u);
  EXPECT_EQ(ResultDisplayFormat::SCIENTIFIC.digits(), 7u);
  EXPECT_EQ(ResultDisplayFormat::ENGINEERING.digits(), 4u);
  ResultDisplayFormat::defaultDigitsFixed = 5;  // the defaults are variables too
  ResultDisplayFormat::resetDigits();
  EXPECT_EQ(ResultDisplayFormat::FIXED.digits(), 5u);
  ResultDisplayFormat::defaultDigitsFixed = 3;
  ResultDisplayFormat::resetDigits();
}

}  // namespace
}  // namespace abacor
