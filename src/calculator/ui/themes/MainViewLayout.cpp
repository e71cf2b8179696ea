#include "calculator/ui/themes/MainViewLayout.h"

#include <algorithm>
#include <cmath>

#include "kit/Control.h"

namespace abacor {

QSizeF MainViewLayout::layout(const std::vector<QWidget*>& items, const kit::LayoutBounds& bounds) {
  QWidget* display = nullptr;
  QWidget* keypad = nullptr;
  for (QWidget* item : items) {
    if (display == nullptr && item->inherits("abacor::Display")) display = item;
    if (keypad == nullptr && item->inherits("abacor::Keypad")) keypad = item;
  }
  const double width = std::isnan(bounds.width) ? 0 : bounds.width;
  const double height = std::isnan(bounds.height) ? 0 : bounds.height;
  const double inner = std::max(0.0, width - 2 * padding_);
  double top = 0;
  if (display != nullptr) {
    const double h = kit::Control::preferredSizeOf(display).height();
    kit::Control::setLayoutGeometry(display, QRectF(padding_, 0, inner, h));
    top = h + spacing_;
  } else {
    top = padding_;
  }
  if (keypad != nullptr)
    kit::Control::setLayoutGeometry(keypad,
                                    QRectF(padding_, top, inner, std::max(0.0, height - top - padding_)));
  return QSizeF(width, height);
}

}  // namespace abacor
