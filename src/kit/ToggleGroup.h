#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

namespace abacor::kit {

class ToggleButton;

// Keeps at most one of its buttons selected: selecting one deselects the others. With
// isSelectionRequired (default) exactly one stays selected once the group has a button: the
// first button added is selected, and deselecting the selected one (by code or a tap) is
// undone. changed() follows each change of the selected index.
//
//   ToggleGroup group; deg.setToggleGroup(&group); rad.setToggleGroup(&group);  // deg selected
//   rad.setSelected(true);                          // deg deselected, selectedIndex() == 1
class ToggleGroup : public QObject {
  Q_OBJECT

 public:
  explicit ToggleGroup(QObject* parent = nullptr);
  ~ToggleGroup() override;

  void addItem(ToggleButton* item);
  void removeItem(ToggleButton* item);
  void removeAllItems();
  int numItems() const { return static_cast<int>(items_.size()); }
  ToggleButton* itemAt(int index) const;

  int selectedIndex() const { return selectedIndex_; }
  // -1 deselects all (ignored while a selection is required and there are items).
  void setSelectedIndex(int index);
  ToggleButton* selectedItem() const { return itemAt(selectedIndex_); }

  bool isSelectionRequired() const { return selectionRequired_; }
  void setSelectionRequired(bool required);

 signals:
  void changed();

 private:
  friend class ToggleButton;
  void itemChanged(ToggleButton* item);
  int indexOf(const ToggleButton* item) const;

  std::vector<QPointer<ToggleButton>> items_;
  int selectedIndex_ = -1;
  bool selectionRequired_ = true;
  bool updating_ = false;
};

}  // namespace abacor::kit
