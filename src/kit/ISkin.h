#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include "kit/ControlState.h"

namespace abacor::kit {

// The background of a control, drawn for a state. Skins keep no per-control state, so one
// skin may serve many controls.
class ISkin {
 public:
  virtual ~ISkin() = default;
  // Draws into target (logical pixels) for the painter's device pixel ratio.
  virtual void paint(QPainter& painter, const QRectF& target, ControlState state) const = 0;
  // The size before stretching; a control is at least this big.
  virtual QSizeF size() const = 0;
};

}  // namespace abacor::kit
