/*
 * A plain value for the four edge distances, compared exactly so that a setter can skip an
 * unchanged padding.
 */
#pragma once

namespace abacor::kit {

// Space inside a control's edges, in pixels.
struct Padding {
  double top = 0;
  double right = 0;
  double bottom = 0;
  double left = 0;

  static Padding all(double p) { return {p, p, p, p}; }
  static Padding symmetric(double vertical, double horizontal) {
    // Braces fill the fields in their declared order: symmetric(8, 12) gives 8 at top and bottom,
    // 12 at the sides.
    return {vertical, horizontal, vertical, horizontal};
  }
  bool operator==(const Padding& o) const {
    return top == o.top && right == o.right && bottom == o.bottom && left == o.left;
  }
};

}  // namespace abacor::kit
