#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "calculator/controllers/IKeypadController.h"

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
//     A failure that escapes the engine (a fault of the engine, never of the formula) is
//     logged and shown as the syntax error "The formula could not be evaluated.", at the
//     token the engine names, so the app goes on.
//   - memStore, memPlus, memMinus append "→M", "→M+", "→M−" (replacing a final assignment)
//     and evaluate; memRestore inserts M while editing, else evaluates M at once.
class KeypadController final : public IKeypadController {
 public:
  static constexpr std::string_view COLOR_SCHEME_DARK = "solarized-dark";
  static constexpr std::string_view COLOR_SCHEME_LIGHT = "solarized-light";
  static constexpr std::string_view OP_MEM_STORE = "\u2192";
  static constexpr std::string_view OP_MEM_ADD = "\u2192+";
  static constexpr std::string_view OP_MEM_SUBTRACT = "\u2192-";
  static constexpr std::string_view OP_ASSIGN = "=";
  static constexpr const char* MISPLACED_ASSIGNMENT = "Unexpected assignment operator.";
  static constexpr const char* EVALUATION_FAILED = "The formula could not be evaluated.";

  // The pop-up controller is held for the front end, not used. Tokens come from the shared
  // token cache unless another is given.
  KeypadController(Model& model, ViewModel& viewModel, SettingsModel& settingsModel,
                   AppController& appController, IPopUpController* popUpController = nullptr,
                   MathTokenCache* tokenCache = nullptr);
  KeypadController(const KeypadController&) = delete;
  KeypadController& operator=(const KeypadController&) = delete;

  // Switches the colour scheme between "solarized-dark" and "solarized-light" (any other
  // name becomes "solarized-dark") and saves the settings.
  void showSettings() override;
  // Inserts or overwrites the token at the caret; the token is a shared one of the cache.
  void inputToken(const MathToken* token) override;
  // Pastes the tokens (a formula text read by FormulaTextReader) at the caret as one edit,
  // in insert and overwrite mode alike, and puts the caret after them. With a result or an
  // error on display they start a new formula by themselves (no "Ans" before a leading
  // operator, unlike a key). No tokens change nothing.
  void inputTokens(std::span<const MathToken* const> tokens);
  void clearAC() override;
  void clearMode() override;
  // Clears the memory; Ans stays.
  void clearMemory() override;
  void clearHistory() override;
  // Deletes at the caret, or before it with backspace; the delete key at the end deletes
  // the last token.
  void deleteToken(bool backspace = false) override;
  // The mode setters do nothing when the value is unchanged.
  void setInsertMode(bool value) override;
  void setInverseTrigMode(bool value) override;
  void setHyperbolicTrigMode(bool value) override;
  // sin, sinh, arcsin or arcsinh by the two modes, without parenthesis; both modes go off.
  void inputTokenSin() override;
  void inputTokenCos() override;
  void inputTokenTan() override;
  void moveCaretHome() override;
  void moveCaretEnd() override;
  void moveCaretLeft() override;
  void moveCaretRight() override;
  // Sets the format always, also when unchanged, so that new digits are applied.
  void setResultDisplayFormat(const ResultDisplayFormat& format) override;
  void setAngleUnitMode(const AngleUnit& unit) override;
  void equals() override;
  void memClear() override;
  void memStore() override;
  void memPlus() override;
  void memMinus() override;
  void memRestore() override;
  void gotoHistoryPrev() override;
  void gotoHistoryNext() override;
  void gotoHistoryFirst() override;
  void gotoHistoryLast() override;
  // Shows history item index (maxHistoryIndex: the formula being edited) with the caret home,
  // as ▲/▼ do; an index out of range does nothing. The history panel's taps come here.
  void gotoHistory(std::int32_t index);

  IPopUpController* popUpController() const { return popUpController_; }

  // The record of a formula's evaluation, with the check for misplaced assignments.
  std::shared_ptr<const MathExpression> evaluate(FormulaTokenList& tokens);
  // How many evaluations a failure escaping the engine ended; the soak and the formula fuzz
  // target expect none.
  std::uint64_t engineFailures() const { return engineFailures_; }

 private:
  Model& model_;
  ViewModel& viewModel_;
  SettingsModel& settingsModel_;
  AppController& appController_;
  IPopUpController* popUpController_;
  MathTokenCache& cache_;
  std::uint64_t engineFailures_ = 0;

  void appendToken(const MathToken* token);
  void removeTrailingAssignment();
  void memoryOperation(std::string_view op);
  void inputTrigToken(std::string_view plain, std::string_view hyperbolic, std::string_view inverse,
                      std::string_view inverseHyperbolic);
  bool isFunParenAt(std::int32_t index) const;
};

}  // namespace abacor
