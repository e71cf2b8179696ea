// The application controller's reactions to the notifications of the model, the view model
// and the math settings, which keep the two models consistent after start-up.
#include <algorithm>

#include "calculator/controllers/AppController.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/data/settings/SettingsModel.h"
#include "calculator/events/MathSettingsEventType.h"
#include "calculator/events/ModelEventType.h"
#include "calculator/events/ViewModelEventType.h"
#include "calculator/math/LiveSyntaxChecker.h"
#include "math/expression/MathExpression.h"
#include "math/expression/lexers/MathTokenLexer.h"

namespace abacor {

using ME = ModelEventType;
using VE = ViewModelEventType;
using SE = MathSettingsEventType;

// Each lambda reads the setting when its event fires and hands it to the lexer, so the engine must
// exist by then. Settings that never change send nothing here; these listeners don't set the
// lexer's starting values.
void AppController::subscribeReactions() {
  MathSettings& math = deps_.settingsModel->math();
  listen(math, SE::LENIENT_BRACKET_CHECKING_CHANGE,
         [this, &math](const Event&) { lexer()->setLenientBracketChecking(math.lenientBracketChecking()); });
  listen(math, SE::NUMBER_ALLOW_LEADING_EXP_CHANGE,
         [this, &math](const Event&) { lexer()->setNumberAllowLeadingExp(math.numberAllowLeadingExp()); });
  listen(math, SE::NUMBER_ALLOW_SOLO_RADIX_CHANGE,
         [this, &math](const Event&) { lexer()->setNumberAllowSoloRadix(math.numberAllowSoloRadix()); });
  subscribeModelReactions();
  subscribeViewModelReactions();
}

void AppController::subscribeModelReactions() {
  Model& model = *deps_.model;
  listen(model, ME::FORMULA_CHANGE, [this](const Event&) { onFormulaChange(); });
  listen(model, ME::TOKENS_CHANGE, [this](const Event&) { onTokensChange(); });
  listen(model, ME::HISTORY_CHANGE,
         [this](const Event&) { deps_.viewModel->setMaxHistoryIndex(deps_.model->numHistoryItems()); });
  listen(model, ME::RESULT_CHANGE, [this](const Event&) { onResultChange(); });
}

void AppController::subscribeViewModelReactions() {
  ViewModel& vm = *deps_.viewModel;
  listen(vm, VE::DISPLAY_STATE_CHANGE, [this](const Event&) { onDisplayStateChange(); });
  listen(vm, VE::IS_EDITABLE_CHANGE, [this](const Event&) { scheduleBracketMatching(); });
  listen(vm, VE::CARET_INDEX_CHANGE, [this](const Event&) { matchBrackets(); });
  listen(vm, VE::HISTORY_INDEX_CHANGE, [this](const Event&) { onHistoryIndexChange(); });
  // The digits live in the shared formatter, so it is looked up again at every announcement; with
  // no format the view model gets no formatter.
  listen(vm, VE::RESULT_DISPLAY_FORMAT_CHANGE, [this](const Event&) {
    const ResultDisplayFormat* format = deps_.viewModel->resultDisplayFormat();
    deps_.viewModel->setResultDisplayNumberFormatter(format ? &getNumberFormatter(*format) : nullptr);
  });
}

// History items occupy the indexes below maxHistoryIndex, and maxHistoryIndex itself stands for
// the editable formula: with 3 items, 0 to 2 are items and 3 is the editor. When the editable
// formula appears while an item's index is still set, the index is moved to the end.
void AppController::onFormulaChange() {
  Model& model = *deps_.model;
  ViewModel& vm = *deps_.viewModel;
  if (!model.isEditableFormulaShown()) return;
  if (vm.historyIndex() == vm.maxHistoryIndex())
    caretHome();
  else
    vm.setHistoryIndex(vm.maxHistoryIndex());
}

void AppController::onTokensChange() {
  // The limit is raised or lowered before the flags are touched, so the caret range already fits
  // the new token count.
  deps_.viewModel->setMaxCaretIndex(deps_.model->numTokens());
  if (FormulaTokenList* tokens = deps_.model->formula().tokens()) {
    const Model::TokenEdit& edit = deps_.model->lastTokenEdit();
    if (edit.whole)
      syntaxChecker_->updateFlags(*tokens);
    else
      syntaxChecker_->updateFlags(
          *tokens, static_cast<std::size_t>(std::max(0, edit.index - 1)),
          static_cast<std::size_t>(edit.index) + static_cast<std::size_t>(edit.count) + 1);
  }
  scheduleBracketMatching();
}

void AppController::onResultChange() {
  Model& model = *deps_.model;
  ViewModel& vm = *deps_.viewModel;
  if (const Model::Result& result = model.result()) {
    // The result is set before the state, because the display state reaction reads it.
    vm.setResult(result);
    vm.setDisplayState(result->hasError() ? &DisplayState::ERROR : &DisplayState::RESULT);
    return;
  }
  // Without a current result the newest history item supplies one, or null when the history is
  // empty; the display state stays as it is.
  const std::int32_t count = model.numHistoryItems();
  vm.setResult(count > 0 ? model.getHistoryItemAt(count - 1).result() : nullptr);
}

void AppController::onDisplayStateChange() {
  ViewModel& vm = *deps_.viewModel;
  vm.setIsEditable(vm.displayState() == &DisplayState::INPUT);
  // Returning to input drops an error but keeps an ordinary result.
  if (vm.isEditable() && vm.result() && vm.result()->hasError()) vm.setResult(nullptr);
}

// Below the maximum the stored item is shown. At the maximum the editable formula comes back only
// if it isn't shown already, which stops the exchange with onFormulaChange from going round in
// circles.
void AppController::onHistoryIndexChange() {
  Model& model = *deps_.model;
  ViewModel& vm = *deps_.viewModel;
  if (vm.historyIndex() < vm.maxHistoryIndex())
    model.setFormula(model.getHistoryItemAt(vm.historyIndex()));
  else if (!model.isEditableFormulaShown())
    model.setFormula(model.editableFormula());
}

// Replaces the pending bracket matching by one 20 ms from now. Rather than cancelling and
// scheduling a timer at every key, the one timer in flight is kept and only the due time
// moves: typing stays cheap, and the matching still runs once, 20 ms after the last change.
void AppController::scheduleBracketMatching() {
  // Changes at 0 and 15 ms move the due time to 35; the timer fires at 20 and then waits the
  // remaining 15.
  bracketMatchingDue_ = timers_.scheduler().now() + BRACKET_MATCHING_DELAY;
  if (!bracketMatchingCall_)
    bracketMatchingCall_ = timers_.delayCall([this] { onBracketMatchingTimer(); }, BRACKET_MATCHING_DELAY);
}

void AppController::onBracketMatchingTimer() {
  // The handle is cleared first, since scheduleBracketMatching starts no timer while it is set.
  bracketMatchingCall_ = nullptr;
  // This test must come before the subtraction: a NaN rest is not greater than 0 and would run the
  // matching that a caret move had already done.
  if (std::isnan(bracketMatchingDue_)) return;
  const double rest = bracketMatchingDue_ - timers_.scheduler().now();
  if (rest > 0)
    bracketMatchingCall_ = timers_.delayCall([this] { onBracketMatchingTimer(); }, rest);
  else
    matchBrackets();
}

void AppController::matchBrackets() {
  // Cancels the pending run; a timer still in flight finds nothing to do.
  bracketMatchingDue_ = std::numeric_limits<double>::quiet_NaN();
  ViewModel& vm = *deps_.viewModel;
  FormulaTokenList* tokens = deps_.model->formula().tokens();
  if (tokens == nullptr) {
    deps_.model->announceTokenFlagsChange();
    return;
  }
  // A caret of -1 stands for no caret while the formula is not editable.
  const LiveSyntaxChecker::Span changed =
      syntaxChecker_->rematchBrackets(*tokens, vm.isEditable() ? vm.caretIndex() : -1);
  // The span's end becomes a count: from 2 to 5 is announced as start 2, count 3.
  deps_.model->announceTokenFlagsChange(static_cast<std::int32_t>(changed.from),
                                        static_cast<std::int32_t>(changed.to - changed.from));
}

}  // namespace abacor
