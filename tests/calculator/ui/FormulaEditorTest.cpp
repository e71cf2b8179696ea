#include <QSignalSpy>

#include "calculator/ui/CalculatorViewTest.h"
#include "math/expression/MathExpression.h"

namespace abacor::test {
namespace {

class FormulaEditorTest : public CalculatorViewTest {
 protected:
  int c() { return row().characterWidth(); }
  int caretX() { return editor().caret()->x() + static_cast<int>(editor().horizontalScrollPosition()); }
  int cellX(int index) { return row().getTokenBounds(index)->x(); }
  // A drag by dx pixels over the editor, in steps, without a pause before the release.
  void drag(int dx) {
    QWidget* target = &editor();
    const QPoint start(target->width() / 2, target->height() / 2);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, start);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) QTest::mouseMove(target, start + QPoint(dx * i / steps, 0), 5);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
  }
};

TEST_F(FormulaEditorTest, TheViewHoldsWholeColumnsWithTheOddPixelOnTheRight) {
  open();
  ASSERT_GT(c(), 0);
  window->resize(10 * c() + 7 + 16, 720);  // the window's paddings are 8 px
  settle();
  EXPECT_EQ(editor().width(), 10 * c() + 7);
  EXPECT_EQ(editor().paddingLeft(), 3);
  EXPECT_EQ(editor().paddingRight(), 4);
}

TEST_F(FormulaEditorTest, AnEmptyFormulaShowsTheBlankCellWithTheCaretAtTheLeftEdge) {
  open();
  EXPECT_EQ(row().tokenCount(), 0u);
  EXPECT_EQ(shownFormula(), " ");
  EXPECT_EQ(caretX(), 0);
  EXPECT_TRUE(editor().caret()->isVisible());
}

TEST_F(FormulaEditorTest, TheCaretFollowsTheCaretIndexOnCellEdges) {
  open();
  type("12+s");
  EXPECT_EQ(shownFormula(), "12+sin  ");
  EXPECT_EQ(caretX(), cellX(4));
  key(Qt::Key_Left);
  EXPECT_EQ(caretX(), cellX(3));
  key(Qt::Key_Home);
  EXPECT_EQ(caretX(), 0);
}

// Insert and replace mode only swap the caret's style name (and so its text).
TEST_F(FormulaEditorTest, InsertModeChangesTheCaretsLookNotItsPlace) {
  open();
  type("123");
  key(Qt::Key_Left);
  Caret* caret = editor().caret();
  const int x = caret->x();
  EXPECT_TRUE(caret->hasStyleName(Caret::STYLE_NAME_INSERT));
  EXPECT_EQ(caret->text(), "▏");
  key(Qt::Key_Insert);
  EXPECT_FALSE(vm().insertMode());
  EXPECT_TRUE(caret->hasStyleName(Caret::STYLE_NAME_REPLACE));
  EXPECT_FALSE(caret->hasStyleName(Caret::STYLE_NAME_INSERT));
  EXPECT_EQ(caret->text(), "_");
  EXPECT_EQ(caret->x(), x);
}

TEST_F(FormulaEditorTest, TheCaretIsSolidAfterAMoveThenBlinksUnlessTheRateIsZero) {
  open();
  Caret* caret = editor().caret();
  EXPECT_EQ(caret->blinkRate(), 500);
  caret->setBlinkRate(20);
  EXPECT_TRUE(caret->isOpaque());
  EXPECT_TRUE(caret->isBlinking());
  QTRY_VERIFY_WITH_TIMEOUT(!caret->isOpaque(), 1000);
  type("1");
  EXPECT_TRUE(caret->isOpaque());
  caret->setBlinkRate(0);
  EXPECT_FALSE(caret->isBlinking());
  QTest::qWait(60);
  EXPECT_TRUE(caret->isOpaque());
  key(Qt::Key_Return);
  EXPECT_TRUE(caret->isHidden());
  EXPECT_FALSE(caret->isBlinking());
}

// A tap on the editor beside the row moves the caret to the end; with a result shown it
// returns to editing that formula.
TEST_F(FormulaEditorTest, ATapRightOfTheRowMovesTheCaretToTheEndAndLeavesTheResult) {
  open();
  type("2+3");
  key(Qt::Key_Home);
  const QPoint beside(editor().width() - 4, editor().height() / 2);
  kit::test::tap(&editor(), beside);
  settle();
  EXPECT_EQ(vm().caretIndex(), 3);

  key(Qt::Key_Return);
  ASSERT_EQ(vm().displayState(), &DisplayState::RESULT);
  EXPECT_TRUE(editor().caret()->isHidden());
  kit::test::tap(&editor(), beside);
  settle();
  EXPECT_EQ(vm().displayState(), &DisplayState::INPUT);
  EXPECT_EQ(vm().caretIndex(), 3);
  EXPECT_FALSE(editor().caret()->isHidden());
}

