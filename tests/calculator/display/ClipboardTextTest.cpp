// Copy and paste texts: a copied result or formula pastes back as the same value or tokens,
// and an unreadable paste changes nothing.
#include <gtest/gtest.h>

#include "calculator/data/constants/ResultDisplayFormat.h"
#include "calculator/display/ClipboardText.h"
#include "calculator/support/KeypadDriver.h"
#include "calculator/support/SessionTokens.h"

namespace abacor {
namespace {

class ClipboardTextTest : public ::testing::Test {
 protected:
  KeypadDriver app;
  // Refers into app, so it must stay declared after it.
  CalculatorSession& s = app.session();

  // Clears first, so that a line does not continue the formula of the row before. The text is then
  // read from the view model, as a copy command would find it.
  std::string copiedResultOf(const std::string& line) {
    s.keypadController().clearAC();
    s.typeText(line);
    return ClipboardText::resultText(app.viewModel());
  }
};

TEST_F(ClipboardTextTest, ACopiedResultIsTheDigitsWithTheExponentAndPastesBackToTheSameDisplay) {
  // Keys in angle brackets choose the display format for the row, and the copied text follows it:
  // 12345 becomes 12.35e+03 with <F8>. In a complex row the text has both parts: (1+i)^2 is 2i, so
  // the line gives -3+2i. A line with no result to show copies as empty text.
  struct Row {
    const char* line;
    const char* copied;
  } rows[] = {
      {"2pi", "6.28318530718"},
      {"-1/8", "-0.125"},
      {"2^70", "1.18059162072e+21"},
      {"<F7>1/3", "3.333333e-01"},
      {"<F8>12345", "12.35e+03"},
      {"<F5>1/0", ""},
      {"sqrt(-1)", ""},
      {"(1+i)^2-3", "-3+2i"},
      {"<F7>120000+i/4", "1.200000e+05+2.500000e-01i"},
  };
  for (const Row& row : rows) {
    const std::string copied = copiedResultOf(row.line);
    EXPECT_EQ(copied, row.copied) << row.line;
    if (copied.empty()) continue;
    // Taken before the paste, which replaces what is displayed. Nothing is cleared in between, so
    // the pasted text also has to start a new formula instead of extending the old one.
    const ResultDisplayText shown = ResultDisplayText::of(app.viewModel());
    ASSERT_EQ(ClipboardText::paste(s.keypadController(), s.textReader(), copied), std::nullopt);
    s.keypadController().equals();
    s.settle();
    const ResultDisplayText again = ResultDisplayText::of(app.viewModel());
    // The display is compared and not the value, because the text is rounded: 6.28318530718 is not
    // exactly 2pi but shows the same digits.
    EXPECT_EQ(again.digits, shown.digits) << row.line;
    EXPECT_EQ(again.exponent, shown.exponent) << row.line;
  }
}

TEST_F(ClipboardTextTest, ACopiedFormulaPastesBackAsTheSameTokens) {
  s.typeText("sin(30)+max(1,2)\u00B2-5<Ctrl+S>");
  const std::string tokens = shownFormula(app.model());
  const std::string copied = ClipboardText::formulaText(app.model());
  // The copy uses the display's own signs, a true minus and an arrow for storing, where the typed
  // line had a hyphen and a shortcut. The reader must accept these too.
  EXPECT_EQ(copied, "sin(30)+max(1,2)²−5→M");
  s.keypadController().clearAC();
  ASSERT_EQ(ClipboardText::paste(s.keypadController(), s.textReader(), copied), std::nullopt);
  EXPECT_EQ(shownFormula(app.model()), tokens);
}

TEST_F(ClipboardTextTest, AnUnreadablePasteGivesTheReadersErrorAndChangesNothing) {
  press(s, "1 +");
  int tokensChanges = 0;
  // Added after the keys are pressed, so the counter sees the paste alone.
  app.model().addEventListener("tokensChange", [&](const Event&) { ++tokensChanges; });
  EXPECT_EQ(ClipboardText::paste(s.keypadController(), s.textReader(), "2+sine(30)"),
            (ClipboardText::PasteError{"Unknown name \"sine\" at column 3.", 3}));
  EXPECT_EQ(tokensChanges, 0);
  EXPECT_EQ(shownFormula(app.model()), "1 +");
  EXPECT_EQ(app.viewModel().caretIndex(), 2);
}

}  // namespace
// A text of more than 10,000 tokens would stall the window for minutes: it is refused with a
// clear message, and the formula stays as it was. The command line reads such lines still.
TEST_F(ClipboardTextTest, APasteOfMoreThanTenThousandTokensIsRefused) {
  press(s, "1 +");
  int tokensChanges = 0;
  app.model().addEventListener("tokensChange", [&](const Event&) { ++tokensChanges; });
  std::string longest, tooLong;
  // Each round adds two tokens, so this text has 10,000, exactly the limit, and one more digit
  // makes 10,001.
  for (int i = 0; i < 5000; ++i) longest += "1+";
  tooLong = longest + "1";
  EXPECT_EQ(ClipboardText::paste(s.keypadController(), s.textReader(), tooLong),
            (ClipboardText::PasteError{"The text is too long to paste: 10001 tokens, at most 10000.",
                                       std::nullopt}));
  EXPECT_EQ(tokensChanges, 0);
  EXPECT_EQ(shownFormula(app.model()), "1 +");
  EXPECT_EQ(ClipboardText::paste(s.keypadController(), s.textReader(), longest), std::nullopt);
  // The limit applies to the pasted text and not to the finished formula, which may hold 10,002
  // tokens with the two already there.
  EXPECT_EQ(app.model().numTokens(), 2 + 10000);
}

}  // namespace abacor
