#include <QSignalSpy>

#include "calculator/math/tokens/FormulaTokenFactory.h"
#include "calculator/math/tokens/FormulaTokenList.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/ui/CalculatorViewTest.h"

namespace abacor::test {
namespace {

using Cell = FormulaTokenListItemRenderer;

class FormulaRendererTest : public kit::test::UiTest {
 protected:
  MathTokenCache& cache = MathTokenCache::instance();
  FormulaTokenList tokens;
  std::unique_ptr<kit::LayoutGroup> window;
  FormulaRenderer* row = nullptr;

  void SetUp() override {
    kit::test::UiTest::SetUp();
    installTestLook();
    window = std::make_unique<kit::LayoutGroup>();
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
};

TEST_F(FormulaRendererTest, CellsAreWholeColumnsOfTheirLabelsWithATrailingBlank) {
  ASSERT_GT(c(), 0);
  show();
  ASSERT_EQ(row->tokenCount(), 0u);
  EXPECT_EQ(row->getTokenBounds(0), QRect(0, 0, c(), row->getRendererAt(0)->height()));
  EXPECT_EQ(row->getRendererAt(0)->text(), " ");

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
  EXPECT_EQ(row->getRendererAt(3)->syntaxStyleName(), Cell::SYNTAX_STYLE_NAME_MISMATCHED_BRACKET);
  EXPECT_FALSE(row->getTokenBounds(5));
  EXPECT_FALSE(row->getTokenBounds(-1));
  EXPECT_EQ(row->getRendererAt(-1), nullptr);
}

TEST_F(FormulaRendererTest, CellsAreReusedAndSurplusOnesHidden) {
  for (int i = 0; i < 5; ++i) add(cache.getNumberCharToken("7"));
  show();
  Cell* third = row->getRendererAt(2);
  EXPECT_EQ(row->cellCount(), 6u);

  FormulaTokenFactory factory;
  tokens.drainTo(factory);
  add(cache.getIdentifierToken(MathToken::CONSTANT, "pi"));
  show();
  EXPECT_EQ(row->cellCount(), 6u);
  EXPECT_EQ(row->getRendererAt(0)->text(), "π");
  EXPECT_EQ(row->getRendererAt(0)->syntaxStyleName(), Cell::SYNTAX_STYLE_NAME_CONSTANT);
  EXPECT_EQ(row->getRendererAt(1)->text(), " ");
  EXPECT_TRUE(third->isHidden());
  EXPECT_EQ(row->getRendererAt(2), nullptr);

  for (int i = 0; i < 3; ++i) add(cache.getNumberCharToken("1"));
  show();
  EXPECT_EQ(row->cellCount(), 6u);
  EXPECT_EQ(row->getRendererAt(2), third);
  EXPECT_FALSE(third->isHidden());
}

TEST_F(FormulaRendererTest, ACellCarriesOneSyntaxStyleAtATime) {
  Cell cell;
  cell.setData(nullptr);
  EXPECT_EQ(cell.text(), "");
  EXPECT_TRUE(cell.styleNames().isEmpty());
  FormulaToken bracket(cache.getMathToken(MathToken::LEFT_PAREN), FormulaToken::MATCHING_BRACKET);
  cell.setData(&bracket);
  EXPECT_EQ(cell.styleNames(), QStringList{Cell::SYNTAX_STYLE_NAME_MATCHING_BRACKET});
  FormulaToken minus(cache.getOperatorToken(MathToken::OPERATOR, "−"), FormulaToken::UNARY_MINUS);
  cell.setData(&minus);
  EXPECT_EQ(cell.text(), "-");
  EXPECT_EQ(cell.styleNames(), QStringList{Cell::SYNTAX_STYLE_NAME_OPERATOR});
  cell.setData(nullptr);
  EXPECT_TRUE(cell.styleNames().isEmpty());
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
    Cell* cell = row->getRendererAt(k.cell);
    const QPoint at(static_cast<int>(k.column * c()), cell->height() / 2);
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(spy.count(), 1) << k.cell << " @ " << k.column;
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), k.caret) << k.cell << " @ " << k.column;
  }
}

TEST_F(FormulaRendererTest, ATouchThatEndsOutsideTheCellSendsNothing) {
  add(cache.getNumberCharToken("1"));
  add(cache.getNumberCharToken("2"));
  show();
  QSignalSpy spy(row, &FormulaRenderer::triggered);
  Cell* first = row->getRendererAt(0);
  QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  QTest::mouseRelease(first, Qt::LeftButton, Qt::NoModifier, QPoint(c() + 2, 2));  // over the next cell
  EXPECT_EQ(spy.count(), 0);
  first->setEnabled(false);
  QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(spy.count(), 0);
}

}  // namespace
}  // namespace abacor::test
