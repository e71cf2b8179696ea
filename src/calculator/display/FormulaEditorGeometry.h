#pragma once

#include <optional>

namespace abacor {

// The arithmetic of the formula editor's one line of monospaced cells: every cell is a
// whole number of character columns c wide, so caret positions fall on cell edges and a
// scroll position that is a multiple of c shows whole characters.
//
//   columnPaddings(10 × 11 + 7, 11)   → left 3, right 4 (the odd pixel goes right)
//   tapCaretIndex(4, false, 22, 11, 20) → 5: on a two-column label the last quarter of the
//                                         second column (x ≥ 19.25) puts the caret after
//                                         the token; at x 17 it stays before it (4)
//   scrollTarget(x 0, w 11, s 33, W 110, c 11, max 200) → 0 (left of the view: scroll back)
//   snapToColumn(27, 11, 200)         → 22
// A character width of 0 (nothing measured yet) disables the column rounding.
struct FormulaEditorGeometry {
  // How the line scrolls under a finger, as the theme sets it up: a touch that moves more than
  // DRAG_THRESHOLD px drags the line; a throw's speed falls to DECELERATION_RATE of itself each
  // millisecond and stops below MIN_THROW_VELOCITY px/ms; a release faster than
  // MAX_THROW_VELOCITY px/ms throws at that speed. A throw ends on a whole column.
  static constexpr double DRAG_THRESHOLD = 8;
  static constexpr double DECELERATION_RATE = 0.99;
  static constexpr double MIN_THROW_VELOCITY = 0.02;
  static constexpr double MAX_THROW_VELOCITY = 10;

  struct Paddings {
    int left = 0;
    int right = 0;
  };

  // The paddings that leave a whole number of columns in an editor width wide.
  static Paddings columnPaddings(int width, int characterWidth);

  // Where a tap at x (in the cell's own coordinates) on cell index puts the caret. On a
  // label of m > 1 columns the caret goes after the token when x + f × c ≥ the cell's width,
  // f being 0.25 for m = 2, 0.5 for m = 3 and 1 for m ≥ 4; a function written with a
  // parenthesis always takes the caret before it.
  static int tapCaretIndex(int index, bool functionWithParen, int cellWidth, int characterWidth, double x);

  // The scroll position that brings a target of left edge x and width w into a view of
  // width W scrolled to s, or none when it is in view already:
  //   x < s          → floor(x ÷ c) × c
  //   x + w > s + W  → min(ceil(t ÷ c) × c, maxScroll), t = x + ceil(w) − W rounded
  static std::optional<double> scrollTarget(double x, double w, double scroll, double width,
                                            int characterWidth, double maxScroll);

  // The nearest whole column within [0, maxScroll].
  static double snapToColumn(double position, int characterWidth, double maxScroll);
};

}  // namespace abacor
