#pragma once

#include "kit/ILayout.h"
#include "kit/Padding.h"

namespace abacor::kit {

enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };

// Children in a row (HorizontalLayout) or a column (VerticalLayout) with a gap between them.
//
// Along the axis each child takes its preferred size, or its percentage of the room left after
// the fixed children and gaps (percentWidth in a row, percentHeight in a column), or, with
// distributeSizes, an equal share of the whole room. Across the axis it takes its preferred
// size, the whole inner size with the Justify alignment, or its percentage of the inner size.
// When the children take less room than there is along the axis, the alignment places the
// group (Left/Center/Right, Top/Middle/Bottom); Justify along the axis is treated as the start.
//
//   VerticalLayout v; v.setGap(4); v.setPadding(Padding::symmetric(8, 12));
//   v.setHorizontalAlign(HorizontalAlign::Justify);       // children stretched to the width
class LinearLayout : public ILayout {
 public:
  double gap() const { return gap_; }
  void setGap(double gap) { gap_ = gap; }
  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& padding) { padding_ = padding; }
  HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
  void setHorizontalAlign(HorizontalAlign a) { horizontalAlign_ = a; }
  VerticalAlign verticalAlign() const { return verticalAlign_; }
  void setVerticalAlign(VerticalAlign a) { verticalAlign_ = a; }
  bool distributeSizes() const { return distribute_; }
  void setDistributeSizes(bool distribute) { distribute_ = distribute; }

  QSizeF layout(const std::vector<QWidget*>& items, const LayoutBounds& bounds) override;

 protected:
  explicit LinearLayout(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  double gap_ = 0;
  Padding padding_;
  HorizontalAlign horizontalAlign_ = HorizontalAlign::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  bool distribute_ = false;
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(true) {}
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(false) {}
};

}  // namespace abacor::kit
