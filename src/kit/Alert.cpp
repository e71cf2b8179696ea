/*
 * Shows a titled message with buttons as a pop-up and reports the chosen button once. Button taps
 * and keys both end in close(), which takes the alert out of its PopUpManager, or hides it when it
 * has none, and then emits closed. draw() first measures the parts to propose a size, then lays
 * them out in the size the alert really has.
 */
#include "kit/Alert.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "kit/PopUpManager.h"

namespace abacor::kit {

Alert::Alert(QWidget* parent)
    : Control(parent),
      header_(new Header(this)),
      scroller_(new ScrollContainer(this)),
      message_(new Label),
      buttons_(new ButtonGroup(this)) {
  header_->addStyleName(HEADER_STYLE_NAME);
  message_->addStyleName(MESSAGE_STYLE_NAME);
  message_->setWordWrap(true);
  buttons_->addStyleName(BUTTON_GROUP_STYLE_NAME);
  buttons_->setDirection(Qt::Horizontal);
  scroller_->setHorizontalScrollPolicy(ScrollPolicy::Off);
  scroller_->setViewPort(message_);
  connect(buttons_, &ButtonGroup::triggered, this, [this](int index) { close(index); });
  setFocusPolicy(Qt::StrongFocus);
}

Alert* Alert::show(PopUpManager& popUps, const QString& title, const QString& message,
                   const QStringList& buttons, bool modal, bool centered) {
  auto* alert = new Alert;
  alert->setTitle(title);
  alert->setMessage(message);
  alert->setButtons(buttons);
  // Set before the alert is added, so a close() during addPopUp already goes through the manager.
  alert->popUps_ = &popUps;
  popUps.addPopUp(alert, modal, centered);
  return alert;
}

void Alert::setCustomHeaderStyleName(const QString& name) {
  if (name == headerName_) return;
  // Only the previous custom name is taken off; the fixed style name from the constructor stays.
  if (!headerName_.isEmpty()) header_->removeStyleName(headerName_);
  headerName_ = name;
  if (!name.isEmpty()) header_->addStyleName(name);
}

void Alert::setCustomButtonGroupStyleName(const QString& name) {
  if (name == buttonGroupName_) return;
  if (!buttonGroupName_.isEmpty()) buttons_->removeStyleName(buttonGroupName_);
  buttonGroupName_ = name;
  if (!name.isEmpty()) buttons_->addStyleName(name);
}

void Alert::setPadding(const Padding& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void Alert::setGap(double gap) {
  gap_ = gap;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void Alert::setBackgroundSkin(std::shared_ptr<const ISkin> skin) {
  background_ = std::move(skin);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Alert::close(int buttonIndex) {
  // A second tap or key press after the first does nothing, so closed is emitted once per alert.
  if (closing_) return;
  closing_ = true;
  if (popUps_ && popUps_->isPopUp(this)) {
    popUps_->removePopUp(this, true);
  } else {
    hide();
    deleteLater();
  }
  // Emitted after the removal, so receivers find the alert already gone from the manager. The
  // removal must therefore not delete the alert on the spot.
  emit closed(buttonIndex);
}

void Alert::draw() {
  if (background_ && isInvalid(INVALIDATION_FLAG_SKIN | INVALIDATION_FLAG_STATE)) update();
  const QSizeF hs = preferredSizeOf(header_);
  const QSizeF bs = preferredSizeOf(buttons_);
  const Padding& mp = message_->padding();
  // The width of the message without wrapping, including the label's own padding.
  const double natural = message_->measureText(UNSET).width() + mp.left + mp.right;
  double w = std::max({hs.width(), bs.width(), natural}) + padding_.left + padding_.right;
  // An unset maximum is NaN and sets no limit. The minimum is applied last and wins over a smaller
  // maximum. With side paddings of 10 and a widest part of 500, w is 520; a maximum of 300 makes
  // it 300 and innerW 280.
  if (!std::isnan(maxWidth())) w = std::min(w, maxWidth());
  w = std::max(w, minWidth());
  const double innerW = std::max(0.0, w - padding_.left - padding_.right);
  const double messageH = std::ceil(
      message_->measureText(std::max(1.0, innerW - mp.left - mp.right)).height() + mp.top + mp.bottom);
  double h = padding_.top + hs.height() + gap_ + messageH + gap_ + bs.height() + padding_.bottom;
  saveMeasurements(std::ceil(w), std::ceil(h));

  // Laid out at the size the alert was given; the message area takes what is left.
  const double aw = std::max(0.0, width() - padding_.left - padding_.right);
  const double top = padding_.top + hs.height() + gap_;
  const double buttonsTop = height() - padding_.bottom - bs.height();
  setLayoutGeometry(header_, QRectF(padding_.left, padding_.top, aw, hs.height()));
  // With height 200, paddings 10, header 30, gap 5 and buttons 40, top is 45 and buttonsTop 150,
  // which leaves the message 100. If too little is left, the height stops at 0.
  setLayoutGeometry(scroller_, QRectF(padding_.left, top, aw, std::max(0.0, buttonsTop - gap_ - top)));
  setLayoutGeometry(buttons_, QRectF(padding_.left, buttonsTop, aw, bs.height()));
}

void Alert::paintEvent(QPaintEvent*) {
  if (!background_) return;
  QPainter p(this);
  background_->paint(p, QRectF(rect()), isEnabled() ? ControlState::Up : ControlState::Disabled);
}

bool Alert::event(QEvent* event) {
  // No window shortcut runs behind an alert that has the keyboard.
  if (event->type() == QEvent::ShortcutOverride) {
    // Accepting this event makes Qt deliver the key as an ordinary key press instead of running a
    // shortcut.
    event->accept();
    return true;
  }
  return Control::event(event);
}

void Alert::keyPressEvent(QKeyEvent* event) {
  event->accept();
  // With several buttons no key stands for one of them, so the key is used up without effect.
  if (buttons_->buttons().size() != 1) return;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      close(0);
      break;
    case Qt::Key_Escape:
      close(-1);
      break;
    default:
      break;
  }
}

// Touches on the body go nowhere else.
bool Alert::touch(const Touch&) {
  return true;
}

}  // namespace abacor::kit
