#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calculator/keypad/KeyAction.h"
#include "utils/EventDispatcher.h"

namespace abacor {

class AngleUnit;
class IKeypadController;
class MathToken;
class MathTokenCache;
class Model;
class ResultDisplayFormat;
class ViewModel;

// The keypad without its widgets: the 86 actions bound to the controller, the hardware
// shortcuts, and every key state that follows the view model — toggle keys, the format
// group with its normal key ("Nr1"/"Nr2"), the trigonometric labels and their font size
// style, the enabled arrows. The on-screen keypad forwards taps, long presses and key-downs
// here and redraws on "change"; the command line and the tests drive it directly.
//
// Display format keys:
//   tap on the normal key while it is selected: "Nr1" → NORMAL_2, "Nr2" → NORMAL_1;
//   tap on it while another format is in force: back to the last normal format;
//   F5: NORMAL_1 ↔ NORMAL_2, any other format → the last normal format;
//   F6, F7, F8: FIXED, SCIENTIFIC, ENGINEERING, only when different.
// Hardware keys work only while the view model's keyboardInputEnabled is true; they work
// also when the matching key is disabled (the controller keeps its own bounds).
class KeypadState : public EventDispatcher {
 public:
  // Announced after any key state changed.
  static constexpr const char* CHANGE = "change";
  // Announced when the display format changes by any other route than the open digit-count
  // pop-up (F5 … F9, a format key, a history item): the pop-up must close, as its range and
  // value belong to the format it was opened for.
  static constexpr const char* DIGITS_POP_UP_CLOSE = "digitsPopUpClose";

  using TokenResolver = std::function<const MathToken*(const TokenKey&)>;
  using AngleUnitReader = std::function<const AngleUnit&()>;

  // The digit-count pop-up of a long press on a format key: 0 … 11 digits for the normal and
  // fixed formats, 1 … 12 significant digits for the scientific and engineering ones.
  struct DigitsPopup {
    std::string_view actionId;
    int minimum;
    int maximum;
    int value;
  };

  // The model's angle unit and the shared token cache.
  KeypadState(const Model& model, ViewModel& viewModel, IKeypadController& controller, MathTokenCache& cache);
  KeypadState(AngleUnitReader angleUnit, ViewModel& viewModel, IKeypadController& controller,
              TokenResolver tokens);
  ~KeypadState() override;
  KeypadState(const KeypadState&) = delete;
  KeypadState& operator=(const KeypadState&) = delete;

  // The cache's token for a key's kind and text.
  static const MathToken* resolveToken(MathTokenCache& cache, const TokenKey& key);

  // The token an input action inserts (nullptr for other actions).
  const MathToken* tokenOf(std::string_view actionId) const;

  // A tap on the key of the action (push, toggle or format key). Returns false for an
  // unknown action.
  bool tap(std::string_view actionId);
  // A long press on the key; it replaces the tap. On "◀", "▶", "▲", "▼" it runs the long
  // press command; on "Fix", "Sci", "Eng" and the normal key showing "Nr1" it selects the
  // key and returns the pop-up to open. Anything else does nothing.
  std::optional<DigitsPopup> longPress(std::string_view actionId);
  // A move of the open pop-up's slider: the digits of the current format, clamped to that
  // format's range and applied through the controller. Gives the pop-up label's text; with no
  // pop-up open it changes nothing and gives the current format's digits.
  std::string setDigits(int digits);
  bool isDigitsPopUpOpen() const { return digitsPopUpOpen_; }
  // The pop-up was closed by the view (a touch outside it).
  void closeDigitsPopUp() { digitsPopUpOpen_ = false; }
  // The digit counts a format allows: {1, 12} for SCIENTIFIC and ENGINEERING, else {0, 11}.
  static std::pair<int, int> digitsRange(const ResultDisplayFormat& format);
  // A key-down with its shortcut code; true when a shortcut ran.
  bool keyDown(int code);
  bool hasShortcut(int code) const { return shortcuts_.count(code) != 0; }

  // Key states.
  bool receivesKeys() const { return receivesKeys_; }
  bool isSelected(std::string_view actionId) const;
  bool isEnabled(std::string_view actionId) const;
  // The label a key shows now: the trigonometric keys and the normal key change theirs.
  std::string label(std::string_view actionId) const;
  // The size style of the trigonometric keys, or nullptr.
  const char* trigSizeStyleName() const { return trigSizeStyle_; }
  // The format key in force ("rdfNorm1", "rdfFix", "rdfSci", "rdfEng"), or "" for none.
  std::string_view selectedFormatKey() const { return selectedFormatKey_; }
  const ResultDisplayFormat& lastNormalFormat() const { return *lastNormalFormat_; }

 private:
  void buildShortcuts();
  void subscribe();
  void run(KeyCommand command, const KeyAction* action);
  void runRule(KeyCommand command);
  void tapToggle(KeyCommand command);
  void tapFormatKey(std::string_view actionId);
  void selectFormatKey(std::string_view actionId);
  void setFormatIfDifferent(const ResultDisplayFormat& format);
  const ResultDisplayFormat& formatOfKey(std::string_view key) const;
  void setAngleUnitIfDifferent(const AngleUnit& unit);

  void onFormatChange();
  void onTrigModeChange();
  void onCaretChange();
  void onHistoryChange();
  void changed();

  AngleUnitReader angleUnit_;
  ViewModel& viewModel_;
  IKeypadController& controller_;
  std::unordered_map<std::string_view, const MathToken*> tokens_;
  std::unordered_map<int, std::function<void()>> shortcuts_;
  std::vector<ListenerId> listeners_;

  bool receivesKeys_ = false;
  bool insertSelected_ = false;
  bool inverseSelected_ = false;
  bool hyperbolicSelected_ = false;
  bool leftEnabled_ = true;
  bool rightEnabled_ = true;
  bool upEnabled_ = true;
  bool downEnabled_ = true;
  std::string trigSuffix_;
  const char* trigSizeStyle_ = nullptr;
  std::string_view selectedFormatKey_;
  std::string_view normalKeyLabel_ = "Nr1";
  const ResultDisplayFormat* lastNormalFormat_;
  bool digitsPopUpOpen_ = false;
  // True while setDigits re-applies the format, which is no change by another route.
  bool writingDigits_ = false;
};

}  // namespace abacor
