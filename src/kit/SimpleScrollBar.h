#pragma once

#include <QString>

#include "kit/Button.h"
#include "kit/Control.h"
#include "kit/Padding.h"

namespace abacor::kit {

// A thin bar that only shows where a scroll container is: a thumb (a Button without label,
// styled with THUMB_STYLE_NAME and the custom thumb style name) whose length is the visible
// share of the content. It takes no touches.
//
// value runs from minimum to maximum; page is the visible extent in the same units, so the
// thumb is page / (maximum - minimum + page) of the track, at least its own minimum size.
class SimpleScrollBar : public Control {
  Q_OBJECT

 public:
  static inline const QString THUMB_STYLE_NAME = QStringLiteral("kit-simple-scroll-bar-thumb");

  explicit SimpleScrollBar(Qt::Orientation direction, QWidget* parent = nullptr);

  Qt::Orientation direction() const { return direction_; }
  void setRange(double minimum, double maximum, double page);
  void setValue(double value);
  double value() const { return value_; }
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  double page() const { return page_; }
  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& padding);
  void setCustomThumbStyleName(const QString& name);
  Button* thumb() const { return thumb_; }

 protected:
  void draw() override;

 private:
  Qt::Orientation direction_;
  double minimum_ = 0;
  double maximum_ = 0;
  double page_ = 0;
  double value_ = 0;
  Padding padding_;
  QString customThumbStyleName_;
  Button* thumb_;
};

}  // namespace abacor::kit
