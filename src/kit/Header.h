#pragma once

#include "kit/Label.h"
#include "kit/LayoutGroup.h"

namespace abacor::kit {

// A bar with a centred title over an optional background skin; paddings around the title,
// titleGap kept free on either side of it. Alerts use one (with ALERT_HEADER_STYLE_NAME).
class Header : public Control {
  Q_OBJECT

 public:
  static inline const QString TITLE_STYLE_NAME = QStringLiteral("kit-header-title");

  explicit Header(QWidget* parent = nullptr);

  QString title() const { return title_->text(); }
  void setTitle(const QString& title) { title_->setText(title); }
  Label* titleLabel() const { return title_; }
  void setTitleFormat(const TextFormat& format) { title_->setTextFormat(format); }
  void setDisabledTitleFormat(const std::optional<TextFormat>& format) {
    title_->setDisabledTextFormat(format);
  }
  const Padding& padding() const { return padding_; }
  void setPadding(const Padding& padding);
  double gap() const { return gap_; }
  void setGap(double gap) { gap_ = gap; }
  double titleGap() const { return titleGap_; }
  void setTitleGap(double gap);
  void setBackgroundSkin(std::shared_ptr<const ISkin> skin);

 protected:
  void draw() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Label* title_;
  Padding padding_;
  double gap_ = 0;
  double titleGap_ = 0;
  std::shared_ptr<const ISkin> background_;
};

}  // namespace abacor::kit
