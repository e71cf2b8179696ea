/*
 * Sizes a bar from its title label and skin, then centres the label in the size the bar really
 * has. Setters store a value and invalidate; the next draw() measures the label, reports the
 * wanted size and places the label, while paintEvent() draws the skin.
 */
#include "kit/Header.h"

#include <QPainter>
#include <cmath>

namespace abacor::kit {

Header::Header(QWidget* parent) : Control(parent), title_(new Label(this)) {
  title_->addStyleName(TITLE_STYLE_NAME);
  setTouchable(false);
}

void Header::setPadding(const Padding& padding) {
  padding_ = padding;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void Header::setTitleGap(double gap) {
  titleGap_ = gap;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void Header::setBackgroundSkin(std::shared_ptr<const ISkin> skin) {
  background_ = std::move(skin);
  invalidate(INVALIDATION_FLAG_SKIN);
}

void Header::draw() {
  if (background_ && isInvalid(INVALIDATION_FLAG_SKIN | INVALIDATION_FLAG_STATE)) update();
  QSizeF t = preferredSizeOf(title_);
  QSizeF skin = background_ ? background_->size() : QSizeF();
  double w = std::max(padding_.left + titleGap_ * 2 + t.width() + padding_.right, skin.width());
  double h = std::max(padding_.top + t.height() + padding_.bottom, skin.height());
  saveMeasurements(std::ceil(w), std::ceil(h));
  // Uses the actual width, not the one just measured, and stops at zero so a narrow bar never
  // gives the title a negative width. Width 200, paddings 10, titleGap 5, title 100: room 170, x =
  // 15 + 35 = 50.
  double room = std::max(0.0, width() - padding_.left - padding_.right - 2 * titleGap_);
  double tw = std::min(t.width(), room);
  double x = padding_.left + titleGap_ + (room - tw) / 2;
  double y = padding_.top + (height() - padding_.top - padding_.bottom - t.height()) / 2;
  setLayoutGeometry(title_, QRectF(x, y, tw, t.height()));
}

void Header::paintEvent(QPaintEvent*) {
  if (!background_) return;
  QPainter p(this);
  background_->paint(p, QRectF(rect()), isEnabled() ? ControlState::Up : ControlState::Disabled);
}

}  // namespace abacor::kit
