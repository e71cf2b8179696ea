/*
 * Adds a selected state to a button: trigger() flips it through setSelected(), which reports each
 * change by signal and then to the group, if there is one.
 */
#include "kit/ToggleButton.h"

#include "kit/ToggleGroup.h"

namespace abacor::kit {

ToggleButton::ToggleButton(QWidget* parent) : Button(parent) {}
ToggleButton::ToggleButton(const QString& label, QWidget* parent) : Button(label, parent) {}

ToggleButton::~ToggleButton() {
  if (group_) group_->removeItem(this);
}

void ToggleButton::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  invalidate(INVALIDATION_FLAG_SELECTED | INVALIDATION_FLAG_STATE);
  emit changed();
  // The new state is already stored here, so a repeated call with it returns at the top and cannot
  // loop.
  if (group_) group_->itemChanged(this);
}

void ToggleButton::setToggleGroup(ToggleGroup* group) {
  if (group == group_) return;
  if (group_) group_->removeItem(this);
  if (group != nullptr) group->addItem(this);
}

void ToggleButton::trigger() {
  // A group that requires a selection keeps its selected button selected.
  bool kept = selected_ && group_ && group_->isSelectionRequired();
  if (toggle_ && !kept) setSelected(!selected_);
  Button::trigger();
}

}  // namespace abacor::kit
