#include "kit/Label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <limits>

namespace abacor::kit {

int textFlags(const TextFormat& format, bool wrap) {
  return static_cast<int>(format.align) | (wrap ? Qt::TextWordWrap : 0);
}

Label::Label(QWidget* parent) : Control(parent) {
  setTouchable(false);
}

Label::Label(const QString& text, QWidget* parent) : Label(parent) {
  text_ = text;
}

void Label::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  invalidate(INVALIDATION_FLAG_DATA);
}

void Label::setTextFormat(const TextFormat& format) {
  if (format == format_) return;
  format_ = format;
  invalidate(INVALIDATION_FLAG_TEXT);
}

void Label::setDisabledTextFormat(const std::optional<TextFormat>& format) {
  disabledFormat_ = format;
  invalidate(INVALIDATION_FLAG_TEXT);
}

const TextFormat& Label::currentTextFormat() const {
  return !isEnabled() && disabledFormat_ ? *disabledFormat_ : format_;
}

void Label::setWordWrap(bool wrap) {
  if (wrap == wordWrap_) return;
  wordWrap_ = wrap;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void Label::setPadding(const Padding& padding) {
  if (padding == padding_) return;
  padding_ = padding;
  invalidate(INVALIDATION_FLAG_SIZE);
}

double Label::wrapWidth() const {
  if (!wordWrap_) return UNSET;
  double w = !std::isnan(explicitWidth()) ? explicitWidth()
             : !std::isnan(maxWidth())    ? maxWidth()
                                          : layoutWidth();
  return std::isnan(w) ? UNSET : std::max(0.0, w - padding_.left - padding_.right);
}

QSizeF Label::measureText(double wrap) const {
  const TextFormat& f = currentTextFormat();
  QFontMetricsF fm(f.font);
  if (text_.isEmpty()) return {0, fm.height()};
  if (std::isnan(wrap) && !text_.contains(QLatin1Char('\n')))
    return {fm.horizontalAdvance(text_), fm.height()};
  double width = std::isnan(wrap) ? std::numeric_limits<int>::max() / 4.0 : std::max(wrap, 1.0);
  QRectF box =
      fm.boundingRect(QRectF(0, 0, width, std::numeric_limits<int>::max() / 4.0),
                      textFlags(f.withAlign(Qt::AlignLeft | Qt::AlignTop), !std::isnan(wrap)), text_);
  return box.size();
}

void Label::draw() {
  if (isInvalid(LOOK_FLAGS)) update();
  QSizeF text = measureText(wrapWidth());
  saveMeasurements(std::ceil(padding_.left + text.width() + padding_.right),
                   std::ceil(padding_.top + text.height() + padding_.bottom));
}

void Label::paintEvent(QPaintEvent*) {
  if (text_.isEmpty()) return;
  const TextFormat& f = currentTextFormat();
  QPainter p(this);
  p.setFont(f.font);
  p.setPen(f.color);
  QRectF box = QRectF(rect()).adjusted(padding_.left, padding_.top, -padding_.right, -padding_.bottom);
  p.drawText(box, textFlags(f, wordWrap_), text_);
}

}  // namespace abacor::kit
