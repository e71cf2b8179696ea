/*
 * Draws the formula caret and blinks it by skipping the paint while opaque_ is false, so the label
 * keeps its geometry and visibility. Changes of visibility or blink rate, and initialisation, end
 * in updateBlink, which turns the caret solid and then restarts or stops the timer.
 */
#include "calculator/ui/controls/Caret.h"

namespace abacor {

namespace {

const QString& insertName() {
  static const QString name = QString::fromLatin1(Caret::STYLE_NAME_INSERT);
  return name;
}

const QString& replaceName() {
  static const QString name = QString::fromLatin1(Caret::STYLE_NAME_REPLACE);
  return name;
}

}  // namespace

Caret::Caret(QWidget* parent) : kit::Label(parent) {
  addStyleName(insertName());
}

void Caret::initialize() {
  kit::Label::initialize();
  updateBlink();
}

void Caret::setInsertMode(bool insertMode) {
  insertMode_ = insertMode;
  removeStyleName(insertMode ? replaceName() : insertName());
  addStyleName(insertMode ? insertName() : replaceName());
}

void Caret::setBlinkRate(int milliseconds) {
  blinkRate_ = std::max(0, milliseconds);
  updateBlink();
}

void Caret::setVisible(bool visible) {
  // The base class goes first because updateBlink reads isHidden() to choose between running and
  // stopping the timer.
  kit::Label::setVisible(visible);
  updateBlink();
}

void Caret::updateBlink() {
  if (!opaque_) {
    opaque_ = true;
    update();
  }
  if (isHidden() || !isInitialized() || blinkRate_ == 0) {
    if (timer_ != nullptr) timer_->stop();
    return;
  }
  if (timer_ == nullptr) {
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &Caret::tick);
  }
  // Starting a running timer begins a full interval again, so the caret stays solid for blinkRate_
  // ms.
  timer_->start(blinkRate_);
}

void Caret::tick() {
  opaque_ = !opaque_;
  update();
}

void Caret::paintEvent(QPaintEvent* event) {
  if (opaque_) kit::Label::paintEvent(event);
}

}  // namespace abacor
