/*
 * A push button that follows a single touch from press to release and draws a skin and label for
 * its current state. Touches, hover and enabling change the flags behind currentState(), and
 * setDown() and setHover() invalidate the control and emit stateChanged. A release inside the
 * touch bounds triggers the button unless a long press has already fired for that touch. Painting
 * picks the skin and font by state, with fallbacks.
 */
#include "kit/Button.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace abacor::kit {

Button::Button(QWidget* parent) : Control(parent) {
  // Makes Qt send the HoverEnter and HoverLeave events that event() relies on.
  setAttribute(Qt::WA_Hover);
  longPressTimer_.setSingleShot(true);
  longPressTimer_.setTimerType(Qt::PreciseTimer);
  connect(&longPressTimer_, &QTimer::timeout, this, &Button::onLongPressTimer);
}

Button::Button(const QString& label, QWidget* parent) : Button(parent) {
  label_ = label;
}

void Button::setLabel(const QString& label) {
  if (label == label_) return;
  label_ = label;
  invalidate(INVALIDATION_FLAG_DATA);
}

void Button::setHasLabel(bool hasLabel) {
  hasLabel_ = hasLabel;
  invalidate(INVALIDATION_FLAG_DATA);
}

void Button::setDefaultSkin(std::shared_ptr<const ISkin> skin) {
  defaultSkin_ = std::move(skin);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Button::setSkinForState(ControlState state, std::shared_ptr<const ISkin> skin) {
  skins_[static_cast<int>(state)] = std::move(skin);
  invalidate(INVALIDATION_FLAG_SKIN);
}

const ISkin* Button::skinFor(ControlState state) const {
  const auto& s = skins_[static_cast<int>(state)];
  // May be null when neither a state skin nor a default skin is set; paintEvent then draws the
  // label alone.
  return s ? s.get() : defaultSkin_.get();
}

void Button::setFontStyles(const TextFormat& format) {
  fontStyles_ = format;
  invalidate(INVALIDATION_FLAG_TEXT);
}

void Button::setDisabledFontStyles(const std::optional<TextFormat>& format) {
  disabledFontStyles_ = format;
  invalidate(INVALIDATION_FLAG_TEXT);
}

void Button::setSelectedFontStyles(const std::optional<TextFormat>& format) {
  selectedFontStyles_ = format;
  invalidate(INVALIDATION_FLAG_TEXT);
}

void Button::setFontStylesForState(ControlState state, const std::optional<TextFormat>& format) {
  stateFontStyles_[static_cast<int>(state)] = format;
  invalidate(INVALIDATION_FLAG_TEXT);
}

// The most specific format wins: the state's own, then disabled, then selected, then the base one.
// A state both disabled and selected therefore gets the disabled format if one is set.
const TextFormat& Button::fontStylesFor(ControlState state) const {
  const auto& f = stateFontStyles_[static_cast<int>(state)];
  if (f) return *f;
  if (isDisabledState(state) && disabledFontStyles_) return *disabledFontStyles_;
  if (isSelectedState(state) && selectedFontStyles_) return *selectedFontStyles_;
  return fontStyles_;
}

void Button::setPadding(const Padding& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void Button::setHorizontalAlign(Qt::Alignment a) {
  // The mask drops vertical bits, so the two alignments can be combined in paintEvent without
  // clashing. Alignment does not affect the measured size, so a repaint is enough.
  horizontalAlign_ = a & Qt::AlignHorizontal_Mask;
  update();
}

void Button::setVerticalAlign(Qt::Alignment a) {
  verticalAlign_ = a & Qt::AlignVertical_Mask;
  update();
}

ControlState Button::currentState() const {
  return controlState(isEnabled(), down_, hover_, isSelectedForState());
}

void Button::draw() {
  if (isInvalid(LOOK_FLAGS)) update();
  double w = padding_.left + padding_.right;
  double h = padding_.top + padding_.bottom;
  if (hasLabel_ && !label_.isEmpty()) {
    // The widest and tallest of the state formats, so the size does not jump between states.
    QFontMetricsF fm(fontStylesFor(currentState()).font);
    w += fm.horizontalAdvance(label_);
    h += fm.height();
  }
  // The default skin sets a minimum size; skins for single states are not measured. A label and
  // padding 60.3 wide with a skin 80 wide give 80, without a skin 61.
  if (defaultSkin_) {
    w = std::max(w, defaultSkin_->size().width());
    h = std::max(h, defaultSkin_->size().height());
  }
  saveMeasurements(std::ceil(w), std::ceil(h));
}

void Button::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const ControlState state = currentState();
  if (const ISkin* skin = skinFor(state)) skin->paint(p, QRectF(rect()), state);
  if (!hasLabel_ || label_.isEmpty()) return;
  const TextFormat& f = fontStylesFor(state);
  p.setFont(f.font);
  p.setPen(f.color);
  QRectF box = QRectF(rect()).adjusted(padding_.left, padding_.top, -padding_.right, -padding_.bottom);
  p.drawText(box, static_cast<int>(horizontalAlign_ | verticalAlign_), label_);
}

bool Button::isInside(const QPointF& p) const {
  return touchBounds().contains(p);
}

// touchId_ is the touch being followed, or -1 for none. Other touches are used up without effect
// while the button is enabled.
bool Button::touch(const Touch& t) {
  if (!isEnabled()) return false;
  switch (t.phase) {
    case TouchPhase::Began:
      if (touchId_ >= 0) return true;
      touchId_ = t.id;
      longPressFired_ = false;
      setDown(true);
      // The duration is in seconds and the timer takes milliseconds: 0.5 becomes 500.
      if (longPressEnabled_) longPressTimer_.start(static_cast<int>(std::lround(longPressDuration_ * 1000)));
      return true;
    case TouchPhase::Moved:
      if (t.id != touchId_) return true;
      // Sliding off the button releases it visually, and sliding back presses it again; the touch
      // stays followed throughout.
      setDown(isInside(t.position));
      return true;
    case TouchPhase::Cancelled:
      if (t.id != touchId_) return true;
      touchId_ = -1;
      longPressTimer_.stop();
      setDown(false);
      return true;
    case TouchPhase::Ended: {
      if (t.id != touchId_) return true;
      touchId_ = -1;
      longPressTimer_.stop();
      bool inside = isInside(t.position);
      // The press state is cleared before trigger(), so receivers of triggered see the button
      // already released.
      setDown(false);
      if (inside && !longPressFired_) trigger();
      return true;
    }
  }
  return true;
}

void Button::onLongPressTimer() {
  // If the finger is outside when the timer fires, no long press is reported. The timer runs once
  // per touch, so sliding back in does not restart it, and a release inside then triggers as
  // usual.
  if (touchId_ < 0 || !down_) return;
  longPressFired_ = true;
  emit longPressed();
}

void Button::trigger() {
  emit triggered();
}

void Button::setDown(bool down) {
  // Returning early on an unchanged value keeps stateChanged from firing for each move of a
  // finger.
  if (down == down_) return;
  down_ = down;
  invalidate(INVALIDATION_FLAG_STATE);
  emit stateChanged();
}

void Button::setHover(bool hover) {
  if (hover == hover_) return;
  hover_ = hover;
  invalidate(INVALIDATION_FLAG_STATE);
  emit stateChanged();
}

bool Button::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
      setHover(true);
      break;
    case QEvent::HoverLeave:
      setHover(false);
      break;
    case QEvent::EnabledChange:
      if (!isEnabled()) {
        // Disabling drops the touch being followed. Even if the button is enabled again before the
        // finger lifts, that release no longer matches touchId_ and triggers nothing.
        touchId_ = -1;
        longPressTimer_.stop();
        setDown(false);
      }
      break;
    default:
      break;
  }
  return Control::event(event);
}

}  // namespace abacor::kit