TEST_F(FormulaEditorTest, ATapOnACellMovesTheCaretThroughTheDisplayController) {
  open();
  type("x7,8)");  // max ( 7 , 8 )
  ASSERT_EQ(shownFormula(), "max(7,8) ");
  kit::test::tap(&row(), cellPoint(0, 3 - 1.0 / c()));  // never after "max" …
  settle();
  EXPECT_EQ(vm().caretIndex(), 0);
  kit::test::tap(&row(), cellPoint(1, 0.1));  // … and before "(" means after it
  settle();
  EXPECT_EQ(vm().caretIndex(), 2);
}

// Keys and a tap in one batch of events, before any frame: the tap lands where the old
// formula's cells were drawn, and reaches the caret as a place of the new formula.
TEST_F(FormulaEditorTest, ATapInTheSameBatchAsTheKeysReadsTheNewFormula) {
  open();
  type("1+2+3+4+5+6+7+8+9");
  const QPoint oldCell = cellPoint(12);
  QTest::keyClick(keypad, Qt::Key_Return);
  QTest::keyClick(keypad, Qt::Key_1);
  kit::test::tap(&row(), oldCell);
  settle();
  EXPECT_EQ(vm().displayState(), &DisplayState::INPUT);
  EXPECT_EQ(shownFormula(), "1 ");
  EXPECT_EQ(vm().caretIndex(), 1);  // right of the last cell: the end
  EXPECT_EQ(caretX(), cellX(1));
}

// The row redoes only the cells near an edit or a flag change; after every kind of edit it
// must show what a fresh row shows for the same tokens: texts, syntax styles and places.
TEST_F(FormulaEditorTest, EditsAnywhereLeaveTheRowAsAFreshRowShowsIt) {
  open();
  FormulaRenderer fresh;
  fresh.setStyleProviders(&styles);
  auto expectSameRow = [&](const std::string& step) {
    fresh.setData(&session->model().tokens());
    fresh.layoutCells();
    ASSERT_EQ(row().tokenCount(), fresh.tokenCount()) << step;
    for (std::size_t i = 0; i <= fresh.tokenCount(); ++i) {
      const auto index = static_cast<std::int32_t>(i);
      const FormulaRenderer::Cell& want = *fresh.cellAt(index);
      const FormulaRenderer::Cell& got = *row().cellAt(index);
      EXPECT_EQ(got.look->text, want.look->text) << step << ", cell " << i;
      EXPECT_EQ(got.look->styleName, want.look->styleName) << step << ", cell " << i;
      EXPECT_EQ(got.x, want.x) << step << ", cell " << i;
      EXPECT_EQ(got.width, want.width) << step << ", cell " << i;
    }
    EXPECT_EQ(row().preferredSize(), fresh.preferredSize()) << step;
  };
  struct Step {
    const char* keys;  // typed, or one of the named keys below
    Qt::Key key;
  } steps[] = {
      {"(1+2)*(3-4)", Qt::Key_unknown},                            // the caret after ")": a matching pair
      {nullptr, Qt::Key_Home},                                     // the pair goes; the caret before "("
      {nullptr, Qt::Key_Right},         {"sin", Qt::Key_unknown},  // a wide cell in the middle moves the rest
      {nullptr, Qt::Key_Backspace},     {"-", Qt::Key_unknown},    // a sign after "(": its neighbour's flags
      {nullptr, Qt::Key_Right},         {nullptr, Qt::Key_Right},
      {nullptr, Qt::Key_Delete},                                 // a removal in the middle
      {nullptr, Qt::Key_Insert},        {"9", Qt::Key_unknown},  // a replacement: same length, the rest stays
      {nullptr, Qt::Key_Insert},        {nullptr, Qt::Key_End},
      {nullptr, Qt::Key_Backspace},  // the last ")" goes: a lone "(" mismatched
      {"))", Qt::Key_unknown},          {"+2-3", Qt::Key_unknown},
      {nullptr, Qt::Key_Left},          {nullptr, Qt::Key_Left},
      {"*", Qt::Key_unknown},        // "2×−3": the "−" after the new token becomes a sign
      {nullptr, Qt::Key_Backspace},  // and a subtraction again
      {nullptr, Qt::Key_End},           {"*sin", Qt::Key_unknown},
      {"(", Qt::Key_unknown},  // the function before the new "(" takes it as its parenthesis
  };
  for (const Step& step : steps) {
    if (step.keys != nullptr)
      type(step.keys);
    else
      key(step.key);
    expectSameRow(step.keys != nullptr ? step.keys : "key " + std::to_string(step.key));
  }
}

