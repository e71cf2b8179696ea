#pragma once

#include <QPointer>

#include "calculator/keypad/KeypadState.h"
#include "kit/LayoutGroup.h"

namespace abacor {

namespace kit {
class Button;
class Label;
class PopUpManager;
class Slider;
}  // namespace kit

// The digit-count pop-up of a long press on a format key: a label with the digit count over a
// vertical slider of step 1 on a panel (the theme's look for STYLE_NAME) over the key column
// left of the key, covering whole keys of it and no part of a label. Each move of the slider
// sets the digits of the current format through KeypadState (which re-applies the format, so
// the result display changes at once) and shows the new count. It is one of the pop-up
// manager's pop-ups (not modal; it places itself). A touch anywhere outside the pop-up closes
// it; so do the next long press and a change of the display format by any other route
// (KeypadState's "digitsPopUpClose").
class DigitsPopUp : public kit::LayoutGroup {
  Q_OBJECT

 public:
  static constexpr const char* STYLE_NAME = "abacor-digits-pop-up";
  static constexpr const char* CHILD_STYLE_NAME_LABEL = "abacor-digits-pop-up-label";
  static constexpr const char* CHILD_STYLE_NAME_SLIDER = "abacor-digits-pop-up-slider";
  // The slider's height at the design density; the theme's scale makes it 142 px at 125 dpi.
  static constexpr double SLIDER_DESIGN_HEIGHT = 300;

  // Opens the pop-up in the manager's root, left of the key.
  static DigitsPopUp* open(KeypadState& state, kit::Button* key, const KeypadState::DigitsPopup& popup,
                           double scale, kit::PopUpManager& popUps);

  kit::Label* label() const { return label_; }
  kit::Slider* slider() const { return slider_; }
  void close();

 protected:
  void draw() override;

 private:
  DigitsPopUp(KeypadState& state, kit::Button* key, const KeypadState::DigitsPopup& popup, double scale,
              kit::PopUpManager& popUps);
  void place();
  QRectF panelRect(const QRect& keyRect, QSizeF size) const;

  KeypadState& state_;
  ListenerId closeListener_ = 0;
  QPointer<kit::Button> key_;
  // Holds the pop-up and tells it of touches outside it.
  QPointer<kit::PopUpManager> popUps_;
  kit::Label* label_;
  kit::Slider* slider_;
};

}  // namespace abacor
