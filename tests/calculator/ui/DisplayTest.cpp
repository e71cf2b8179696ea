/*
 * Drives a started calculator with keypad taps and Qt key events and reads the results back from
 * the labels inside the display. The fixture opens the window during set-up, so each test begins
 * with an empty formula. The input helpers of the base class run the delayed work and a validation
 * pass before they return, so texts and geometry can be checked right after a key.
 */
#include "calculator/ui/CalculatorViewTest.h"

namespace abacor::test {
namespace {

class DisplayTest : public CalculatorViewTest {
 protected:
  void SetUp() override {
    CalculatorViewTest::SetUp();
    // Has to follow the base set-up, which fills the styles that open() hands to the window.
    open();
  }
  StatusBar& bar() { return *display->statusBar(); }
  ResultDisplay& result() { return *display->resultDisplay(); }
  QString left() { return bar().leftLabel()->text(); }
  QString right() { return bar().rightLabel()->text(); }
};

TEST_F(DisplayTest, StacksStatusBarEditorAndResultInThisOrder) {
  ASSERT_EQ(display->items().size(), 3u);
  EXPECT_EQ(display->items()[0], display->statusBar());
  EXPECT_EQ(display->items()[1], display->formulaEditor());
  EXPECT_EQ(display->items()[2], display->resultDisplay());
  EXPECT_LT(bar().y(), editor().y());
  EXPECT_LT(editor().y(), result().y());
  EXPECT_EQ(bar().leftLabel()->styleNames(), QStringList{StatusBar::CHILD_STYLE_NAME_STATUS_BAR_LABEL});
  EXPECT_GT(bar().rightLabel()->x(), bar().leftLabel()->x() + bar().leftLabel()->width());
}

// Each indicator follows its own notification, whatever key or shortcut changed it.
TEST_F(DisplayTest, StatusBarTextsFollowEveryNotification) {
  // An indicator that is off leaves blanks of its own width: M, Inv and Hyp take 1, 3 and 3
  // columns with two blanks after each, so 13 blanks precede "Deg".
  EXPECT_EQ(left(), "             Deg  Nor:3 ");
  EXPECT_EQ(right(), "1/1");
  tapKey("toggleInverseTrigMode");
  EXPECT_EQ(left(), "   Inv       Deg  Nor:3 ");
  tapKey("toggleHyperbolicTrigMode");
  EXPECT_EQ(left(), "   Inv  Hyp  Deg  Nor:3 ");
  tapKey("aumCycle");
  tapKey("aumCycle");
  EXPECT_EQ(left(), "   Inv  Hyp  Gra  Nor:3 ");
  key(Qt::Key_F6);
  EXPECT_EQ(left(), "   Inv  Hyp  Gra  Fix:3 ");
  type("5");
  key(Qt::Key_S, Qt::ControlModifier);  // store in memory: 5→M is evaluated and shown
  EXPECT_EQ(left(), "M  Inv  Hyp  Gra  Fix:3 ");
  // The total grows to 2 with the evaluation, but the position moves on only when the next formula
  // is begun.
  EXPECT_EQ(right(), "1/2");
  type("1");  // a new formula after one evaluated
  EXPECT_EQ(right(), "2/2");
  key(Qt::Key_Up);
  EXPECT_EQ(right(), "1/2");
  key(Qt::Key_F9);  // angle unit and format back to their defaults
  EXPECT_EQ(left(), "M  Inv  Hyp  Deg  Nor:3 ");
  key(Qt::Key_F10);  // memory cleared
  EXPECT_EQ(left(), "   Inv  Hyp  Deg  Nor:3 ");
}

TEST_F(DisplayTest, AResultWithAnExponentShowsDigitsX10AndExponent) {
  EXPECT_EQ(result().digitsLabel()->text(), "0");
  EXPECT_TRUE(result().x10Label()->isHidden());
  key(Qt::Key_F7);  // Sci:7
  type("125000");
  key(Qt::Key_Return);
  // 125000 is 1.25 × 10^5: seven significant digits go to one label, the signed two-digit exponent
  // to another.
  EXPECT_EQ(result().digitsLabel()->text(), "1.250000");
  EXPECT_EQ(result().exponentLabel()->text(), "+05");
  EXPECT_FALSE(result().x10Label()->isHidden());
  EXPECT_FALSE(result().exponentLabel()->isHidden());
  EXPECT_EQ(result().x10Label()->text(), "x10");
  // The exponent stands higher than "x10", like a superscript, in the top right corner.
  EXPECT_LT(result().exponentLabel()->y(), result().x10Label()->y());
  // QRect::right() is x + width - 1, hence the -1 here and the +1 in the next check.
  EXPECT_EQ(result().exponentLabel()->geometry().right(), result().width() - 1);
  EXPECT_EQ(result().x10Label()->geometry().right() + 1, result().exponentLabel()->x());

  key(Qt::Key_F5);  // back to a normal format: no exponent part
  EXPECT_EQ(result().digitsLabel()->text(), "125000");
  EXPECT_TRUE(result().x10Label()->isHidden());
  EXPECT_TRUE(result().exponentLabel()->isHidden());
}

TEST_F(DisplayTest, AnErrorLeavesTheDigitsBlankAndAComplexResultShowsWhole) {
  type("2+)");
  key(Qt::Key_Return);
  ASSERT_EQ(vm().displayState(), &DisplayState::ERROR);
  EXPECT_EQ(result().digitsLabel()->text(), " ");
  EXPECT_TRUE(result().exponentLabel()->isHidden());
  key(Qt::Key_Escape);
  EXPECT_EQ(result().digitsLabel()->text(), "0");
  key(Qt::Key_J);  // i
  key(Qt::Key_Return);
  EXPECT_EQ(result().digitsLabel()->text(), "i");
  EXPECT_TRUE(result().exponentLabel()->isHidden());
  // Wider than the digits label: a smaller font, the whole text still inside the label.
  kit::Label* digits = result().digitsLabel();
  // Read before the long result arrives, because shrinking changes this label's own text format.
  const int themeSize = digits->textFormat().font.pixelSize();
  key(Qt::Key_F7);
  type("1/3+2j/7");
  key(Qt::Key_Return);
  // 26 characters, while the digits label leaves at most 14 columns free.
  EXPECT_EQ(digits->text(), "3.333333e-01+2.857143e-01i");
  EXPECT_LT(digits->textFormat().font.pixelSize(), themeSize);
  EXPECT_LE(digits->padding().left + digits->measureText(kit::UNSET).width(), digits->width() + 1.0);
  key(Qt::Key_Escape);
  EXPECT_EQ(digits->textFormat().font.pixelSize(), themeSize);
}

TEST_F(DisplayTest, TheDigitsLabelKeepsRoomForTwelveDigitsAndTwoMore) {
  const int c = result().characterWidth();
  ASSERT_GT(c, 0);
  kit::Label* digits = result().digitsLabel();
  // The left padding takes up whatever exceeds 14 columns: at 20 px a column, a 400 px label gets
  // 120, a 250 px one gets 0.
  EXPECT_EQ(digits->padding().left, std::max(0, digits->width() - 14 * c));
  EXPECT_GE(digits->width(), 2 * c);
}

}  // namespace
}  // namespace abacor::test
