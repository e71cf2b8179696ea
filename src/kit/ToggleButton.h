#pragma once

#include <QPointer>

#include "kit/Button.h"
#include "kit/ToggleGroup.h"

namespace abacor::kit {

// A button that is selected or not. A tap flips the selection (when isToggle; default on),
// unless a toggle group that requires a selection keeps it; changed() follows every change of
// isSelected, also one made in code. Selected states draw the selected skins and fonts.
class ToggleButton : public Button {
  Q_OBJECT

 public:
  explicit ToggleButton(QWidget* parent = nullptr);
  explicit ToggleButton(const QString& label, QWidget* parent = nullptr);
  ~ToggleButton() override;

  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  bool isToggle() const { return toggle_; }
  void setToggle(bool toggle) { toggle_ = toggle; }

  ToggleGroup* toggleGroup() const { return group_; }
  // Joins a group (leaving the previous one); null leaves it.
  void setToggleGroup(ToggleGroup* group);

 signals:
  void changed();

 protected:
  void trigger() override;
  bool isSelectedForState() const override { return selected_; }

 private:
  friend class ToggleGroup;
  bool selected_ = false;
  bool toggle_ = true;
  QPointer<ToggleGroup> group_;
};

}  // namespace abacor::kit
