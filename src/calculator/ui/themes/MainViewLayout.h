#pragma once

#include "kit/ILayout.h"

namespace abacor {

// The root view's layout: the display (the child of class Display) at the top, `padding` from
// the left and right edges, at its preferred height; the keypad (the child of class Keypad)
// `spacing` below it, `padding` from the left, right and bottom edges, filling the rest.
// Children are found by class when the layout runs, so views added after the look was applied
// are placed too. Other children keep their geometry.
class MainViewLayout : public kit::ILayout {
 public:
  MainViewLayout(double padding, double spacing) : padding_(padding), spacing_(spacing) {}

  QSizeF layout(const std::vector<QWidget*>& items, const kit::LayoutBounds& bounds) override;

 private:
  double padding_;
  double spacing_;
};

}  // namespace abacor
