/*
 * Checks the texts of the display without opening a window: shortened error messages, the result
 * split into digits and exponent, and the two status bar labels. Most cases are tables of input
 * and expected text, because the rules lie in exact characters and blanks. ResultDisplayText and
 * StatusBarText are also tested through a ViewModel, where the stored result, the formatter and
 * the display state together decide what appears. The result formats are shared objects, so tests
 * that change their digits need the reset in the fixture.
 */
#include <gtest/gtest.h>

#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "calculator/display/ErrorMessageShaper.h"
#include "calculator/display/ResultDisplayText.h"
#include "calculator/display/StatusBarText.h"
#include "math/AngleUnit.h"
#include "math/expression/MathExpression.h"
#include "math/supportClasses/ResultFormatters.h"

namespace abacor {
namespace {

TEST(ErrorMessageShaperTest, DropsSidesNamesAndTheFinalStop) {
  struct Row {
    const char* message;
    const char* shaped;
  };
  // The shaping removes words and keeps the rest: from "Too few arguments for function \"max\" (1
  // < 2)." go the function part and the final stop, while the counts in parentheses stay.
  const Row rows[] = {
      {"Mismatched right parenthesis.", "Mismatched parenthesis"},
      {"Unexpected left parenthesis.", "Unexpected parenthesis"},
      {"Too few arguments for function \"max\" (1 < 2).", "Too few arguments (1 < 2)"},
      {"Not enough operands for operator \"+\" (1 < 2).", "Not enough operands (1 < 2)"},
      {"Missing target for assignment operator \"→\".", "Missing assignment target"},
      {"Missing source for assignment operator \"=\".", "Missing assignment source"},
      {"Function \"max\" requires parentheses.", "Function requires parentheses"},
      {"Division by zero.", "Division by zero"},
      // Nothing to shape: unchanged.
      {"Overflow", "Overflow"},
      {"", ""},
      // Only the first occurrence of each step, and only a full stop at the very end.
      {"Mismatched right and Mismatched left.", "Mismatched and Mismatched left"},
      {"1.5 is not an integer", "1.5 is not an integer"},
      // A name without its closing quote is no name; a step that fails at one place is tried at
      // the next.
      {"Function \"max requires parentheses", "Function \"max requires parentheses"},
      {"for function \"a\"b for function \"c\" d", "for function \"a\"b d"},
  };
  for (const Row& row : rows) EXPECT_EQ(ErrorMessageShaper::shape(row.message), row.shaped) << row.message;
}

TEST(ResultDisplayTextTest, SplitsDigitsFromTheExponentPart) {
  struct Row {
    const char* text;
    const char* digits;
    const char* exponent;  // nullptr: hidden
  };
  // The exponent keeps its sign and leading zeros as written, and only the "e" is dropped:
  // "1.25e+05" gives "1.25" and "+05". A text that fits the form only in part is not cut at all.
  const Row rows[] = {
      {"1.25e+05", "1.25", "+05"},
      {"-3e-12", "-3", "-12"},
      {"7e5", "7", "5"},
      {"-0.001", "-0.001", nullptr},
      {"42", "42", nullptr},
      {"0.", "0.", nullptr},
      // Not of the two-part form: shown whole, no exponent.
      {"1 234", "1 234", nullptr},
      {"1e", "1e", nullptr},
      {"1e+", "1e+", nullptr},
      {"1e+05x", "1e+05x", nullptr},
  };
  for (const Row& row : rows) {
    ResultDisplayText t = ResultDisplayText::split(row.text);
    EXPECT_EQ(t.digits, row.digits) << row.text;
    EXPECT_EQ(t.exponent.has_value(), row.exponent != nullptr) << row.text;
    // The check above does not stop the test when it fails, so both sides are tested here before
    // the optional is read.
    if (row.exponent && t.exponent) {
      EXPECT_EQ(*t.exponent, row.exponent) << row.text;
    }
  }
  // Blank is one space and not an empty text, so callers that look for a blank display must
  // compare with " ".
  EXPECT_EQ(ResultDisplayText::blank().digits, " ");
  EXPECT_FALSE(ResultDisplayText::blank().exponent);
}

// setDigits changes format objects shared by the whole program. The reset runs after each test,
// also after a failed one, so changed digits don't reach the next.
class StatusBarTextTest : public ::testing::Test {
 protected:
  void TearDown() override { ResultDisplayFormat::resetDigits(); }
};

// The label is built from fields of fixed width: 3 characters for the memory sign, 5 each for Inv,
// Hyp and the angle unit, then the format. A mode that is off leaves its blanks, so the parts to
// the right don't move.
TEST_F(StatusBarTextTest, FieldsKeepTheirWidth) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(StatusBarText::leftLabel(0, false, false, &AngleUnit::DEGREE, &ResultDisplayFormat::NORMAL_1),
            "             Deg  Nor:3 ");
  // NaN counts as an empty memory just like 0, so no "M" appears. The tiny 1e-300 further down
  // does show it, as there is no tolerance around zero.
  EXPECT_EQ(StatusBarText::leftLabel(nan, false, false, &AngleUnit::DEGREE, &ResultDisplayFormat::NORMAL_1),
            "             Deg  Nor:3 ");
  // Inverse on, hyperbolic off: seven blanks between "Inv" and the unit.
  EXPECT_EQ(StatusBarText::leftLabel(-2.5, true, false, &AngleUnit::RADIAN, &ResultDisplayFormat::SCIENTIFIC),
            "M  Inv       Rad  Sci:7 ");
  EXPECT_EQ(StatusBarText::leftLabel(1e-300, true, true, &AngleUnit::GRAD, &ResultDisplayFormat::ENGINEERING),
            "M  Inv  Hyp  Gra  Eng:4 ");
  // Without a unit and a format, 13 blanks remain for the memory sign and the two modes, plus the
  // 2 that follow the unit.
  EXPECT_EQ(StatusBarText::leftLabel(0, false, false, nullptr, nullptr), std::string(15, ' '));
}

TEST_F(StatusBarTextTest, FormatFieldDigits) {
  EXPECT_EQ(StatusBarText::formatField(&ResultDisplayFormat::FIXED), "Fix:3 ");
  ResultDisplayFormat::FIXED.setDigits(11);
  // The digits are padded to two characters, which is why "Fix:3 " ends in a blank and "Fix:11"
  // does not. A third digit is not cut off, so "Sci:123" makes the field one character wider.
  EXPECT_EQ(StatusBarText::formatField(&ResultDisplayFormat::FIXED), "Fix:11");
  ResultDisplayFormat::SCIENTIFIC.setDigits(123);
  EXPECT_EQ(StatusBarText::formatField(&ResultDisplayFormat::SCIENTIFIC), "Sci:123");
  // Setting 4 digits still gives "Nor:11", the same text that this format has in the next test,
  // where no digits are set.
  ResultDisplayFormat::NORMAL_2.setDigits(4);
  EXPECT_EQ(StatusBarText::formatField(&ResultDisplayFormat::NORMAL_2), "Nor:11");
  ResultDisplayFormat::NORMAL_2.setDigits(0);
}

TEST_F(StatusBarTextTest, ReadsTheViewModel) {
  ViewModel viewModel;
  // The indices start at 0 and the label counts from 1, so index 0 with maximum 0 reads "1/1".
  EXPECT_EQ(StatusBarText::rightLabel(viewModel), "1/1");
  // The maximum goes first, because an index of 3 would be refused while the maximum is still 0.
  viewModel.setMaxHistoryIndex(3);
  viewModel.setHistoryIndex(3);
  EXPECT_EQ(StatusBarText::rightLabel(viewModel), "4/4");
  viewModel.setHistoryIndex(2);
  EXPECT_EQ(StatusBarText::rightLabel(viewModel), "3/4");
  viewModel.setHyperbolicTrigMode(true);
  viewModel.setResultDisplayFormat(&ResultDisplayFormat::NORMAL_2);
  EXPECT_EQ(StatusBarText::leftLabel(1, &AngleUnit::DEGREE, viewModel), "M       Hyp  Deg  Nor:11");
}

}  // namespace
}  // namespace abacor

