/*
 * Paints a flat fill whose colour is looked up by state at each paint() call. The setters send no
 * notice, so a change shows when the control using the skin next repaints.
 */
#pragma once

#include <QColor>
#include <array>
#include <optional>

#include "kit/ISkin.h"

namespace abacor::kit {

// A solid rectangle (colour with alpha) per state; states without a colour use the default.
class ColorSkin : public ISkin {
 public:
  explicit ColorSkin(const QColor& color = Qt::transparent, QSizeF size = {0, 0})
      : color_(color), size_(size) {}

  void setColor(const QColor& color) { color_ = color; }
  void setColorForState(ControlState state, const QColor& color) {
    byState_[static_cast<int>(state)] = color;
  }
  QColor colorFor(ControlState state) const {
    // A state set to a transparent colour still counts as set: it paints nothing instead of
    // falling back to the default.
    const auto& c = byState_[static_cast<int>(state)];
    return c ? *c : color_;
  }
  void setSize(QSizeF size) { size_ = size; }

  void paint(QPainter& painter, const QRectF& target, ControlState state) const override {
    QColor c = colorFor(state);
    if (c.alpha() > 0) painter.fillRect(target, c);
  }
  QSizeF size() const override { return size_; }

 private:
  QColor color_;
  std::array<std::optional<QColor>, CONTROL_STATE_COUNT> byState_{};
  QSizeF size_;
};

}  // namespace abacor::kit