class LongFormulaTest : public FormulaEditorTest {
 protected:
  void SetUp() override {
    FormulaEditorTest::SetUp();
    open(300, 600);
    for (int i = 0; i < 6; ++i) type("123456789+");
    type("1");
  }
};

TEST_F(LongFormulaTest, TheCaretStaysInViewOnWholeColumns) {
  const double s = editor().horizontalScrollPosition();
  EXPECT_GT(s, 0);
  EXPECT_EQ(static_cast<int>(s) % c(), 0);
  EXPECT_EQ(s, editor().maxHorizontalScrollPosition());
  key(Qt::Key_Home);
  EXPECT_EQ(editor().horizontalScrollPosition(), 0);
}

TEST_F(LongFormulaTest, AThrowEndsOnAWholeColumn) {
  key(Qt::Key_Home);
  const double middle = 10 * c();
  for (int dx : {-c() * 5 - c() / 2, -37, 23, 5 * c() + 3}) {
    editor().setHorizontalScrollPosition(middle);
    drag(dx);
    QTRY_VERIFY(!editor().isScrolling());
    const double s = editor().horizontalScrollPosition();
    EXPECT_NE(s, middle) << dx;
    EXPECT_EQ(static_cast<int>(s) % c(), 0) << dx << ": " << s;
    EXPECT_EQ(s, static_cast<int>(s));
  }
  EXPECT_EQ(vm().caretIndex(), 0);  // a drag is no tap
}

// A drag that begins on a cell goes to the cell first, then to the editor once it passes the
// threshold: the line scrolls and the caret stays.
TEST_F(LongFormulaTest, ADragThatBeginsOnACellScrollsTheLine) {
  key(Qt::Key_Home);
  editor().setHorizontalScrollPosition(10 * c());
  const QPoint start = cellPoint(row().cellIndexAt(15 * c()));
  QTest::mousePress(&row(), Qt::LeftButton, Qt::NoModifier, start);
  for (int i = 1; i <= 8; ++i) QTest::mouseMove(&row(), start + QPoint(-8 * i, 0), 5);
  QTest::mouseRelease(&row(), Qt::LeftButton, Qt::NoModifier, start + QPoint(-64, 0));
  QTRY_VERIFY(!editor().isScrolling());
  settle();
  EXPECT_GT(editor().horizontalScrollPosition(), 10 * c() + 40);
  EXPECT_EQ(static_cast<int>(editor().horizontalScrollPosition()) % c(), 0);
  EXPECT_EQ(vm().caretIndex(), 0);
}

TEST_F(LongFormulaTest, TheWheelScrollsHorizontally) {
  key(Qt::Key_Home);
  QWheelEvent wheel(QPointF(10, 10), editor().mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&editor(), &wheel);
  EXPECT_EQ(editor().horizontalScrollPosition(), 3 * c());
}

// A touchpad or a fine-resolution wheel sends an eighth of a notch at a time: eight of them
// scroll as one notch does, on whole columns, and back again.
TEST_F(LongFormulaTest, FineWheelStepsAddUpToWholeColumns) {
  key(Qt::Key_Home);
  auto wheel = [&](int dy) {
    QWheelEvent e(QPointF(10, 10), editor().mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, dy),
                  Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
    QApplication::sendEvent(&editor(), &e);
  };
  for (int i = 0; i < 8; ++i) {
    wheel(-15);
    EXPECT_EQ(static_cast<int>(editor().horizontalScrollPosition()) % c(), 0) << i;
  }
  EXPECT_EQ(editor().horizontalScrollPosition(), 3 * c());
  for (int i = 0; i < 8; ++i) wheel(15);
  EXPECT_EQ(editor().horizontalScrollPosition(), 0);
}

// A history formula is viewed with the caret hidden at index 0: the line scrolls back home.
TEST_F(LongFormulaTest, AHistoryFormulaScrollsBackToItsStart) {
  key(Qt::Key_Return);
  type("1");
  EXPECT_EQ(editor().horizontalScrollPosition(), 0);
  key(Qt::Key_Up);
  ASSERT_FALSE(vm().isEditable());
  EXPECT_EQ(vm().caretIndex(), 0);
  EXPECT_EQ(editor().horizontalScrollPosition(), 0);
  EXPECT_EQ(row().tokenCount(), 61u);
}

}  // namespace
}  // namespace abacor::test
