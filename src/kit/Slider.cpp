/*
 * Holds one number within a range and maps it to and from the position of a thumb on a track.
 * Changes from code and by touch end in setValue(), which snaps, stores, invalidates and signals.
 * draw() turns the value into geometry for the three child buttons, and valueAt() is its inverse,
 * reading the thumb's current size. touch() follows one finger at a time through touchId_, where
 * -1 means none.
 */
#include "kit/Slider.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

namespace abacor::kit {

namespace {

Button* part(QWidget* parent, const QString& styleName) {
  auto* b = new Button(parent);
  b->addStyleName(styleName);
  b->setHasLabel(false);
  b->setTouchable(false);
  return b;
}

}  // namespace

Slider::Slider(QWidget* parent)
    : Control(parent),
      thumb_(nullptr),
      minimumTrack_(part(this, MINIMUM_TRACK_STYLE_NAME)),
      maximumTrack_(part(this, MAXIMUM_TRACK_STYLE_NAME)) {
  thumb_ = part(this, THUMB_STYLE_NAME);
}

void Slider::setDirection(Qt::Orientation direction) {
  direction_ = direction;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

// A maximum below the minimum is raised to it, so (5, 2) becomes 5 to 5 and the clamp in snap()
// stays valid. The data flag is set even if the value did not change, since the thumb's place
// depends on the range too.
void Slider::setRange(double minimum, double maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  setValue(value_);
  invalidate(INVALIDATION_FLAG_DATA);
}

void Slider::setStep(double step) {
  step_ = std::max(0.0, step);
  setValue(value_);
}

double Slider::snap(double v) const {
  v = std::clamp(v, minimum_, maximum_);
  // Steps count from the minimum, and the cap matters when the range is no multiple of the step:
  // for 0 to 10 by 4, 10 rounds to 3 steps, 12, and is cut back to 10.
  if (step_ > 0) v = std::min(maximum_, minimum_ + std::round((v - minimum_) / step_) * step_);
  return v;
}

void Slider::setValue(double value) {
  double v = snap(value);
  // Compares after snapping, so a drag within one step emits nothing.
  if (v == value_) return;
  value_ = v;
  invalidate(INVALIDATION_FLAG_DATA);
  emit valueChanged(value_);
}

void Slider::swapName(Button* b, QString& current, const QString& next) {
  if (next == current) return;
  if (!current.isEmpty()) b->removeStyleName(current);
  current = next;
  if (!next.isEmpty()) b->addStyleName(next);
}

void Slider::setCustomThumbStyleName(const QString& name) {
  swapName(thumb_, thumbName_, name);
}
void Slider::setCustomMinimumTrackStyleName(const QString& name) {
  swapName(minimumTrack_, minTrackName_, name);
}
void Slider::setCustomMaximumTrackStyleName(const QString& name) {
  swapName(maximumTrack_, maxTrackName_, name);
}

double Slider::valueAt(QPointF p) const {
  QSizeF t = thumb_->size();
  double range = maximum_ - minimum_;
  double ratio = 0;
  if (direction_ == Qt::Vertical) {
    double travel = height() - t.height();
    // The thumb's centre travels only the height less one thumb, and y grows downwards, hence the
    // 1 minus. With height 220, thumb 20 and y 160 the ratio is 1 - 150 / 200 = 0.25.
    ratio = travel > 0 ? 1 - (p.y() - t.height() / 2) / travel : 0;
  } else {
    double travel = width() - t.width();
    ratio = travel > 0 ? (p.x() - t.width() / 2) / travel : 0;
  }
  return snap(minimum_ + std::clamp(ratio, 0.0, 1.0) * range);
}

void Slider::draw() {
  QSizeF thumb = preferredSizeOf(thumb_);
  QSizeF minT = preferredSizeOf(minimumTrack_);
  QSizeF maxT = preferredSizeOf(maximumTrack_);
  const bool vertical = direction_ == Qt::Vertical;
  if (vertical) {
    saveMeasurements(std::max({thumb.width(), minT.width(), maxT.width()}),
                     std::max({thumb.height(), minT.height(), maxT.height()}));
  } else {
    saveMeasurements(std::max({thumb.width(), minT.width(), maxT.width()}),
                     std::max({thumb.height(), minT.height(), maxT.height()}));
  }
  const double range = maximum_ - minimum_;
  const double ratio = range > 0 ? (value_ - minimum_) / range : 0;
  const double w = width();
  const double h = height();
  if (vertical) {
    // The same numbers backwards: ratio 0.25 puts y at 150 and the centre, where the two tracks
    // meet, at 160.
    double y = (h - thumb.height()) * (1 - ratio);
    double cx = (w - thumb.width()) / 2;
    double centre = y + thumb.height() / 2;
    double tw = std::max(minT.width(), maxT.width());
    double tx = (w - tw) / 2;
    setLayoutGeometry(maximumTrack_, QRectF(tx, 0, tw, centre));
    setLayoutGeometry(minimumTrack_, QRectF(tx, centre, tw, h - centre));
    setLayoutGeometry(thumb_, QRectF(cx, y, thumb.width(), thumb.height()));
  } else {
    double x = (w - thumb.width()) * ratio;
    double cy = (h - thumb.height()) / 2;
    double centre = x + thumb.width() / 2;
    double th = std::max(minT.height(), maxT.height());
    double ty = (h - th) / 2;
    setLayoutGeometry(minimumTrack_, QRectF(0, ty, centre, th));
    setLayoutGeometry(maximumTrack_, QRectF(centre, ty, w - centre, th));
    setLayoutGeometry(thumb_, QRectF(x, cy, thumb.width(), thumb.height()));
  }
  thumb_->raise();
}

bool Slider::touch(const Touch& t) {
  if (!isEnabled()) return false;
  const bool vertical = direction_ == Qt::Vertical;
  auto along = [vertical](QPointF p) { return vertical ? p.y() : p.x(); };
  switch (t.phase) {
    case TouchPhase::Began: {
      if (touchId_ >= 0) return true;
      touchId_ = t.id;
      QRectF thumbRect(thumb_->geometry());
      if (thumbRect.contains(t.position)) {
        // Keeps the distance from finger to thumb centre, so the thumb does not jump: grabbed at
        // 104 with its centre at 100, a move to 154 aims the centre at 150.
        grabOffset_ = along(t.position) - along(thumbRect.center());
      } else if (trackMode_ == TrackInteractionMode::ToValue) {
        grabOffset_ = 0;
        setValue(valueAt(t.position));
      } else {
        grabOffset_ = 0;
        double target = valueAt(t.position);
        setValue(target > value_ ? value_ + page() : value_ - page());
        touchId_ = -1;  // a page step per touch
      }
      return true;
    }
    case TouchPhase::Moved: {
      if (t.id != touchId_) return true;
      QPointF p = t.position;
      if (vertical) {
        p.ry() -= grabOffset_;
      } else {
        p.rx() -= grabOffset_;
      }
      setValue(valueAt(p));
      return true;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      if (t.id == touchId_) touchId_ = -1;
      return true;
  }
  return true;
}

void Slider::changeEvent(QEvent* event) {
  Control::changeEvent(event);
  // touch() ignores everything while disabled, so the end of a running drag would be missed and
  // the stale id would block later touches.
  if (event->type() == QEvent::EnabledChange) touchId_ = -1;
}

}  // namespace abacor::kit
