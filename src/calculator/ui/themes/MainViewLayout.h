#pragma once

#include "kit/ILayout.h"

namespace abacor {

// The root view's layout: the display (the child of class Display) at the top, `padding` from
// the left and right edges, at its preferred height; the keypad (the child of class Keypad)
// `spacing` below it, `padding` from the left, right and bottom edges, filling the rest.
// Children are found by class when the layout runs, so views added after the look was applied
// are placed too. Other children keep their geometry.
//
// The history panel (the child of class HistoryPanel), when there is one: in a wide window
// (width ≥ WIDE_RATIO × height) beside the keypad, which keeps KEYPAD_SHARE of the width;
// otherwise over the display and the top `overlayShare` of the keypad (the function keys,
// whose grid takes that share of the keypad less `keypadGap`), so that it lists more than a
// row or two while the digits stay in reach. A hidden panel is left out, as every hidden
// child is: the root view shows it beside the keypad of a wide window, and over the display
// only while it is toggled on.
class MainViewLayout : public kit::ILayout {
 public:
  static constexpr double WIDE_RATIO = 1.5;
  static constexpr double KEYPAD_SHARE = 0.6;
  static bool isWide(double width, double height) { return height > 0 && width >= WIDE_RATIO * height; }

  MainViewLayout(double padding, double spacing, double overlayShare = 0, double keypadGap = 0)
      : padding_(padding), spacing_(spacing), overlayShare_(overlayShare), keypadGap_(keypadGap) {}

  QSizeF layout(const std::vector<QWidget*>& items, const kit::LayoutBounds& bounds) override;

 private:
  double padding_;
  double spacing_;
  double overlayShare_;
  double keypadGap_;
};

}  // namespace abacor
