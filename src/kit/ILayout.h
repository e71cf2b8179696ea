#pragma once

#include <QSizeF>
#include <QWidget>
#include <vector>

#include "kit/LayoutData.h"

namespace abacor::kit {

// The room a layout may use: the container's inner size when it is known (NaN when the
// container sizes itself to its content), and the limits of the container.
struct LayoutBounds {
  double width = UNSET;
  double height = UNSET;
  double minWidth = 0;
  double minHeight = 0;
  double maxWidth = UNSET;
  double maxHeight = UNSET;
};

// Places the children of a container (Control::setLayoutGeometry) and reports the size the
// content takes, including the layout's paddings.
class ILayout {
 public:
  virtual ~ILayout() = default;
  virtual QSizeF layout(const std::vector<QWidget*>& items, const LayoutBounds& bounds) = 0;
};

// The layout data of a widget (defaults for widgets that are not controls).
const LayoutData& layoutDataOf(const QWidget* widget);

}  // namespace abacor::kit
