#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace abacor {

class AngleUnit;
class AppController;
class FormulaTokenList;
class IPopUpController;
class MathExpression;
class MathToken;
class MathTokenCache;
class Model;
class ResultDisplayFormat;
class SettingsModel;
class ViewModel;

// Turns key actions into edits of the model at the view model's caret. It keeps no state of
// its own: what a key does depends on the display state.
//   - With a result or an error on display, input keys start a new formula (an arithmetic
//     operator after "Ans": 2+3 = then "+" gives Ans +), caret keys open the shown formula
//     for editing and delete keys do nothing.
//   - A function with parentheses always comes with its "(": typing max inserts max (, the
//     caret never stands between the two, caret moves step over both and deleting either
//     end deletes both. Overwriting a function keeps its "(" for a new function with
//     parentheses and removes it for anything else.
//   - equals evaluates the shown formula into a new history item (a recalled one stays as it
//     was) and sets Ans when there is no error. An assignment other than "=" before the last
//     position is a syntax error "Unexpected assignment operator." at the last such token.
//   - memStore, memPlus, memMinus append "→M", "→M+", "→M−" (replacing a final assignment)
//     and evaluate; memRestore inserts M while editing, else evaluates M at once.
class KeypadController {
 public:
  static constexpr std::string_view COLOR_SCHEME_DARK = "solarized-dark";
  static constexpr std::string_view COLOR_SCHEME_LIGHT = "solarized-light";
  static constexpr std::string_view OP_MEM_STORE = "\u2192";
  static constexpr std::string_view OP_MEM_ADD = "\u2192+";
  static constexpr std::string_view OP_MEM_SUBTRACT = "\u2192-";
  static constexpr std::string_view OP_ASSIGN = "=";
  static constexpr const char* MISPLACED_ASSIGNMENT = "Unexpected assignment operator.";

  // The pop-up controller is held for the front end, not used. Tokens come from the shared
  // token cache unless another is given.
  KeypadController(Model& model, ViewModel& viewModel, SettingsModel& settingsModel, AppController& appController,
                   IPopUpController* popUpController = nullptr, MathTokenCache* tokenCache = nullptr);
  virtual ~KeypadController() = default;
  KeypadController(const KeypadController&) = delete;
  KeypadController& operator=(const KeypadController&) = delete;

  // Switches the colour scheme between "solarized-dark" and "solarized-light" (any other
  // name becomes "solarized-dark") and saves the settings.
  virtual void showSettings();
  // Inserts or overwrites the token at the caret; the token is a shared one of the cache.
  virtual void inputToken(const MathToken* token);
  virtual void clearAC();
  virtual void clearMode();
  // Clears the memory; Ans stays.
  virtual void clearMemory();
  virtual void clearHistory();
  // Deletes at the caret, or before it with backspace; the delete key at the end deletes
  // the last token.
  virtual void deleteToken(bool backspace = false);
  // The mode setters do nothing when the value is unchanged.
  virtual void setInsertMode(bool value);
  virtual void setInverseTrigMode(bool value);
  virtual void setHyperbolicTrigMode(bool value);
  // sin, sinh, arcsin or arcsinh by the two modes, without parenthesis; both modes go off.
  virtual void inputTokenSin();
  virtual void inputTokenCos();
  virtual void inputTokenTan();
  virtual void moveCaretHome();
  virtual void moveCaretEnd();
  virtual void moveCaretLeft();
  virtual void moveCaretRight();
  // Sets the format always, also when unchanged, so that new digits are applied.
  virtual void setResultDisplayFormat(const ResultDisplayFormat& format);
  virtual void setAngleUnitMode(const AngleUnit& unit);
  virtual void equals();
  virtual void memClear();
  virtual void memStore();
  virtual void memPlus();
  virtual void memMinus();
  virtual void memRestore();
  virtual void gotoHistoryPrev();
  virtual void gotoHistoryNext();
  virtual void gotoHistoryFirst();
  virtual void gotoHistoryLast();

  IPopUpController* popUpController() const { return popUpController_; }

  // The record of a formula's evaluation, with the check for misplaced assignments.
  std::shared_ptr<const MathExpression> evaluate(FormulaTokenList& tokens);

 private:
  Model& model_;
  ViewModel& viewModel_;
  SettingsModel& settingsModel_;
  AppController& appController_;
  IPopUpController* popUpController_;
  MathTokenCache& cache_;

  void appendToken(const MathToken* token);
  void removeTrailingAssignment();
  void memoryOperation(std::string_view op);
  void inputTrigToken(std::string_view plain, std::string_view hyperbolic, std::string_view inverse,
                      std::string_view inverseHyperbolic);
  void gotoHistory(std::int32_t index);
  bool isFunParenAt(std::int32_t index) const;
};

}  // namespace abacor
