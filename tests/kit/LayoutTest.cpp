/*
 * Checks the geometry that labels and layout groups arrive at under the vertical, horizontal and
 * anchor layouts. Each layout test builds a small tree of items with known minimum sizes, shows it
 * at a fixed size and compares whole-pixel rectangles with values worked out by hand. Rectangles
 * are relative to the item's parent, and measured sizes describe the content, which can be smaller
 * than the size shown.
 */
#include <cmath>

#include "kit/AnchorLayout.h"
#include "kit/Label.h"
#include "kit/LayoutGroup.h"
#include "kit/LinearLayout.h"
#include "support/ui/UiTest.h"

namespace abacor::kit {
namespace {

class LayoutTest : public test::UiTest {};

// Makes an item whose size is known without any text: an empty group measures as its minimum size.
// It has no parent, so the caller must add it to a group, which then owns it.
Control* fixed(double w, double h) {
  auto* c = new LayoutGroup;
  c->setMinWidth(w);
  c->setMinHeight(h);
  return c;
}

TEST_F(LayoutTest, LabelMeasuresItsOwnTextAndRoundsUpOnce) {
  TextFormat f("DejaVuSansMono", 19, Qt::black);
  Label label("0000000000");
  label.setTextFormat(f);
  label.setPadding({2, 3, 2, 3});
  label.validate();
  QFontMetricsF fm(f.font);
  double advance = fm.horizontalAdvance("0000000000");
  ASSERT_NE(advance, std::floor(advance));  // a fractional advance shows the rounding
  EXPECT_EQ(label.preferredSize().width(), std::ceil(6 + advance));
  // QFontMetrics rounds the advance of a single digit to whole pixels, and ten of those drift from
  // the true width. The label must round the sum, not each glyph.
  EXPECT_NE(label.preferredSize().width(), 6 + 10 * QFontMetrics(f.font).horizontalAdvance('0'));
  EXPECT_EQ(label.preferredSize().height(), std::ceil(4 + fm.height()));
}

TEST_F(LayoutTest, AWrappedLabelGrowsTallerAtTheWidthItsLayoutGives) {
  LayoutGroup root;
  auto v = std::make_shared<VerticalLayout>();
  v->setHorizontalAlign(HorizontalAlign::Justify);
  root.setLayout(v);
  auto* label = new Label("one two three four five six seven eight nine ten");
  label->setTextFormat(TextFormat("DejaVuSansMono", 12, Qt::black));
  label->setWordWrap(true);
  root.addChild(label);
  test::showSized(root, 80, 300);
  double line = QFontMetricsF(label->textFormat().font).height();
  EXPECT_EQ(label->width(), 80);
  // The text is far wider than 80 px, so it must wrap to four lines or more. Its height can only
  // be known once the layout has set the width.
  EXPECT_GE(label->height(), 4 * line);
  EXPECT_EQ(root.measuredHeight(), label->height());
}

TEST_F(LayoutTest, VerticalLayoutGapPaddingAlignmentAndPercentHeights) {
  LayoutGroup root;
  auto v = std::make_shared<VerticalLayout>();
  v->setGap(4);
  v->setPadding({10, 6, 10, 6});
  v->setHorizontalAlign(HorizontalAlign::Center);
  root.setLayout(v);
  Control* top = fixed(20, 30);
  Control* rest = fixed(10, 0);
  Control* rest2 = fixed(10, 0);
  rest->setLayoutData({.percentWidth = 50, .percentHeight = 75});
  rest2->setLayoutData({.percentHeight = 25});
  root.addChild(top);
  root.addChild(rest);
  root.addChild(rest2);
  test::showSized(root, 100, 200);
  // 200 - 20 padding - 8 gaps - 30 fixed = 142 shared 75 : 25
  EXPECT_EQ(top->geometry(), QRect(40, 10, 20, 30));
  // The item starts at 10 + 30 + 4 = 44. Its share is 75 % of 142 = 106.5, so it ends at 150.5,
  // which rounds to 151 and gives a height of 107.
  EXPECT_EQ(rest->geometry(), QRect(28, 44, 44, 107));  // 50 % of the 88 px inner width, centred
  // The gap of 4 after 150.5 gives 154.5, which rounds to 155. Positions are accumulated unrounded
  // and only the edges are rounded.
  EXPECT_EQ(rest2->geometry().top(), 155);
  // QRect::bottom() is the last row inside the rectangle, one less than the edge.
  EXPECT_EQ(rest2->geometry().bottom() + 1, 190);  // ends at the bottom padding
}

TEST_F(LayoutTest, HorizontalLayoutDistributesAndStretchesWithoutGaps) {
  LayoutGroup row;
  auto h = std::make_shared<HorizontalLayout>();
  h->setDistributeSizes(true);
  h->setVerticalAlign(VerticalAlign::Justify);
  row.setLayout(h);
  std::vector<Control*> keys;
  for (int i = 0; i < 3; ++i) {
    keys.push_back(fixed(5, 5));
    row.addChild(keys.back());
  }
  test::showSized(row, 100, 40);
  // 33.33 px each: edges rounded, so the keys tile the row exactly.
  EXPECT_EQ(keys[0]->geometry(), QRect(0, 0, 33, 40));
  // The edges fall at 33.33 and 66.67, rounded to 33 and 67, so the middle key takes the spare
  // pixel.
  EXPECT_EQ(keys[1]->geometry(), QRect(33, 0, 34, 40));
  EXPECT_EQ(keys[2]->geometry(), QRect(67, 0, 33, 40));
}

TEST_F(LayoutTest, AutoSizedGroupMeasuresItsContent) {
  LayoutGroup outer;
  auto v = std::make_shared<VerticalLayout>();
  outer.setLayout(v);
  auto* inner = new LayoutGroup;
  auto h = std::make_shared<HorizontalLayout>();
  h->setGap(2);
  h->setPadding(Padding::all(1));
  inner->setLayout(h);
  inner->addChild(fixed(10, 8));
  inner->addChild(fixed(12, 6));
  outer.addChild(inner);
  outer.addChild(fixed(5, 5));
  test::showSized(outer, 200, 200);
  // Width is 1 + 10 + 2 + 12 + 1 = 26, and height is the taller item's 8 plus 1 px of padding on
  // both sides.
  EXPECT_EQ(inner->geometry(), QRect(0, 0, 26, 10));
  EXPECT_EQ(outer.measuredWidth(), 26);
  // The heights 10 and 5 add up without a gap, while the width is that of the wider child. The 200
  // x 200 it is shown at does not enter into it.
  EXPECT_EQ(outer.measuredHeight(), 15);
}

// The items in order: adding a member again moves it; a child taken away or deleted leaves the
// layout, and one moved to another group belongs to that group only.
TEST_F(LayoutTest, AGroupKeepsItsItemsInOrderThroughMovesRemovalsAndDeletions) {
  LayoutGroup group;
  LayoutGroup other;
  Control* a = fixed(1, 1);
  Control* b = fixed(1, 1);
  Control* c = fixed(1, 1);
  for (Control* item : {a, b, c}) group.addChild(item);
  group.addChildAt(c, 0);
  EXPECT_EQ(group.items(), (std::vector<QWidget*>{c, a, b}));
  // An index past the end places the item last.
  group.addChildAt(c, 99);
  EXPECT_EQ(group.items(), (std::vector<QWidget*>{a, b, c}));
  group.removeChild(a);
  EXPECT_EQ(group.items(), (std::vector<QWidget*>{b, c}));
  EXPECT_EQ(a->parentWidget(), &group);  // still a child, out of the layout
  group.addChildAt(a, 1);
  EXPECT_EQ(group.items(), (std::vector<QWidget*>{b, a, c}));
  // The group must drop a deleted child by itself, or its item list would hold a dangling pointer.
  delete a;
  EXPECT_EQ(group.items(), (std::vector<QWidget*>{b, c}));
  other.addChild(b);
  EXPECT_EQ(group.items(), (std::vector<QWidget*>{c}));
  EXPECT_EQ(other.items(), (std::vector<QWidget*>{b}));
  // Taking b back leaves c and b here and empties the other group.
  group.addChild(b);
  EXPECT_EQ(group.numChildren(), 2);
  EXPECT_EQ(other.numChildren(), 0);
}

TEST_F(LayoutTest, AnchorLayoutPlacesByOffsetsAndSiblings) {
  LayoutGroup root;
  root.setLayout(std::make_shared<AnchorLayout>());
  Control* display = fixed(10, 50);
  Control* keypad = fixed(10, 10);
  Control* badge = fixed(20, 10);
  // With no bottom offset the display keeps its own height of 50; left and right together set its
  // width to 200 - 8 = 192.
  display->setLayoutData({.left = 4, .right = 4, .top = 0});
  keypad->setLayoutData({.left = 4, .right = 4, .top = 12, .bottom = 4, .topAnchor = display});
  badge->setLayoutData({.horizontalCenter = 0, .verticalCenter = 10});
  root.addChild(display);
  root.addChild(keypad);
  root.addChild(badge);
  test::showSized(root, 200, 300);
  EXPECT_EQ(display->geometry(), QRect(4, 0, 192, 50));
  // With a top anchor, the offset of 12 counts from the display's lower edge: 50 + 12 = 62. The
  // bottom edge is 300 - 4 = 296, leaving 234.
  EXPECT_EQ(keypad->geometry(), QRect(4, 62, 192, 234));
  // Centre offsets shift the item from the middle: (200 - 20) / 2 = 90 across and (300 - 10) / 2 +
  // 10 = 155 down.
  EXPECT_EQ(badge->geometry(), QRect(90, 155, 20, 10));
}

// Rows of keys (justified to their height) in a column justified to its width: a row's
// height is its keys' height, not the zero height it had before anything was measured.
TEST_F(LayoutTest, JustifiedRowsInAJustifiedColumnMeasureTheirKeys) {
  LayoutGroup grid;
  auto v = std::make_shared<VerticalLayout>();
  v->setHorizontalAlign(HorizontalAlign::Justify);
  grid.setLayout(v);
  std::vector<Control*> keys;
  for (int r = 0; r < 2; ++r) {
    auto* row = new LayoutGroup;
    auto h = std::make_shared<HorizontalLayout>();
    h->setVerticalAlign(VerticalAlign::Justify);
    h->setDistributeSizes(true);
    row->setLayout(h);
    for (int k = 0; k < 3; ++k) {
      keys.push_back(fixed(10, 25));
      row->addChild(keys.back());
    }
    grid.addChild(row);
  }
  grid.setMaxHeight(1000);
  test::showSized(grid, 90, 400);
  EXPECT_EQ(keys[0]->geometry(), QRect(0, 0, 30, 25));
  // This is the last key of the second row. Its y is 0 because it is relative to the row, which
  // itself sits at 25.
  EXPECT_EQ(keys[5]->geometry(), QRect(60, 0, 30, 25));
  EXPECT_EQ(keys[5]->parentWidget()->geometry(), QRect(0, 25, 90, 25));
  EXPECT_EQ(grid.measuredHeight(), 50);
}

TEST_F(LayoutTest, AGroupInsideAPlainWidgetFillsTheSizeItIsGiven) {
  QWidget window;
  auto* root = new LayoutGroup(&window);
  auto v = std::make_shared<VerticalLayout>();
  v->setHorizontalAlign(HorizontalAlign::Justify);
  root->setLayout(v);
  Control* rest = fixed(10, 10);
  rest->setLayoutData({.percentHeight = 100});
  root->addChild(rest);
  test::showSized(window, 300, 200);
  // A plain widget does not lay out its children, so the group's size has to be set explicitly.
  root->setGeometry(0, 0, 300, 200);  // as a window's resize handler does
  QCoreApplication::processEvents();
  validateNow();
  // As the only item, it takes the full height by percentage and the full width by justification,
  // well beyond its 10 x 10 minimum.
  EXPECT_EQ(rest->geometry(), QRect(0, 0, 300, 200));
}

}  // namespace
}  // namespace abacor::kit
