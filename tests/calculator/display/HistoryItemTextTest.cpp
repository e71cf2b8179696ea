// A history row's texts: the formula's cells with their syntax styles, the result in the
// display's current format (exponent raised), the error message, and what "Copy result" takes.
#include <gtest/gtest.h>

#include <string>

#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/display/HistoryItemText.h"
#include "calculator/support/KeypadDriver.h"

namespace abacor {
namespace {

class HistoryItemTextTest : public ::testing::Test {
 protected:
  KeypadDriver app;
  CalculatorSession& s = app.session();

  HistoryItemText lastItem() {
    return HistoryItemText::of(app.model().getHistoryItemAt(app.model().numHistoryItems() - 1),
                               app.viewModel().resultDisplayNumberFormatter());
  }
};

TEST_F(HistoryItemTextTest, ARowShowsTheResultAsTheDisplayDoesAndCopiesWhatPastesBack) {
  struct Row {
    const char* line;
    const char* formula;
    const char* result;
    const char* copied;
    bool isError;
  } rows[] = {
      {"2+3", "2+3", "5", "5", false},
      {"<F7>1/3", "1÷3", "3.333333×10⁻⁰¹", "3.333333e-01", false},
      {"<F5>2^70", "2^70", "1.18059162072×10⁺²¹", "1.18059162072e+21", false},
      {"(1+i)^2-3", "(1+i)^2−3", "-3+2i", "-3+2i", false},
      {"1/0", "1÷0", "Division by zero.", "", true},
      {"max(1", "max(1", "Not enough arguments for function \"max\" (1, expected 2..*).", "", true},
  };
  for (const Row& row : rows) {
    s.keypadController().clearAC();
    s.typeText(row.line);
    const HistoryItemText text = lastItem();
    EXPECT_EQ(text.formulaText(), row.formula) << row.line;
    EXPECT_EQ(text.result, row.result) << row.line;
    EXPECT_EQ(text.copiedResult, row.copied) << row.line;
    EXPECT_EQ(text.isError, row.isError) << row.line;
  }
}

TEST_F(HistoryItemTextTest, CellsKeepTheirSyntaxStylesAndTheResultFollowsTheFormat) {
  s.typeText("2pi<Ctrl+S>");
  HistoryItemText text = lastItem();
  ASSERT_EQ(text.cells.size(), 3u);
  EXPECT_STREQ(text.cells[0].styleName, FormulaTokenCellText::SYNTAX_STYLE_NAME_NUMBER);
  EXPECT_EQ(text.cells[1].text, "π");
  EXPECT_STREQ(text.cells[1].styleName, FormulaTokenCellText::SYNTAX_STYLE_NAME_CONSTANT);
  EXPECT_EQ(text.cells[2].text, "→M");
  EXPECT_EQ(text.result, "6.28318530718");
  // The same item in another format: the row is the item, the format is the display's now.
  s.typeText("<F7>");
  EXPECT_EQ(lastItem().result, "6.283185×10⁺⁰⁰");
  // Without a formatter (no view yet) the formula still shows, the value does not.
  text = HistoryItemText::of(app.model().getHistoryItemAt(0), nullptr);
  EXPECT_EQ(text.formulaText(), "2π→M");
  EXPECT_EQ(text.result, "");
  EXPECT_EQ(HistoryItemText::superscript("-01"), "⁻⁰¹");
}

}  // namespace
}  // namespace abacor
