#pragma once

#include "kit/ILayout.h"

namespace abacor::kit {

// Places each child by the offsets of its LayoutData (see there), in child order, so a child
// may anchor to an earlier sibling. Unset offsets put the child at the top left at its
// preferred size; percentWidth/percentHeight size it against the inner size. The content size
// is the extent of the children (plus their right/bottom offsets).
//
//   display: left 4, right 4, top 0            keypad: left 4, right 4, bottom 4, top 12 below display
class AnchorLayout : public ILayout {
 public:
  QSizeF layout(const std::vector<QWidget*>& items, const LayoutBounds& bounds) override;
};

}  // namespace abacor::kit
