/*
 * Places widgets one after another along a main axis, with a single routine for rows and columns
 * in which vertical_ decides which side is main and which is cross. layout() works in passes: it
 * settles the size across and the preferred size along, shares the remaining room among the
 * percentages, adds up the content, then sets each geometry from a running position. The passes
 * can't be swapped, because the shares need the total of the fixed children and the alignment
 * needs the final sizes. A NaN bound switches off percentages on its axis.
 */
#include "kit/LinearLayout.h"

#include <algorithm>
#include <cmath>

#include "kit/Control.h"

namespace abacor::kit {

// Widgets that are not Controls share one static, all-unset LayoutData, so the returned reference
// stays valid and reads as having no percentages.
const LayoutData& layoutDataOf(const QWidget* widget) {
  static const LayoutData NONE;
  auto* c = qobject_cast<const Control*>(widget);
  return c != nullptr ? c->layoutData() : NONE;
}

namespace {

// Sizes along (main) and across (cross) the layout axis.
struct Item {
  QWidget* widget;
  double main = 0;
  double cross = 0;
  // Stays NaN for a child of fixed size, which is how the sharing pass knows to leave it alone.
  double percent = UNSET;
};

double minAlong(const QWidget* w, bool vertical) {
  auto* c = qobject_cast<const Control*>(w);
  if (c == nullptr) return 0;
  return vertical ? c->minHeight() : c->minWidth();
}

// Turns axis terms into x and y: main 40 and cross 8 become x 8, y 40 in a column, but x 40, y 8
// in a row.
QRectF oriented(bool vertical, double main, double cross, double mainSize, double crossSize) {
  return vertical ? QRectF(cross, main, crossSize, mainSize) : QRectF(main, cross, mainSize, crossSize);
}

}  // namespace

QSizeF LinearLayout::layout(const std::vector<QWidget*>& widgets, const LayoutBounds& bounds) {
  const double padMainStart = vertical_ ? padding_.top : padding_.left;
  const double padMain = vertical_ ? padding_.top + padding_.bottom : padding_.left + padding_.right;
  const double padCrossStart = vertical_ ? padding_.left : padding_.top;
  const double padCross = vertical_ ? padding_.left + padding_.right : padding_.top + padding_.bottom;
  // NaN minus the padding is still NaN, so an unset bound can be tested for on the inner size as
  // well.
  const double innerMain = (vertical_ ? bounds.height : bounds.width) - padMain;
  const double innerCross = (vertical_ ? bounds.width : bounds.height) - padCross;
  const bool justifyCross =
      vertical_ ? horizontalAlign_ == HorizontalAlign::Justify : verticalAlign_ == VerticalAlign::Justify;

  std::vector<Item> items;
  for (QWidget* w : widgets) items.push_back({w});
  // The empty case is kept apart because size() - 1 is unsigned and would wrap to a huge number.
  const double gaps = items.empty() ? 0 : gap_ * static_cast<double>(items.size() - 1);

  double fixedMain = 0;
  double totalPercent = 0;
  for (Item& item : items) {
    const LayoutData& data = layoutDataOf(item.widget);
    double crossPercent = vertical_ ? data.percentWidth : data.percentHeight;
    double cross = UNSET;
    if (!std::isnan(innerCross)) {
      // Justify outranks the child's own percentage across the axis.
      if (justifyCross) {
        cross = innerCross;
      } else if (!std::isnan(crossPercent)) {
        cross = innerCross * crossPercent / 100;
      }
    }
    // The size across comes first, so that wrapped text is measured at its final width.
    if (!std::isnan(cross))
      Control::setLayoutSize(item.widget, vertical_ ? cross : UNSET, vertical_ ? UNSET : cross);
    QSizeF pref = Control::preferredSizeOf(item.widget);
    item.cross = std::isnan(cross) ? (vertical_ ? pref.width() : pref.height()) : cross;
    item.main = vertical_ ? pref.height() : pref.width();
    double mainPercent = vertical_ ? data.percentHeight : data.percentWidth;
    // With no size along the axis there is nothing to take a percentage of, so such a child counts
    // as fixed at its preferred size.
    if (!std::isnan(innerMain) && (distribute_ || !std::isnan(mainPercent))) {
      // Distributing ignores the children's own percentages. Four children in 320 with gaps of 8
      // get 25 percent each of 320 - 24 = 296, which is 74.
      item.percent = distribute_ ? 100.0 / static_cast<double>(items.size()) : mainPercent;
      totalPercent += item.percent;
    } else {
      fixedMain += item.main;
    }
  }
  if (totalPercent > 0) {
    double room = std::max(0.0, innerMain - gaps - fixedMain);
    // Percentages 100 and 50 add up to 150, so in a room of 300 they give 200 and 100. A total
    // below 100 leaves the rest of the room empty.
    double factor = totalPercent > 100 ? 100 / totalPercent : 1;
    for (Item& item : items) {
      if (std::isnan(item.percent)) continue;
      // The minimum is applied after the sharing and the other shares are not reduced for it, so
      // the content can grow past the inner size.
      item.main = std::max(minAlong(item.widget, vertical_), room * item.percent / 100 * factor);
    }
  }

  double contentMain = gaps;
  double contentCross = 0;
  for (const Item& item : items) {
    contentMain += item.main;
    contentCross = std::max(contentCross, item.cross);
  }
  double offset = 0;
  // Content that overflows keeps offset 0 and starts at the leading padding, whatever the
  // alignment.
  if (!std::isnan(innerMain) && contentMain < innerMain) {
    bool center =
        vertical_ ? verticalAlign_ == VerticalAlign::Middle : horizontalAlign_ == HorizontalAlign::Center;
    bool end =
        vertical_ ? verticalAlign_ == VerticalAlign::Bottom : horizontalAlign_ == HorizontalAlign::Right;
    offset = center ? (innerMain - contentMain) / 2 : end ? innerMain - contentMain : 0;
  }
  // Without a size across, the largest child sets the room in which the others are aligned.
  const double crossRoom = std::isnan(innerCross) ? contentCross : innerCross;
  double position = padMainStart + offset;
  for (const Item& item : items) {
    bool center =
        vertical_ ? horizontalAlign_ == HorizontalAlign::Center : verticalAlign_ == VerticalAlign::Middle;
    bool end =
        vertical_ ? horizontalAlign_ == HorizontalAlign::Right : verticalAlign_ == VerticalAlign::Bottom;
    double crossPos = center ? (crossRoom - item.cross) / 2 : end ? crossRoom - item.cross : 0;
    Control::setLayoutGeometry(
        item.widget, oriented(vertical_, position, padCrossStart + crossPos, item.main, item.cross));
    position += item.main + gap_;
  }
  // The result is the size the content needs, not the bounds given, so it can be smaller or larger
  // than them.
  double outerMain = contentMain + padMain;
  double outerCross = contentCross + padCross;
  return vertical_ ? QSizeF(outerCross, outerMain) : QSizeF(outerMain, outerCross);
}

}  // namespace abacor::kit
