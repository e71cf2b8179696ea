#pragma once

#include <QStaticText>
#include <QString>
#include <optional>

#include "kit/Control.h"
#include "kit/Padding.h"
#include "kit/TextFormat.h"

namespace abacor::kit {

// A text in a text format, with paddings, optional wrapping and a size measured from its own
// text. Text is never shortened to fit.
//
// Measuring: width = ceil(left padding + advance of the widest line + right padding), height =
// ceil(top + line height × lines + bottom), each rounded up once from QFontMetricsF (rounding
// each character, as QFontMetrics does, drifts: 11 px for a '0' of 11.44 px). With wrapping on,
// lines break at the explicit width, else at the maximum width, else at the width a parent's
// layout gave the label (a layout that stretches it, or a scroll container that does not scroll
// sideways).
//
// Painting: a text painted a second time is shaped (a QStaticText) and drawn from that at
// every paint until the text, its format, the wrapping or the width of its box change.
class Label : public Control {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);
  explicit Label(const QString& text, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  const TextFormat& textFormat() const { return format_; }
  void setTextFormat(const TextFormat& format);
  // Used while the label is disabled (none: the text format).
  const std::optional<TextFormat>& disabledTextFormat() const { return disabledFormat_; }
  void setDisabledTextFormat(const std::optional<TextFormat>& format);
  // The format in use now.
  const TextFormat& currentTextFormat() const;
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wrap);
  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& padding);

  // The text's own size for a wrap width (NaN: no wrapping), before paddings, unrounded.
  QSizeF measureText(double wrapWidth) const;

 protected:
  void draw() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  double wrapWidth() const;
  // The text shaped for a box of this width in this format (made again when either changed).
  const QStaticText& shapedText(const TextFormat& format, double boxWidth);

  QString text_;
  TextFormat format_;
  std::optional<TextFormat> disabledFormat_;
  bool wordWrap_ = false;
  Padding padding_;
  // The text's width unwrapped, as the last validation measured it.
  double naturalWidth_ = 0;
  QStaticText shaped_;
  bool shapedValid_ = false;
  // The text was painted since it was set (shaped at its second paint).
  bool paintedOnce_ = false;
  double shapedWidth_ = 0;
  QFont shapedFont_;
  Qt::Alignment shapedAlign_;
};

// Text flags of a format for QPainter::drawText and QFontMetricsF::boundingRect.
int textFlags(const TextFormat& format, bool wrap);

}  // namespace abacor::kit
