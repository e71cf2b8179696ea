#pragma once

#include <QPointF>

namespace abacor::kit {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One touch as controls see it, whether it came from the mouse or a touch screen. The mouse is
// touch id 0 (left button only); touch points are numbered from 1 by their Qt ids. A touch is
// delivered to the control it began on until it ends, with positions in that control's
// coordinates (outside its bounds once the finger moves away). A touch that an ancestor takes
// over (a scroll container that sees a drag begin) ends for the control with Cancelled: it
// forgets the touch without acting on it.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  QPointF position;
  QPointF globalPosition;
};

}  // namespace abacor::kit
