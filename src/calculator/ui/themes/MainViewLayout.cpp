/*
 * Places the display, the keypad and the history panel in one pass from the top down. The
 * display's preferred height fixes where the keypad starts; the proportions of the bounds then
 * decide whether the history shares the keypad's row or lies over the other two.
 */
#include "calculator/ui/themes/MainViewLayout.h"

#include <algorithm>
#include <cmath>

#include "kit/Control.h"

namespace abacor {

QSizeF MainViewLayout::layout(const std::vector<QWidget*>& items, const kit::LayoutBounds& bounds) {
  QWidget* display = nullptr;
  QWidget* keypad = nullptr;
  QWidget* history = nullptr;
  for (QWidget* item : items) {
    if (display == nullptr && item->inherits("abacor::Display")) display = item;
    if (keypad == nullptr && item->inherits("abacor::Keypad")) keypad = item;
    if (history == nullptr && item->inherits("abacor::HistoryPanel")) history = item;
  }
  // A NaN bound counts as 0, and a height of 0 never passes isWide.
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
  const double below = std::max(0.0, height - top - padding_);
  const bool wide = isWide(width, height);
  if (history != nullptr && wide) {
    // Beside the keypad: the keypad keeps KEYPAD_SHARE of the width, the panel the rest.
    const double keypadWidth = std::floor(inner * KEYPAD_SHARE);
    if (keypad != nullptr) kit::Control::setLayoutGeometry(keypad, QRectF(padding_, top, keypadWidth, below));
    // With padding and spacing 10 and width 1000, inner is 980, the keypad takes 588 and the panel
    // runs from 608 to 990, 382 wide.
    const double x = padding_ + keypadWidth + spacing_;
    kit::Control::setLayoutGeometry(history, QRectF(x, top, std::max(0.0, padding_ + inner - x), below));
    return QSizeF(width, height);
  }
  if (keypad != nullptr) kit::Control::setLayoutGeometry(keypad, QRectF(padding_, top, inner, below));
  if (history != nullptr) {
    // The panel starts at y 0, so top is part of its height: top 100, below 410, gap 10 and share
    // 0.4 give 260.
    const double overlay = std::floor(top + std::max(0.0, below - keypadGap_) * overlayShare_);
    kit::Control::setLayoutGeometry(history, QRectF(padding_, 0, inner, overlay));
  }
  return QSizeF(width, height);
}

}  // namespace abacor
