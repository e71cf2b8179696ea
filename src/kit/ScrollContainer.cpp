/*
 * Keeps one scroll position that touches, wheel events, animation frames and setters all change
 * through setPosition, which requests a redraw and emits scrolled. A drag goes through beginTouch
 * and followTouch, and its release through throwWith, which starts an animation or finishes at
 * once. While an animation runs, tick moves the position until finishScroll snaps it and emits
 * scrollCompleted. Drawing measures the content, clamps the position to the new bounds, then
 * places the content and the bars.
 */
#include "kit/ScrollContainer.h"

#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace abacor::kit {

ScrollContainer::ScrollContainer(QWidget* parent)
    : Control(parent),
      hBar_(new SimpleScrollBar(Qt::Horizontal, this)),
      vBar_(new SimpleScrollBar(Qt::Vertical, this)) {
  hBar_->addStyleName(HORIZONTAL_SCROLL_BAR_STYLE_NAME);
  vBar_->addStyleName(VERTICAL_SCROLL_BAR_STYLE_NAME);
  hBar_->hide();
  vBar_->hide();
  frame_.setTimerType(Qt::PreciseTimer);
  frame_.setInterval(FRAME_MS);
  connect(&frame_, &QTimer::timeout, this, &ScrollContainer::tick);
  hideBars_.setSingleShot(true);
  // A single-shot timer is already inactive when it fires, so the redraw requested here finds no
  // reason to keep floating bars visible.
  connect(&hideBars_, &QTimer::timeout, this, [this] { invalidate(INVALIDATION_FLAG_SCROLL); });
  touchClock_.start();
}