namespace abacor {
namespace {

// Each part by the format's formatter, in one text without the exponent field.
TEST(ResultDisplayTextTest, AComplexValueIsOneText) {
  // The rows keep references to the formatters handed out here, so this object has to outlive
  // them.
  ResultFormatters formatters;
  const double inf = std::numeric_limits<double>::infinity();
  // A part that is zero is left out, and an imaginary 1 or -1 is written as "i" or "-i". That
  // depends on the formatted text: with two fixed digits the 1 stays, as in "1.00+1.00i". If the
  // imaginary part is 0, the value is shown like a real one, and 120000 gets its separate exponent
  // "+05". One infinite part blanks the whole text.
  struct Row {
    ComplexNumber value;
    NumberFormatter& formatter;
    const char* digits;
    const char* exponent;
  } rows[] = {
      {{3, 2}, formatters.normal1(3), "3+2i", nullptr},
      {{-1.5, -0.25}, formatters.normal1(3), "-1.5-0.25i", nullptr},
      {{0, 2}, formatters.normal1(3), "2i", nullptr},
      {{0, 1}, formatters.normal1(3), "i", nullptr},
      {{0, -1}, formatters.normal1(3), "-i", nullptr},
      {{2, 1}, formatters.normal1(3), "2+i", nullptr},
      {{-1, 0}, formatters.normal1(3), "-1", nullptr},
      {{120000, 3}, formatters.scientific(2), "1.2e+05+3.0e+00i", nullptr},
      {{120000, 0}, formatters.scientific(2), "1.2", "+05"},
      {{1, 1}, formatters.fixed(2), "1.00+1.00i", nullptr},
      {{inf, 1}, formatters.normal1(3), " ", nullptr},
  };
  for (Row& row : rows) {
    const ResultDisplayText t = ResultDisplayText::complex(row.value, row.formatter);
    EXPECT_EQ(t.digits, row.digits) << row.digits;
    // The word "none" stands for a hidden exponent on both sides, so a missing one and an empty
    // one are told apart.
    EXPECT_EQ(t.exponent.value_or("none"), row.exponent ? row.exponent : "none") << row.digits;
  }
}

TEST(ResultDisplayTextTest, ShowsTheViewModelsResult) {
  ResultFormatters formatters;
  ViewModel viewModel;
  // The value stays in the view model after the call, so later steps can change the state or the
  // formatter and read the same result again.
  auto show = [&](MathValue value) {
    viewModel.setResult(std::make_shared<MathExpression>(MathExpression::fromValue(value)));
    return ResultDisplayText::of(viewModel);
  };
  // No formatter yet: nothing can be shown.
  EXPECT_EQ(show(2.0).digits, " ");
  // Scientific with three digits turns 125000 into "1.25e+05", which the display then splits at
  // the "e".
  viewModel.setResultDisplayNumberFormatter(&formatters.scientific(3));
  viewModel.setDisplayState(&DisplayState::RESULT);
  ResultDisplayText t = show(125000.0);
  EXPECT_EQ(t.digits, "1.25");
  EXPECT_EQ(t.exponent.value_or("none"), "+05");
  viewModel.setResultDisplayNumberFormatter(&formatters.normal1(3));
  t = show(Fraction(1, 4));
  EXPECT_EQ(t.digits, "0.25");
  EXPECT_FALSE(t.exponent);
  EXPECT_EQ(show(ComplexNumber(1, 2)).digits, "1+2i");
  EXPECT_EQ(show(std::numeric_limits<double>::infinity()).digits, " ");
  EXPECT_EQ(show(std::numeric_limits<double>::quiet_NaN()).digits, " ");
  EXPECT_EQ(show(true).digits, "1");
  // The error state shows nothing, whatever the value.
  show(3.0);
  // The 3 is still stored and the formatter still set, so the blank comes from the state alone.
  viewModel.setDisplayState(&DisplayState::ERROR);
  EXPECT_EQ(ResultDisplayText::of(viewModel).digits, " ");
  // A cleared calculator shows its null result.
  viewModel.setDisplayState(&DisplayState::INPUT);
  // Both steps are needed: a result still stored would hide the null result, and without a null
  // result there would be no 0 to show.
  viewModel.setResult(nullptr);
  viewModel.setNullResult(std::make_shared<MathExpression>(MathExpression::fromValue(0.0)));
  EXPECT_EQ(ResultDisplayText::of(viewModel).digits, "0");
}

}  // namespace
}  // namespace abacor
