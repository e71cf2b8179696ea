#pragma once

#include "kit/Callout.h"
#include "kit/Label.h"

namespace abacor::kit {

// A callout whose content is a text (a Label with TEXT_STYLE_NAME): wrapped, when wordWrap is
// on, to the widest callout that fits the root.
class TextCallout : public Callout {
  Q_OBJECT

 public:
  static inline const QString TEXT_STYLE_NAME = QStringLiteral("kit-text-callout-text");

  explicit TextCallout(QWidget* parent = nullptr);
  static TextCallout* show(PopUpManager& popUps, const QString& text, QWidget* origin,
                           unsigned positions = CALLOUT_ANY, bool modal = false);

  QString text() const { return label_->text(); }
  void setText(const QString& text) { label_->setText(text); }
  Label* label() const { return label_; }
  void setTextFormat(const TextFormat& f) { label_->setTextFormat(f); }
  void setDisabledTextFormat(const std::optional<TextFormat>& f) { label_->setDisabledTextFormat(f); }
  void setWordWrap(bool wrap) { label_->setWordWrap(wrap); }

 protected:
  void prepareContent(double maxContentWidth) override;

 private:
  Label* label_;
};

}  // namespace abacor::kit