void ScrollContainer::setViewPort(QWidget* content) {
  if (content == content_) return;
  delete content_.data();
  content_ = content;
  if (content != nullptr) {
    content->setParent(this);
    // The bars are siblings of the content, so it goes to the bottom of the stack to stay beneath
    // them.
    content->lower();
    content->show();
  }
  // The scroll position is kept; the next draw clamps it to the new content's size.
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScrollContainer::setPadding(const Padding& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void ScrollContainer::setHorizontalScrollPolicy(ScrollPolicy p) {
  hPolicy_ = p;
  invalidate(INVALIDATION_FLAG_SCROLL);
}

void ScrollContainer::setVerticalScrollPolicy(ScrollPolicy p) {
  vPolicy_ = p;
  invalidate(INVALIDATION_FLAG_SCROLL);
}

void ScrollContainer::setDecelerationRate(double rate) {
  // Both ends are excluded because throwAxis divides by ln(rate), which is 0 at rate 1 and
  // infinite at rate 0. Other values, NaN included, leave the old rate in place.
  if (rate > 0 && rate < 1) decelerationRate_ = rate;
}

void ScrollContainer::setScrollBarDisplayMode(ScrollBarDisplayMode mode) {
  barMode_ = mode;
  invalidate(INVALIDATION_FLAG_SCROLL);
}

void ScrollContainer::swapStyleName(Control* c, QString& current, const QString& next) {
  if (next == current) return;
  if (!current.isEmpty()) c->removeStyleName(current);
  current = next;
  if (!next.isEmpty()) c->addStyleName(next);
}

void ScrollContainer::setCustomHorizontalScrollBarStyleName(const QString& name) {
  swapStyleName(hBar_, hBarStyle_, name);
}
void ScrollContainer::setCustomVerticalScrollBarStyleName(const QString& name) {
  swapStyleName(vBar_, vBarStyle_, name);
}

double ScrollContainer::maxHorizontalScrollPosition() const {
  // Relies on the content size stored by the last draw, so new content changes the bounds only
  // once it has been drawn. Content 500 wide with paddings of 10 and 10 in a container 200 wide
  // gives 320.
  return std::max(0.0, contentSize_.width() + padding_.left + padding_.right - width());
}

double ScrollContainer::maxVerticalScrollPosition() const {
  return std::max(0.0, contentSize_.height() + padding_.top + padding_.bottom - height());
}

bool ScrollContainer::scrollsHorizontally() const {
  return hPolicy_ == ScrollPolicy::On ||
         (hPolicy_ == ScrollPolicy::Auto && maxHorizontalScrollPosition() > 0);
}

bool ScrollContainer::scrollsVertically() const {
  return vPolicy_ == ScrollPolicy::On || (vPolicy_ == ScrollPolicy::Auto && maxVerticalScrollPosition() > 0);
}

QPointF ScrollContainer::clamp(QPointF p) const {
  return {std::clamp(p.x(), 0.0, maxHorizontalScrollPosition()),
          std::clamp(p.y(), 0.0, maxVerticalScrollPosition())};
}

void ScrollContainer::setPosition(QPointF p) {
  // Returning here spares a redraw and a scrolled signal when nothing moved. Callers clamp first;
  // this method does not.
  if (p == position_) return;
  position_ = p;
  invalidate(INVALIDATION_FLAG_SCROLL);
  emit scrolled();
}

void ScrollContainer::setHorizontalScrollPosition(double x) {
  // A running animation would overwrite the new position on its next frame.
  stopScrolling();
  setPosition(clamp({x, position_.y()}));
}

void ScrollContainer::setVerticalScrollPosition(double y) {
  stopScrolling();
  setPosition(clamp({position_.x(), y}));
}

void ScrollContainer::scrollToPosition(double x, double y, double durationMs) {
  QPointF to = clamp({x, y});
  // A jump emits scrolled if it moves the content, but not scrollCompleted.
  if (durationMs <= 0 || to == position_) {
    stopScrolling();
    setPosition(to);
    return;
  }
  startAnimation(to, durationMs, 0);
}

void ScrollContainer::stopScrolling() {
  animating_ = false;
  frame_.stop();
}

std::optional<double> ScrollContainer::throwTarget() const {
  if (!animating_) return std::nullopt;
  return animation_.to.x();
}

void ScrollContainer::setThrowTarget(double x) {
  if (!animating_) return;
  // At 200 ms into a 500 ms animation, 300 ms remain. The floor of 1 ms keeps the duration
  // positive, since tick divides by it.
  double remaining =
      std::max(1.0, animation_.duration - static_cast<double>(animation_.clock.nsecsElapsed()) / 1e6);
  startAnimation(clamp({x, animation_.to.y()}), remaining, animation_.rate);
}

void ScrollContainer::startAnimation(QPointF to, double durationMs, double rate) {
  // Starting from the current position lets setThrowTarget redirect a running animation without a
  // visible jump.
  animation_.from = position_;
  animation_.to = to;
  animation_.duration = durationMs;
  animation_.rate = rate;
  animation_.clock.start();
  animating_ = true;
  hideBars_.stop();
  invalidate(INVALIDATION_FLAG_SCROLL);
  frame_.start();
}

void ScrollContainer::tick() {
  if (!animating_) return;
  const Animation& a = animation_;
  // Progress comes from elapsed time rather than a count of frames, so late frames do not lengthen
  // the animation.
  double t = static_cast<double>(a.clock.nsecsElapsed()) / 1e6;
  if (t >= a.duration) {
    // The bounds may have shrunk since the animation began, so the target is clamped again.
    setPosition(clamp(a.to));
    finishScroll();
    return;
  }
  double p = 0;
  // At rate 0.998 over 1000 ms, p is about 0.73 halfway through, and it reaches exactly 1 at the
  // full duration.
  if (a.rate > 0) {
    // The free throw's exponential decay, scaled to end exactly at the target.
    p = (1 - std::pow(a.rate, t)) / (1 - std::pow(a.rate, a.duration));
  } else {
    // The cubic ease-out covers most of the way early: at half time u is 0.5 and p is 0.875.
    double u = 1 - t / a.duration;
    p = 1 - u * u * u;
  }
  setPosition(clamp(a.from + (a.to - a.from) * p));
}

void ScrollContainer::finishScroll() {
  stopScrolling();
  // The final position is set before scrollCompleted is emitted, so listeners read the resting
  // place. The hook may return a point outside the bounds, hence the clamp around it.
  setPosition(clamp(snapPosition(position_)));
  if (barMode_ == ScrollBarDisplayMode::Float) hideBars_.start(500);
  emit scrollCompleted();
}

double ScrollContainer::throwAxis(double start, double v, double min, double max, double& duration) const {
  duration = 0;
  // Below the minimum speed the logarithm further down would give a negative duration.
  if (std::abs(v) < MIN_THROW_VELOCITY) return start;
  const double lnr = std::log(decelerationRate_);
  // This is the time at which |v| * rate^t falls to the minimum speed, and the next step adds up
  // the distance covered until then. At rate 0.998 and 1 px/ms it is about 1954 ms and 490 px.
  duration = std::log(MIN_THROW_VELOCITY / std::abs(v)) / lnr;
  double target = start + v * (1 - std::pow(decelerationRate_, duration)) / -lnr;
  double edge = target > max ? max : target < min ? min : target;
  if (edge != target) {
    // Arrive at the end when the free throw would pass it.
    double arg = 1 - (edge - start) * -lnr / v;
    // arg is rate^t at the moment the curve meets the edge. If the throw above starts at 0 and the
    // end is at 200, arg is about 0.6 and the time about 255 ms. The logarithm needs a positive
    // arg; otherwise the free duration stays.
    duration = arg > 0 ? std::min(duration, std::log(arg) / lnr) : duration;
    target = edge;
  }
  return target;
}

void ScrollContainer::throwWith(QPointF v) {
  double tx = 0;
  double ty = 0;
  // An axis that does not scroll keeps its position and contributes no time.
  QPointF to(scrollsHorizontally() ? throwAxis(position_.x(), v.x(), 0, maxHorizontalScrollPosition(), tx)
                                   : position_.x(),
             scrollsVertically() ? throwAxis(position_.y(), v.y(), 0, maxVerticalScrollPosition(), ty)
                                 : position_.y());
  // One animation drives both axes, so the axis with the shorter throw is stretched to the longer
  // time.
  double duration = std::max(tx, ty);
  to = clamp(snapPosition(to));
  // A release too slow or too short to animate still ends through finishScroll, so scrollCompleted
  // follows every drag that ends here.
  if (duration < FRAME_MS || to == position_) {
    finishScroll();
    return;
  }
  startAnimation(to, duration, decelerationRate_);
}

QPointF ScrollContainer::velocity() const {
  if (samples_.size() < 2) return {};
  const auto& last = samples_.back();
  // Samples run from oldest to newest, so the first one at most 100 ms old gives the average over
  // the longest allowed window. With x at 0, 30 and 90 px at 0, 60 and 120 ms, the first is too
  // old and the result is (90 - 30) / 60 = 1 px/ms. Requiring dt > 0 avoids dividing by zero when
  // samples share a millisecond.
  for (const auto& s : samples_) {
    qint64 dt = last.first - s.first;
    if (dt <= 100 && dt > 0) {
      QPointF v = (last.second - s.second) / static_cast<double>(dt);
      return {std::clamp(v.x(), -MAX_THROW_VELOCITY, MAX_THROW_VELOCITY),
              std::clamp(v.y(), -MAX_THROW_VELOCITY, MAX_THROW_VELOCITY)};
    }
  }
  return {};
}

void ScrollContainer::beginTouch(const Touch& t) {
  // A non-negative id means a finger is being followed; callers check this so that a second finger
  // cannot restart the gesture.
  touchId_ = t.id;
  stopScrolling();
  dragging_ = false;
  touchStart_ = t.globalPosition;
  positionAtTouch_ = position_;
  samples_.clear();
  samples_.emplace_back(touchClock_.elapsed(), t.globalPosition);
}

bool ScrollContainer::followTouch(const Touch& t) {
  // Samples more than 200 ms older than the newest are then dropped, but two are kept because
  // velocity needs a pair.
  samples_.emplace_back(touchClock_.elapsed(), t.globalPosition);
  while (samples_.size() > 2 && samples_.back().first - samples_.front().first > 200) samples_.pop_front();
  QPointF delta = t.globalPosition - touchStart_;
  if (!dragging_) {
    bool h = scrollsHorizontally() && std::abs(delta.x()) > dragThreshold_;
    bool v = scrollsVertically() && std::abs(delta.y()) > dragThreshold_;
    if (!h && !v) return false;
    dragging_ = true;
    // Measuring restarts where the threshold was passed, so the content does not jump. With a
    // threshold of 6, a move to 7 px starts the drag without scrolling, and a further move to 10
    // px scrolls 3 px.
    touchStart_ = t.globalPosition;
    positionAtTouch_ = position_;
    hideBars_.stop();
    invalidate(INVALIDATION_FLAG_SCROLL);
    emit dragStarted();
    return true;
  }
  // Moving the finger right lowers the position, hence the subtraction. Once dragging, both
  // scrollable axes follow, even if only one passed the threshold.
  QPointF next(scrollsHorizontally() ? positionAtTouch_.x() - delta.x() : position_.x(),
               scrollsVertically() ? positionAtTouch_.y() - delta.y() : position_.y());
  setPosition(clamp(next));
  return true;
}

// A touch of a control in the content: followed from its start, taken over as a drag.
bool ScrollContainer::interceptTouch(const Touch& t) {
  switch (t.phase) {
    case TouchPhase::Began:
      if (touchId_ < 0) beginTouch(t);
      return false;
    case TouchPhase::Moved:
      return t.id == touchId_ && followTouch(t);
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      // Frees the slot for the next finger. No tap is emitted on this path.
      if (t.id == touchId_) touchId_ = -1;
      return false;
  }
  return false;
}

bool ScrollContainer::touch(const Touch& t) {
  switch (t.phase) {
    case TouchPhase::Began:
      if (touchId_ < 0) beginTouch(t);
      return true;
    case TouchPhase::Moved:
      if (t.id == touchId_) followTouch(t);
      return true;
    case TouchPhase::Cancelled:
      // Other fingers are consumed without any effect.
      if (t.id != touchId_) return true;
      touchId_ = -1;
      // A cancelled drag is snapped into place but never thrown, and a cancelled touch that was no
      // drag emits no tap.
      if (dragging_) {
        dragging_ = false;
        emit dragEnded();
        finishScroll();
      }
      return true;
    case TouchPhase::Ended:
      if (t.id != touchId_) return true;
      touchId_ = -1;
      // The release counts: a finger that stopped before lifting throws nothing.
      samples_.emplace_back(touchClock_.elapsed(), t.globalPosition);
      if (dragging_) {
        dragging_ = false;
        emit dragEnded();
        // The scroll position moves against the finger, so the speed is negated.
        throwWith(-velocity());
      } else {
        // The content's own position already holds padding and scroll offset. With padding 10 and
        // scroll 100 it is at -90, so a tap at 50 becomes 140.
        QPointF origin = content_ ? QPointF(content_->pos()) : QPointF();
        emit tapped(t.position - origin);
      }
      return true;
  }
  return true;
}

void ScrollContainer::wheelEvent(QWheelEvent* event) {
  // Fine-resolution wheels and touchpads send parts of a notch; what a snapped position has not
  // taken yet waits for the next event instead of being lost.
  const QPointF steps = QPointF(event->angleDelta()) / 120.0 * wheelStep_ + wheelRemainder_;
  QPointF next = position_;
  if (wheelHorizontal_) {
    next.rx() -= steps.y() + steps.x();
  } else {
    next.rx() -= steps.x();
    next.ry() -= steps.y();
  }
  const QPointF bounded = clamp(next);
  // Suppose snapping goes to the nearest 10 px and each event asks for 4 px from position 0. The
  // first gives bounded 4 and snapped 0, leaving -4 to carry; the second then reaches 8 and snaps
  // to 10.
  const QPointF snapped = clamp(snapPosition(bounded));
  // Clearing the remainder here keeps a push against the edge from affecting a later turn the
  // other way.
  if (bounded == position_) {
    // At the edge the wheel is the parent's.
    wheelRemainder_ = {};
    event->ignore();
    return;
  }
  event->accept();
  // The part not yet scrolled (within the edges), back in the wheel's own directions.
  const QPointF left = snapped - bounded;
  wheelRemainder_ = wheelHorizontal_ ? QPointF(0, left.x()) : left;
  // The event is accepted and its remainder kept, but a running animation is left alone until the
  // wheel really moves the content.
  if (snapped == position_) return;
  stopScrolling();
  setPosition(snapped);
  emit scrollCompleted();
}

void ScrollContainer::draw() {
  const double innerW = std::max(0.0, width() - padding_.left - padding_.right);
  const double innerH = std::max(0.0, height() - padding_.top - padding_.bottom);
  QSizeF size;
  if (content_) {
    // A direction that does not scroll gives the content its width first (wrapped text).
    setLayoutSize(content_, hPolicy_ == ScrollPolicy::Off ? innerW : UNSET,
                  vPolicy_ == ScrollPolicy::Off ? innerH : UNSET);
    QSizeF pref = preferredSizeOf(content_);
    // An axis with policy Off gets exactly the inner size, which leaves it nothing to scroll as
    // long as the paddings fit.
    size = QSizeF(hPolicy_ == ScrollPolicy::Off ? innerW : std::max(pref.width(), innerW),
                  vPolicy_ == ScrollPolicy::Off ? innerH : std::max(pref.height(), innerH));
    // The requested size comes from the preferred size, not from the stretched one; otherwise the
    // container would ask for at least its present size and hold itself open.
    const QSizeF measured = measure(pref);
    saveMeasurements(measured.width(), measured.height());
  }
  contentSize_ = size;
  // Assigned directly, after contentSize_ is updated, so that drawing neither emits scrolled nor
  // requests another draw.
  position_ = clamp(position_);
  if (content_) {
    setLayoutGeometry(content_, QRectF(padding_.left - position_.x(), padding_.top - position_.y(),
                                       size.width(), size.height()));
  }
  updateBars();
}

QSizeF ScrollContainer::measure(QSizeF content) const {
  return {std::ceil(content.width() + padding_.left + padding_.right),
          std::ceil(content.height() + padding_.top + padding_.bottom)};
}

// A horizontal bar spans the inner width (between the paddings), a vertical one the height.
void ScrollContainer::updateBars() {
  const bool active = animating_ || dragging_ || hideBars_.isActive();
  auto place = [&](SimpleScrollBar* bar, ScrollPolicy policy, bool scrolls, double max, double page,
                   double value, bool horizontal) {
    // Fixed ignores whether there is anything to scroll, while the other visible modes need a
    // positive maximum. Float also needs current activity.
    bool show = (barMode_ == ScrollBarDisplayMode::Fixed && policy != ScrollPolicy::Off) ||
                (barMode_ != ScrollBarDisplayMode::None && scrolls && max > 0 &&
                 (barMode_ == ScrollBarDisplayMode::FixedFloat || active));
    // isHidden() reports the bar's own flag, so equality with show means a change is due.
    // isVisible() would also be false whenever the parent is hidden.
    if (bar->isHidden() == show) bar->setVisible(show);
    if (!show) return;
    if (bar->maximum() != max || bar->page() != page) bar->setRange(0, max, page);
    if (bar->value() != value) bar->setValue(value);
    QSizeF s = preferredSizeOf(bar);
    const double innerW = std::max(0.0, width() - padding_.left - padding_.right);
    setLayoutGeometry(bar, horizontal ? QRectF(padding_.left, height() - s.height(), innerW, s.height())
                                      : QRectF(width() - s.width(), 0, s.width(), height()));
    bar->raise();
  };
  const double innerW = std::max(0.0, width() - padding_.left - padding_.right);
  place(hBar_, hPolicy_, scrollsHorizontally(), maxHorizontalScrollPosition(), innerW, position_.x(), true);
  place(vBar_, vPolicy_, scrollsVertically(), maxVerticalScrollPosition(), height(), position_.y(), false);
}

}  // namespace abacor::kit
