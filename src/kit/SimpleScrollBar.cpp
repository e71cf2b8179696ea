/*
 * Records a range, a page and a value, and turns them into a thumb rectangle at the next draw.
 * setRange and setValue only store and invalidate, so several changes can precede one layout. The
 * value is stored as given and limited to the range only while drawing, so it may be set before
 * its range.
 */
#include "kit/SimpleScrollBar.h"

#include <algorithm>
#include <cmath>

namespace abacor::kit {

SimpleScrollBar::SimpleScrollBar(Qt::Orientation direction, QWidget* parent)
    : Control(parent), direction_(direction), thumb_(new Button(this)) {
  thumb_->addStyleName(THUMB_STYLE_NAME);
  thumb_->setHasLabel(false);
  thumb_->setTouchable(false);
  setTouchable(false);
}

void SimpleScrollBar::setRange(double minimum, double maximum, double page) {
  if (minimum == minimum_ && maximum == maximum_ && page == page_) return;
  minimum_ = minimum;
  // A maximum below the minimum gives an empty range, which draws as a thumb filling the track.
  maximum_ = std::max(minimum, maximum);
  page_ = std::max(0.0, page);
  invalidate(INVALIDATION_FLAG_DATA);
}

void SimpleScrollBar::setValue(double value) {
  if (value == value_) return;
  value_ = value;
  invalidate(INVALIDATION_FLAG_DATA);
}

void SimpleScrollBar::setPadding(const Padding& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void SimpleScrollBar::setCustomThumbStyleName(const QString& name) {
  if (name == customThumbStyleName_) return;
  if (!customThumbStyleName_.isEmpty()) thumb_->removeStyleName(customThumbStyleName_);
  customThumbStyleName_ = name;
  if (!name.isEmpty()) thumb_->addStyleName(name);
}

void SimpleScrollBar::draw() {
  QSizeF thumbSize = preferredSizeOf(thumb_);
  const bool horizontal = direction_ == Qt::Horizontal;
  saveMeasurements(thumbSize.width() + padding_.left + padding_.right,
                   thumbSize.height() + padding_.top + padding_.bottom);
  const QRectF track =
      QRectF(rect()).adjusted(padding_.left, padding_.top, -padding_.right, -padding_.bottom);
  const double trackLength = horizontal ? track.width() : track.height();
  const double range = maximum_ - minimum_;
  const double minThumb = horizontal ? thumbSize.width() : thumbSize.height();
  // With a track of 100, a range of 0 to 300 and a page of 100, the length is 100 * 100 / 400 =
  // 25. A value of 150 then starts the thumb at (100 - 25) * 0.5 = 37.5.
  double length = range > 0 ? trackLength * page_ / (range + page_) : trackLength;
  // The lower bound is capped by the track length because std::clamp requires it not to exceed the
  // upper one.
  length = std::clamp(length, std::min(minThumb, trackLength), std::max(0.0, trackLength));
  // Past either end (an overshoot) the thumb stays at that end.
  double ratio = range > 0 ? std::clamp((value_ - minimum_) / range, 0.0, 1.0) : 0;
  double start = (trackLength - length) * ratio;
  if (horizontal) {
    setLayoutGeometry(thumb_, QRectF(track.left() + start, track.top(), length, track.height()));
  } else {
    setLayoutGeometry(thumb_, QRectF(track.left(), track.top() + start, track.width(), length));
  }
}

}  // namespace abacor::kit
