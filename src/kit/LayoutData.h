#pragma once

#include <QPointer>
#include <QWidget>
#include <limits>

namespace abacor::kit {

inline constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

// What a child tells the layout of its parent group, beyond its own size. NaN means unset.
//
// Vertical and horizontal layouts read percentWidth and percentHeight: a percentage of the
// room along the layout axis that is left after the children of fixed size and the gaps (a
// total above 100 is shared in proportion), and across the axis a percentage of the whole
// inner width or height.
//
// The anchor layout reads the offsets: left 10 puts the child 10 px from the inner left edge, or
// 10 px right of leftAnchor's right edge when leftAnchor is set (likewise top and topAnchor,
// right and rightAnchor measured from that widget's left edge, bottom and bottomAnchor from its
// top edge). Both left and right stretch the child between them; horizontalCenter 0 centres it.
struct LayoutData {
  double percentWidth = UNSET;
  double percentHeight = UNSET;
  double left = UNSET;
  double right = UNSET;
  double top = UNSET;
  double bottom = UNSET;
  double horizontalCenter = UNSET;
  double verticalCenter = UNSET;
  QPointer<QWidget> leftAnchor{};
  QPointer<QWidget> rightAnchor{};
  QPointer<QWidget> topAnchor{};
  QPointer<QWidget> bottomAnchor{};
};

}  // namespace abacor::kit
