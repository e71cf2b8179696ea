#pragma once

#include "kit/ToggleButton.h"

namespace abacor::kit {

// A toggle button that a tap only selects: tapping a selected radio leaves it selected.
class Radio : public ToggleButton {
  Q_OBJECT

 public:
  using ToggleButton::ToggleButton;

 protected:
  void trigger() override;
};

}  // namespace abacor::kit
