#pragma once

namespace abacor::kit {

// The look states of a control: the four of a button, and the same four while selected
// (toggle buttons, radios).
enum class ControlState {
  Up,
  Hover,
  Down,
  Disabled,
  UpSelected,
  HoverSelected,
  DownSelected,
  DisabledSelected
};

inline constexpr int CONTROL_STATE_COUNT = 8;

inline bool isSelectedState(ControlState s) {
  return static_cast<int>(s) >= 4;
}
inline bool isDisabledState(ControlState s) {
  return s == ControlState::Disabled || s == ControlState::DisabledSelected;
}

// The state of a control from its flags; a disabled control is neither down nor hovered.
inline ControlState controlState(bool enabled, bool down, bool hover, bool selected) {
  int base = !enabled ? 3 : down ? 2 : hover ? 1 : 0;
  return static_cast<ControlState>(base + (selected ? 4 : 0));
}

}  // namespace abacor::kit
