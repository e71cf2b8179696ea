#include <gtest/gtest.h>

#include "calculator/display/FormulaEditorGeometry.h"

namespace abacor {
namespace {

using G = FormulaEditorGeometry;

TEST(FormulaEditorGeometryTest, PaddingsLeaveWholeColumnsWithTheOddPixelOnTheRight) {
  struct Case {
    int width, c, left, right;
  } cases[] = {{117, 11, 3, 4}, {110, 11, 0, 0}, {111, 11, 0, 1},
               {120, 11, 5, 5}, {5, 11, 2, 3},   {117, 0, 0, 0}};
  for (const Case& k : cases) {
    G::Paddings p = G::columnPaddings(k.width, k.c);
    EXPECT_EQ(p.left, k.left) << k.width << "/" << k.c;
    EXPECT_EQ(p.right, k.right) << k.width << "/" << k.c;
  }
}

TEST(FormulaEditorGeometryTest, TapPutsTheCaretAfterTheTokenOnlyOnTheLastPartOfItsLastColumn) {
  struct Case {
    int columns;
    bool funParen;
    double x;
    int caret;
  } cases[] = {
      {1, false, 10.9, 4},                        // one column: always before
      {2, false, 19.2, 4}, {2, false, 19.25, 5},  // last quarter of the second column
      {3, false, 27.4, 4}, {3, false, 27.5, 5},   // last half of the third
      {4, false, 32.9, 4}, {4, false, 33, 5},     // the whole last column
      {7, false, 66, 5},   {7, false, 65.9, 4},
      {3, true, 32, 4},  // "max": never after a function with its parenthesis
  };
  for (const Case& k : cases) {
    EXPECT_EQ(G::tapCaretIndex(4, k.funParen, k.columns * 11, 11, k.x), k.caret) << k.columns << " @ " << k.x;
  }
  EXPECT_EQ(G::tapCaretIndex(4, false, 22, 0, 21), 4);
}

TEST(FormulaEditorGeometryTest, ScrollTargetsLandOnWholeColumns) {
  // A view of 10 columns of 11 px plus 7 px of padding, content up to 20 columns further.
  const double W = 117, max = 220;
  struct Case {
    double x, w, s;
    std::optional<double> target;
  } cases[] = {
      {0, 11, 33, 0.0},       // left of the view: back to its column
      {25, 11, 33, 22.0},     // a target that starts inside a column
      {44, 11, 33, {}},       // inside: stay
      {143, 11, 33, 44.0},    // right of the view: its right edge at the view's last column
      {143, 10.2, 33, 44.0},  // the width counts rounded up
      {330, 11, 0, 220.0},    // never past the end
  };
  for (const Case& k : cases) {
    EXPECT_EQ(G::scrollTarget(k.x, k.w, k.s, W, 11, max), k.target) << k.x << "," << k.s;
  }
  EXPECT_EQ(G::scrollTarget(25, 11, 33, W, 0, max), 25.0);
}

TEST(FormulaEditorGeometryTest, SnapGoesToTheNearestColumnWithinTheRange) {
  EXPECT_EQ(G::snapToColumn(27, 11, 200), 22);
  EXPECT_EQ(G::snapToColumn(28, 11, 200), 33);
  EXPECT_EQ(G::snapToColumn(199, 11, 190), 190);
  EXPECT_EQ(G::snapToColumn(-8, 11, 190), 0);
  EXPECT_EQ(G::snapToColumn(27.5, 0, 190), 27.5);
}

}  // namespace
}  // namespace abacor
