#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "kit/Button.h"
#include "kit/LayoutGroup.h"
#include "kit/LinearLayout.h"

namespace abacor::kit {

// A row (or column) of buttons made from labels; each is styled with BUTTON_STYLE_NAME and the
// custom button style name. triggered(index) follows a tap on the button at index.
//
// Layout: gap and padding; horizontalAlign/verticalAlign place the buttons (Justify across the
// direction stretches them to the group's height); distributeButtonSizes makes them equal.
class ButtonGroup : public LayoutGroup {
  Q_OBJECT

 public:
  static inline const QString BUTTON_STYLE_NAME = QStringLiteral("kit-button-group-button");

  explicit ButtonGroup(QWidget* parent = nullptr);

  void setButtons(const QStringList& labels);
  const std::vector<Button*>& buttons() const { return buttons_; }
  void setCustomButtonStyleName(const QString& name);

  void setDirection(Qt::Orientation direction);
  void setGap(double gap);
  void setPadding(const Padding& padding);
  void setHorizontalAlign(HorizontalAlign a);
  void setVerticalAlign(VerticalAlign a);
  void setDistributeButtonSizes(bool distribute);

 signals:
  void triggered(int index);

 private:
  std::shared_ptr<LinearLayout> makeLayout() const;
  void relayout();

  std::vector<Button*> buttons_;
  QString customButtonStyleName_;
  Qt::Orientation direction_ = Qt::Vertical;
  double gap_ = 0;
  Padding padding_;
  HorizontalAlign horizontalAlign_ = HorizontalAlign::Justify;
  VerticalAlign verticalAlign_ = VerticalAlign::Justify;
  bool distribute_ = false;
};

}  // namespace abacor::kit
