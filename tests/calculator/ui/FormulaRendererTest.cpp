#include <QPaintEvent>
#include <QSignalSpy>

#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/math/tokens/FormulaTokenFactory.h"
#include "calculator/math/tokens/FormulaTokenList.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/ui/CalculatorViewTest.h"

namespace abacor::test {
namespace {

using CellText = FormulaTokenCellText;

class FormulaRendererTest : public kit::test::UiTest {
 protected:
  MathTokenCache& cache = MathTokenCache::instance();
  FormulaTokenList tokens;
  std::unique_ptr<kit::LayoutGroup> window;
  FormulaRenderer* row = nullptr;

  void SetUp() override {
    kit::test::UiTest::SetUp();
    installTestLook(styles);
    window = std::make_unique<kit::LayoutGroup>();
    window->setStyleProviders(&styles);
    row = new FormulaRenderer();
    window->addChild(row);
    kit::test::showSized(*window, 600, 80);
  }
  void add(const MathToken* token, std::uint32_t flags = 0) {
    tokens.add(std::make_unique<FormulaToken>(token, flags));
  }
  void show() {
    row->setData(&tokens);
    kit::validateNow();
  }
  int c() const { return row->characterWidth(); }
  QString text(int index) const { return row->cellAt(index)->look->text; }
  QString styleName(int index) const { return row->cellAt(index)->look->styleName; }
  // A point of the row at a column of a cell.
  QPoint at(int index, double column) const {
    return {row->getTokenBounds(index)->x() + static_cast<int>(column * c()), row->height() / 2};
  }
};

TEST_F(FormulaRendererTest, CellsAreWholeColumnsOfTheirLabelsWithATrailingBlank) {
  ASSERT_GT(c(), 0);
  show();
  ASSERT_EQ(row->tokenCount(), 0u);
  EXPECT_EQ(row->getTokenBounds(0), QRect(0, 0, c(), row->height()));
  EXPECT_EQ(text(0), " ");

  add(cache.getNumberCharToken("2"));
  add(cache.getOperatorToken(MathToken::FUN_JUXTA, "arcsinh"));
  add(cache.getOperatorToken(MathToken::FUN_JUXTA, "arcsinh"), FormulaToken::FUN_JUXTA_PAREN);
  add(cache.getMathToken(MathToken::LEFT_PAREN), FormulaToken::MISMATCHED_BRACKET);
  show();
  const int widths[] = {1, 7, 6, 1, 1};
  int x = 0;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(row->getTokenBounds(i)) << i;
    EXPECT_EQ(row->getTokenBounds(i)->x(), x) << i;
    EXPECT_EQ(row->getTokenBounds(i)->width(), widths[i] * c()) << i;
    x += widths[i] * c();
  }
  EXPECT_EQ(styleName(3), CellText::SYNTAX_STYLE_NAME_MISMATCHED_BRACKET);
  EXPECT_FALSE(row->getTokenBounds(5));
  EXPECT_FALSE(row->getTokenBounds(-1));
  EXPECT_EQ(row->cellAt(-1), nullptr);
}

TEST_F(FormulaRendererTest, CellsAreReusedAndSurplusOnesLeaveTheRow) {
  for (int i = 0; i < 5; ++i) add(cache.getNumberCharToken("7"));
  show();
  const FormulaRenderer::Cell* third = row->cellAt(2);
  EXPECT_EQ(row->cellCount(), 6u);
  const int longWidth = row->preferredSize().width();

  FormulaTokenFactory factory;
  tokens.drainTo(factory);
  add(cache.getIdentifierToken(MathToken::CONSTANT, "pi"));
  show();
  EXPECT_EQ(row->cellCount(), 6u);
  EXPECT_EQ(text(0), "π");
  EXPECT_EQ(styleName(0), CellText::SYNTAX_STYLE_NAME_CONSTANT);
  EXPECT_EQ(text(1), " ");
  EXPECT_EQ(row->cellAt(2), nullptr);
  EXPECT_EQ(row->preferredSize().width(), 2 * c());
  EXPECT_LT(row->preferredSize().width(), longWidth);

  for (int i = 0; i < 3; ++i) add(cache.getNumberCharToken("1"));
  show();
  EXPECT_EQ(row->cellCount(), 6u);
  EXPECT_EQ(row->cellAt(2), third);
  EXPECT_EQ(text(2), "1");
}

TEST_F(FormulaRendererTest, ACellCarriesOneSyntaxStyleAtATime) {
  EXPECT_EQ(row->lookOf(nullptr).text, "");
  EXPECT_TRUE(row->lookOf(nullptr).styleName.isEmpty());
  FormulaToken bracket(cache.getMathToken(MathToken::LEFT_PAREN), FormulaToken::MATCHING_BRACKET);
  EXPECT_EQ(row->lookOf(&bracket).styleName, CellText::SYNTAX_STYLE_NAME_MATCHING_BRACKET);
  FormulaToken minus(cache.getOperatorToken(MathToken::OPERATOR, "−"), FormulaToken::UNARY_MINUS);
  EXPECT_EQ(row->lookOf(&minus).text, "-");
  EXPECT_EQ(row->lookOf(&minus).styleName, CellText::SYNTAX_STYLE_NAME_OPERATOR);
  // The same token with other flags is another look.
  FormulaToken plain(cache.getMathToken(MathToken::LEFT_PAREN));
  EXPECT_EQ(row->lookOf(&plain).styleName, CellText::SYNTAX_STYLE_NAME_SPECIAL);
}

// Only the cells an edit touched repaint: a new token at the end repaints its own cell and the
// trailing blank, not the row before it.
TEST_F(FormulaRendererTest, AnEditRepaintsOnlyTheCellsItTouched) {
  for (int i = 0; i < 20; ++i) add(cache.getNumberCharToken("7"));
  show();
  QCoreApplication::processEvents();
  struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } spy;
  row->installEventFilter(&spy);
  add(cache.getNumberCharToken("8"));
  show();
  QCoreApplication::processEvents();
  row->removeEventFilter(&spy);
  ASSERT_FALSE(spy.painted.isEmpty());
  EXPECT_GE(spy.painted.boundingRect().left(), 20 * c());
}

