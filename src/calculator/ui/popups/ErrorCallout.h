#pragma once

#include <QPointer>

#include "kit/LayoutGroup.h"

namespace abacor {

namespace kit {
class Label;
}  // namespace kit

// A text bubble below a view of the same window: a wrapped label over a background that the
// theme sets. It opens below its origin only, never modal, and stays open while the user
// touches elsewhere; its owner closes it.
//
//   ErrorCallout* c = factory();  c->setText("Mismatched parenthesis");  c->open(cell);
class ErrorCallout : public kit::LayoutGroup {
  Q_OBJECT

 public:
  static constexpr const char* CHILD_STYLE_NAME_LABEL = "abacor-callout-label";

  explicit ErrorCallout(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  kit::Label* label() const { return label_; }
  QWidget* origin() const { return origin_; }

  // Shows the callout over the origin's window, below the origin, within the window.
  void open(QWidget* origin);
  void close();
  bool isOpen() const { return open_; }

 signals:
  void closed();

 protected:
  void draw() override;

 private:
  void place();

  kit::Label* label_;
  QPointer<QWidget> origin_;
  bool open_ = false;
};

}  // namespace abacor
