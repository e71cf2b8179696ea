#pragma once

#include <QPointer>

class QKeyEvent;
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calculator/keypad/KeypadState.h"
#include "calculator/ui/controls/HardwareKeyMap.h"
#include "calculator/ui/popups/DigitsPopUp.h"
#include "kit/LayoutGroup.h"

namespace abacor {

class IKeypadController;
class MathTokenCache;
class Model;
class ViewModel;

namespace kit {
class Button;
class PopUpManager;
class ToggleGroup;
}  // namespace kit

// The on-screen keypad: the function grid (6 × 6) above the main grid (4 × 5), built from
// KeyActionTable's layouts, and the receiver of the window's key-downs.
//
// Every key state comes from KeypadState: its "change" marks the key states dirty and the
// next validation pass copies labels, selections, enabled arrows and the trigonometric font
// size style onto the keys, so a change repaints the keys that look different and nothing else
// of the keypad. Taps, long presses and
// key-downs go to KeypadState, which calls the keypad controller; the widget decides nothing itself.
//
//   "INS", "inv", "hyp"              toggle keys (their selection follows the view model)
//   "Nr1"/"Nr2", "Fix", "Sci", "Eng" radio keys of the one format group; a long press (but on
//                                    "Nr2") opens the digit-count pop-up left of the key
//   "◀", "▶", "▲", "▼"               push keys with a long press (home, end, first, last)
// While the view model's keyboardInputEnabled is true every key-down the root view hands over
// (handleKeyPress), or that reaches the keypad itself, is mapped by HardwareKeyMap and given to
// KeypadState; a key that runs a shortcut is used up.
class Keypad : public kit::LayoutGroup {
  Q_OBJECT

 public:
  // A keypad over the root view's keypad state.
  explicit Keypad(KeypadState& state, QWidget* parent = nullptr);
  // A keypad with a state of its own over the controller.
  Keypad(const Model& model, ViewModel& viewModel, IKeypadController& controller, MathTokenCache& cache,
         QWidget* parent = nullptr);
  ~Keypad() override;

  KeypadState& state() const { return state_; }
  // Null until the first validation.
  kit::LayoutGroup* funKeypad() const { return funKeypad_; }
  kit::LayoutGroup* mainKeypad() const { return mainKeypad_; }
  // The key of an action ("funSin", "rdfNorm1"; "rdfNorm2" is the normal key), or null.
  kit::Button* keyOf(std::string_view actionId) const;
  // The digit-count pop-up while it is open, else null.
  DigitsPopUp* digitsPopUp() const {
    return digitsPopUp_ && !digitsPopUp_->isHidden() ? digitsPopUp_.data() : nullptr;
  }
  bool receivesKeys() const { return state_.receivesKeys(); }
  // A key-down from the root view (or sent to the keypad): mapped by HardwareKeyMap and given
  // to KeypadState; true when it ran a shortcut (the key is used up).
  bool handleKeyPress(const QKeyEvent& event);
  // The theme's scale (design density to screen), for the digit-count pop-up's slider.
  double scale() const { return scale_; }
  void setScale(double scale) { scale_ = scale; }
  // The colour scheme the settings hold, which the colour-scheme key's words name.
  void setColorSchemeName(std::string name);
  // The pop-up manager the digit-count pop-up opens in (unset: that of the keypad's window).
  void setPopUpManager(kit::PopUpManager* popUps);

 protected:
  void initialize() override;
  void draw() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  kit::LayoutGroup* makeGrid(const char* gridStyle);
  kit::Button* makeKey(const KeyAction& action);
  void updateKeys();
  void describeKeys();
  void describeKey(std::string_view id, kit::Button* key);
  void openDigitsPopUp(kit::Button* key, const KeypadState::DigitsPopup& popup);

  std::unique_ptr<KeypadState> ownState_;
  KeypadState& state_;
  HardwareKeyMap keyMap_;
  ListenerId changeListener_ = 0;
  kit::LayoutGroup* funKeypad_ = nullptr;
  kit::LayoutGroup* mainKeypad_ = nullptr;
  kit::ToggleGroup* formatGroup_ = nullptr;
  std::unordered_map<std::string_view, kit::Button*> keys_;
  // The keys whose look follows the state, with the label each shows now.
  struct DynamicKey {
    std::string_view actionId;
    kit::Button* key;
    std::string label;
  };
  std::vector<DynamicKey> dynamicKeys_;
  const char* trigSizeStyle_ = nullptr;
  // The label each key's tooltip and accessible name were last written for.
  std::unordered_map<std::string_view, std::string> describedLabels_;
  std::string colorSchemeName_;
  QPointer<DigitsPopUp> digitsPopUp_;
  QPointer<kit::PopUpManager> popUps_;
  double scale_ = 125.0 / 264.0;
};

}  // namespace abacor
