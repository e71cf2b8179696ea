#include "kit/Label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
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
  shapedValid_ = false;
  paintedOnce_ = false;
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
  shapedValid_ = false;
  paintedOnce_ = false;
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
  const double wrap = wrapWidth();
  QSizeF text = measureText(wrap);
  naturalWidth_ = std::isnan(wrap) ? text.width() : 0;
  saveMeasurements(std::ceil(padding_.left + text.width() + padding_.right),
                   std::ceil(padding_.top + text.height() + padding_.bottom));
}

// drawText(box, flags) lays the text out again at every call; the shaped text is kept and
// placed as drawText places it: lines aligned across the box's width, the block aligned
// vertically in the box on a whole pixel.
const QStaticText& Label::shapedText(const TextFormat& f, double boxWidth) {
  // A text wider than an unwrapped box overflows on the right, from the box's left edge.
  const double width = wordWrap_ ? boxWidth : std::max(boxWidth, naturalWidth_);
  if (shapedValid_ && width == shapedWidth_ && f.font == shapedFont_ && f.align == shapedAlign_)
    return shaped_;
  if (text_.contains(QLatin1Char('\n'))) {
    QString lines = text_;
    shaped_.setText(lines.replace(QLatin1Char('\n'), QChar::LineSeparator));
  } else {
    shaped_.setText(text_);
  }
  shaped_.setTextFormat(Qt::PlainText);
  QTextOption option(f.align & Qt::AlignHorizontal_Mask);
  option.setWrapMode(wordWrap_ ? QTextOption::WordWrap : QTextOption::NoWrap);
  shaped_.setTextOption(option);
  shaped_.setTextWidth(width);
  shaped_.prepare(QTransform(), f.font);
  shapedValid_ = true;
  shapedWidth_ = width;
  shapedFont_ = f.font;
  shapedAlign_ = f.align;
  return shaped_;
}

void Label::paintEvent(QPaintEvent*) {
  if (text_.isEmpty()) return;
  const TextFormat& f = currentTextFormat();
  QRectF box = QRectF(rect()).adjusted(padding_.left, padding_.top, -padding_.right, -padding_.bottom);
  QPainter p(this);
  p.setFont(f.font);
  p.setPen(f.color);
  // Shaping costs a little more than one drawText, so a text is shaped when it is painted a
  // second time: a text that changes at every paint (a number being typed) costs what it did,
  // one that stays (a key's label, the status bar) is drawn from its shape from then on.
  if (!shapedValid_ && !paintedOnce_) {
    paintedOnce_ = true;
    p.drawText(box, textFlags(f, wordWrap_), text_);
    return;
  }
  const QStaticText& shaped = shapedText(f, box.width());
  double dy = 0;
  if (f.align & Qt::AlignBottom) {
    dy = box.height() - shaped.size().height();
  } else if (f.align & Qt::AlignVCenter) {
    dy = (box.height() - shaped.size().height()) / 2;
  }
  p.drawStaticText(QPointF(box.left(), box.top() + std::round(dy)), shaped);
}

}  // namespace abacor::kit
