/*
 * Places widgets along each axis from edge offsets, sibling anchors, a centre offset or a
 * percentage. layout() works through the children in order and applies each geometry at once,
 * because later children read it through their anchors. Both axes share place(), where NaN means
 * unset.
 */
#include "kit/AnchorLayout.h"

#include <algorithm>
#include <cmath>

#include "kit/Control.h"

namespace abacor::kit {

namespace {

struct Span {
  double start;
  double size;
};

// One axis: offsets from the start and end edges (each relative to an anchor's far or near
// edge when given), a centre offset and a percentage.
Span place(double room, double preferred, double start, double end, double center, double percent,
           const QWidget* startAnchor, const QWidget* endAnchor, bool vertical) {
  auto farEdge = [vertical](const QWidget* w) {
    // QRect's right() and bottom() name the last pixel inside, hence the + 1 for the edge itself.
    return vertical ? w->geometry().bottom() + 1 : w->geometry().right() + 1;
  };
  auto nearEdge = [vertical](const QWidget* w) {
    return vertical ? w->geometry().top() : w->geometry().left();
  };
  double from = std::isnan(start) ? UNSET : start + (startAnchor != nullptr ? farEdge(startAnchor) : 0);
  // With no end anchor and an unknown room this is NaN, so the end offset places nothing.
  double to = std::isnan(end) ? UNSET : (endAnchor != nullptr ? nearEdge(endAnchor) : room) - end;
  double size = preferred;
  if (!std::isnan(percent) && !std::isnan(room)) size = room * percent / 100;
  // Two edges override the preferred and percentage sizes: room 200 with offsets 4 and 4 gives
  // start 4 and size 192. Crossed edges give size 0.
  if (!std::isnan(from) && !std::isnan(to)) return {from, std::max(0.0, to - from)};
  if (!std::isnan(from)) return {from, size};
  if (!std::isnan(to)) return {to - size, size};
  // Room 200, size 50 and centre offset 10 start at 85.
  if (!std::isnan(center) && !std::isnan(room)) return {(room - size) / 2 + center, size};
  return {0, size};
}

}  // namespace

QSizeF AnchorLayout::layout(const std::vector<QWidget*>& items, const LayoutBounds& bounds) {
  double contentW = 0;
  double contentH = 0;
  for (QWidget* w : items) {
    const LayoutData& d = layoutDataOf(w);
    // Stretched children get their width first, so wrapped text is measured at it.
    if (!std::isnan(bounds.width) && !std::isnan(d.left) && !std::isnan(d.right)) {
      double width =
          place(bounds.width, w->width(), d.left, d.right, UNSET, UNSET, d.leftAnchor, d.rightAnchor, false)
              .size;
      Control::setLayoutSize(w, width, UNSET);
    }
    QSizeF pref = Control::preferredSizeOf(w);
    Span x = place(bounds.width, pref.width(), d.left, d.right, d.horizontalCenter, d.percentWidth,
                   d.leftAnchor, d.rightAnchor, false);
    Span y = place(bounds.height, pref.height(), d.top, d.bottom, d.verticalCenter, d.percentHeight,
                   d.topAnchor, d.bottomAnchor, true);
    Control::setLayoutGeometry(w, QRectF(x.start, y.start, x.size, y.size));
    // The right offset counts as content even where it could not place the child.
    contentW = std::max(contentW, x.start + x.size + (std::isnan(d.right) ? 0 : d.right));
    contentH = std::max(contentH, y.start + y.size + (std::isnan(d.bottom) ? 0 : d.bottom));
  }
  return {contentW, contentH};
}

}  // namespace abacor::kit
