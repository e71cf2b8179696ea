/*
 * Turns a list of labels into child buttons and keeps a linear layout in step with the group's
 * settings. Each layout setter stores its value and passes a newly built layout object to the base
 * class, so a layout already in use is not edited. A tap comes back out as the index the button
 * had when it was made.
 */
#include "kit/ButtonGroup.h"

namespace abacor::kit {

ButtonGroup::ButtonGroup(QWidget* parent) : LayoutGroup(parent) {
  relayout();
}

void ButtonGroup::setButtons(const QStringList& labels) {
  // The old buttons go at once, so pointers taken from buttons() before this call are no longer
  // valid after it.
  for (Button* b : buttons_) delete b;
  buttons_.clear();
  for (int i = 0; i < labels.size(); ++i) {
    auto* b = new Button(labels[i]);
    b->addStyleName(BUTTON_STYLE_NAME);
    if (!customButtonStyleName_.isEmpty()) b->addStyleName(customButtonStyleName_);
    connect(b, &Button::triggered, this, [this, i] { emit triggered(i); });
    addChild(b);
    buttons_.push_back(b);
  }
}

void ButtonGroup::setCustomButtonStyleName(const QString& name) {
  if (name == customButtonStyleName_) return;
  for (Button* b : buttons_) {
    if (!customButtonStyleName_.isEmpty()) b->removeStyleName(customButtonStyleName_);
    if (!name.isEmpty()) b->addStyleName(name);
  }
  // Stored after the loop, because the loop still needs the old name to take it off each button.
  customButtonStyleName_ = name;
}

std::shared_ptr<LinearLayout> ButtonGroup::makeLayout() const {
  std::shared_ptr<LinearLayout> l;
  if (direction_ == Qt::Horizontal) {
    l = std::make_shared<HorizontalLayout>();
  } else {
    l = std::make_shared<VerticalLayout>();
  }
  l->setGap(gap_);
  l->setPadding(padding_);
  l->setHorizontalAlign(horizontalAlign_);
  l->setVerticalAlign(verticalAlign_);
  l->setDistributeSizes(distribute_);
  return l;
}

void ButtonGroup::relayout() {
  setLayout(makeLayout());
}

void ButtonGroup::setDirection(Qt::Orientation direction) {
  direction_ = direction;
  relayout();
}

void ButtonGroup::setGap(double gap) {
  gap_ = gap;
  relayout();
}

void ButtonGroup::setPadding(const Padding& padding) {
  padding_ = padding;
  relayout();
}

void ButtonGroup::setHorizontalAlign(HorizontalAlign a) {
  horizontalAlign_ = a;
  relayout();
}

void ButtonGroup::setVerticalAlign(VerticalAlign a) {
  verticalAlign_ = a;
  relayout();
}

void ButtonGroup::setDistributeButtonSizes(bool distribute) {
  distribute_ = distribute;
  relayout();
}

}  // namespace abacor::kit
