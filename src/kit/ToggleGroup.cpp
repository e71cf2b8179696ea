/*
 * Keeps the selection of a set of buttons consistent as they are tapped, added, removed or set in
 * code. Changes arrive through the group's own methods or through itemChanged, and a newly
 * selected button leads to setSelectedIndex, which sets each button and then signals. While the
 * group itself sets buttons, updating_ makes itemChanged return at once.
 */
#include "kit/ToggleGroup.h"

#include "kit/ToggleButton.h"

namespace abacor::kit {

ToggleGroup::ToggleGroup(QObject* parent) : QObject(parent) {}

ToggleGroup::~ToggleGroup() {
  for (auto& item : items_) {
    if (item) item->group_ = nullptr;
  }
}

int ToggleGroup::indexOf(const ToggleButton* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == item) return static_cast<int>(i);
  }
  return -1;
}

ToggleButton* ToggleGroup::itemAt(int index) const {
  if (index < 0 || index >= numItems()) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

void ToggleGroup::addItem(ToggleButton* item) {
  if (item == nullptr || indexOf(item) >= 0) return;
  if (item->group_ && item->group_ != this) item->group_->removeItem(item);
  items_.emplace_back(item);
  item->group_ = this;
  // Without a selection, a newcomer that is selected, or any newcomer when one is required, takes
  // it at the last index.
  if (selectedIndex_ < 0 && (item->isSelected() || selectionRequired_)) {
    setSelectedIndex(numItems() - 1);
  } else if (item->isSelected()) {
    // The group already has a selection; the newcomer gives way.
    updating_ = true;
    item->setSelected(false);
    updating_ = false;
  }
}

void ToggleGroup::removeItem(ToggleButton* item) {
  int index = indexOf(item);
  if (index < 0) return;
  items_.erase(items_.begin() + index);
  item->group_ = nullptr;
  if (index == selectedIndex_) {
    // The old index no longer names the removed button, so it is cleared before another is chosen.
    selectedIndex_ = -1;
    if (selectionRequired_ && !items_.empty()) {
      setSelectedIndex(0);
    } else {
      emit changed();
    }
  } else if (index < selectedIndex_) {
    // The same button stays selected one place lower: removing item 0 turns index 2 into 1.
    --selectedIndex_;
  }
}

void ToggleGroup::removeAllItems() {
  while (!items_.empty()) removeItem(items_.back());
}

void ToggleGroup::setSelectedIndex(int index) {
  if (index < -1 || index >= numItems()) return;
  if (index < 0 && selectionRequired_ && !items_.empty()) return;
  // An unchanged index still goes on when its button is not selected yet.
  if (index == selectedIndex_ && (index < 0 || itemAt(index)->isSelected())) return;
  updating_ = true;
  selectedIndex_ = index;
  for (int i = 0; i < numItems(); ++i) {
    if (ToggleButton* b = itemAt(i)) b->setSelected(i == index);
  }
  updating_ = false;
  emit changed();
}

void ToggleGroup::setSelectionRequired(bool required) {
  selectionRequired_ = required;
  if (required && selectedIndex_ < 0 && !items_.empty()) setSelectedIndex(0);
}

void ToggleGroup::itemChanged(ToggleButton* item) {
  if (updating_) return;
  int index = indexOf(item);
  if (index < 0) return;
  if (item->isSelected()) {
    setSelectedIndex(index);
  } else if (index == selectedIndex_) {
    if (selectionRequired_) {
      // The index never changed, so the button is selected again without a changed() from the
      // group.
      updating_ = true;
      item->setSelected(true);
      updating_ = false;
    } else {
      selectedIndex_ = -1;
      emit changed();
    }
  }
}

}  // namespace abacor::kit