// Where a tap on a cell puts the caret: after the token only on the last part of its last
// column (a quarter of it for two columns, half for three, all of it for more), never after a
// function written with a parenthesis.
TEST_F(FormulaRendererTest, TapsPutTheCaretBeforeOrAfterTheToken) {
  add(cache.getOperatorToken(MathToken::FUN_JUXTA, "curt"));  // "³√": 2 columns
  add(cache.getOperatorToken(MathToken::FUN_JUXTA, "ln"));    // "ln ": 3 columns
  add(cache.getOperatorToken(MathToken::FUN_JUXTA, "sin"));   // "sin ": 4 columns
  add(cache.getOperatorToken(MathToken::FUN_PAREN, "max"));   // "max": 3 columns
  add(cache.getMathToken(MathToken::LEFT_PAREN));
  show();
  QSignalSpy spy(row, &FormulaRenderer::triggered);
  struct Case {
    int cell;
    double column;  // where in the cell, in columns
    int caret;
  } cases[] = {
      {0, 0.2, 0},  {0, 1.70, 0}, {0, 1.80, 1},  // last quarter of the second column
      {1, 2.40, 1}, {1, 2.60, 2},                // last half of the third
      {2, 2.90, 2}, {2, 3.05, 3},                // the whole fourth
      {3, 2.90, 3},                              // "max" never after
      {5, 0.5, 5},                               // the trailing blank: the end
  };
  for (const Case& k : cases) {
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, at(k.cell, k.column));
    ASSERT_EQ(spy.count(), 1) << k.cell << " @ " << k.column;
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), k.caret) << k.cell << " @ " << k.column;
  }
}

TEST_F(FormulaRendererTest, ATouchThatEndsOutsideTheCellSendsNothing) {
  add(cache.getNumberCharToken("1"));
  add(cache.getNumberCharToken("2"));
  show();
  QSignalSpy spy(row, &FormulaRenderer::triggered);
  QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(c() + 2, 2));  // over the next cell
  EXPECT_EQ(spy.count(), 0);
  row->setEnabled(false);
  QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(spy.count(), 0);
}

}  // namespace
}  // namespace abacor::test
