/*
 * Edits the model's token list at the caret and evaluates it. Input, delete and caret methods
 * first ask the view model whether the display is editable, then change the model and set the
 * caret last, because the caret's upper limit follows the model's change events. The keys that
 * evaluate all end in equals(), which runs evaluate(), then stores the result, the answer and a
 * history item in that order. Other keys pass straight to the view model, the model or the
 * application controller.
 */
#include "calculator/controllers/KeypadController.h"

#include <algorithm>
#include <any>
#include <exception>
#include <vector>

#include "calculator/controllers/AppController.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/data/constants/MathConst.h"
#include "calculator/data/settings/SettingsModel.h"
#include "calculator/events/ModelEventType.h"
#include "calculator/math/lexers/IFormulaTokenMathTokenProvider.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "debug/Logger.h"
#include "math/expression/MathExpression.h"
#include "math/expression/MathParser.h"
#include "math/expression/errors/MathParserError.h"

namespace abacor {

namespace {

// The type test must come first: only an OPERATOR token may be cast here. Functions, numbers and
// parentheses give false and so start a blank formula after a result.
bool startsWithAnswer(const MathToken& token) {
  if (token.type() != MathToken::OPERATOR) return false;
  const auto& op = static_cast<const OperatorToken&>(token).op();
  return op == MathConst::OP_ADD || op == MathConst::OP_SUBTRACT || op == MathConst::OP_MULTIPLY ||
         op == MathConst::OP_DIVIDE;
}

}  // namespace

// All arguments are borrowed, the token cache too, so each must outlive the controller. The cache
// reference is bound once and cannot be switched later.
KeypadController::KeypadController(Model& model, ViewModel& viewModel, SettingsModel& settingsModel,
                                   AppController& appController, IPopUpController* popUpController,
                                   MathTokenCache* tokenCache)
    : model_(model),
      viewModel_(viewModel),
      settingsModel_(settingsModel),
      appController_(appController),
      popUpController_(popUpController),
      cache_(tokenCache ? *tokenCache : MathTokenCache::instance()) {}

void KeypadController::showSettings() {
  // The scheme asked for is the other of the one shown, whatever another program stored
  // since: that is what the key says it does.
  const std::string scheme(settingsModel_.ui().theme().colorSchemeName() == COLOR_SCHEME_DARK
                               ? COLOR_SCHEME_LIGHT
                               : COLOR_SCHEME_DARK);
  // The change captures scheme by reference, so it has to run before this call returns and must
  // not be kept for later.
  appController_.updateSettings(
      [&scheme](SettingsModel& settings) { settings.ui().theme().setColorSchemeName(scheme); });
}

// An index outside the formula gives false, so callers may ask about a position at the end without
// a check of their own.
bool KeypadController::isFunParenAt(std::int32_t index) const {
  return index >= 0 && index < model_.numTokens() &&
         model_.getTokenAt(index).token()->type() == MathToken::FUN_PAREN;
}

// Every model edit below announces "tokensChange", on which the application controller
// raises maxCaretIndex before the next step reads it.
void KeypadController::inputToken(const MathToken* token) {
  // Tested before anything is cleared, so a null token leaves a displayed result as it is.
  if (!token) return;
  if (!viewModel_.isEditable()) {
    appController_.clearFormula();
    // For "+" after a result, Ans lands at index 0 and appendToken moves the caret to 1; the caret
    // read below is then 1 and "+" goes behind Ans. Reading the caret before this block would use
    // the position in the old formula.
    if (startsWithAnswer(*token))
      appendToken(cache_.getIdentifierToken(MathToken::VARIABLE, MathConst::VAR_NAME_ANSWER));
  }
  IFormulaTokenFactory& factory = *model_.formulaTokenFactory();
  std::int32_t p = viewModel_.caretIndex();
  bool paren = token->type() == MathToken::FUN_PAREN;
  bool keptParen = false;
  if (viewModel_.insertMode()) {
    model_.addTokenAt(factory.createFormulaToken(token), p++);
  } else {
    // Overwrite mode, with max ( 1 and the caret on max: typing 5 removes the "(" and gives 5 1
    // with the caret at 1. Typing min replaces only the name, giving min ( 1 with the caret at 2,
    // behind the kept parenthesis.
    if (p < viewModel_.maxCaretIndex() && isFunParenAt(p)) {
      if (paren) {
        // The old function's "(" serves the new one.
        paren = false;
        keptParen = true;
      } else if (p + 1 < model_.numTokens()) {
        // The parenthesis goes while the function still stands at p. Removing p + 1 does not shift
        // p, so the overwrite below hits the right token. The bound covers a function that is the
        // last token.
        model_.removeTokenAt(p + 1);
      }
    }
    model_.setTokenAt(factory.createFormulaToken(token), p++);
  }
  // A new "(" is inserted even in overwrite mode: with 5 7 and the caret at 0, typing max replaces
  // the 5 and gives max ( 7 with the caret at 2, so the 7 is not lost.
  if (paren)
    model_.addTokenAt(factory.createFormulaToken(cache_.getMathToken(MathToken::LEFT_PAREN)), p++);
  else if (keptParen)
    ++p;
  viewModel_.setCaretIndex(p);
}

void KeypadController::inputTokens(std::span<const MathToken* const> tokens) {
  // Returning before the clear keeps a displayed result when there is nothing to paste.
  if (tokens.empty()) return;
  // A pasted text is a formula of its own: no "Ans" before a leading operator, so that a
  // copied result "-0.125" pastes back as itself.
  if (!viewModel_.isEditable()) appController_.clearFormula();
  IFormulaTokenFactory& factory = *model_.formulaTokenFactory();
  std::vector<FormulaTokenPtr> made;
  made.reserve(tokens.size());
  for (const MathToken* token : tokens) made.push_back(factory.createFormulaToken(token));
  const std::int32_t p = viewModel_.caretIndex();
  model_.addTokensAt(std::move(made), p);
  // Counts tokens, not made, which has been moved from. Three tokens pasted at caret 2 leave it at
  // 5.
  viewModel_.setCaretIndex(p + static_cast<std::int32_t>(tokens.size()));
}

void KeypadController::clearAC() {
  appController_.clearAC();
}

void KeypadController::clearMode() {
  appController_.clearMode();
}

void KeypadController::clearMemory() {
  appController_.clearMemory(false);
}

void KeypadController::clearHistory() {
  appController_.clearHistory();
}

// Backspace is a caret move to the left followed by a delete at the new position. With max ( 1 and
// the caret at 2, the move goes to 0 and both max and "(" are removed, leaving 1.
void KeypadController::deleteToken(bool backspace) {
  if (!viewModel_.isEditable()) return;
  // At the start moveCaretLeft() would stay at 0, and the token behind the caret would be deleted
  // instead.
  if (backspace && viewModel_.caretIndex() == 0) return;
  if (backspace || viewModel_.caretIndex() == viewModel_.maxCaretIndex()) moveCaretLeft();
  const std::int32_t caret = viewModel_.caretIndex();
  const std::int32_t count = model_.numTokens();
  // An empty formula gets this far, since its caret is at both start and end.
  if (count == 0 || caret >= count) return;
  // The second bound keeps the removal inside the list when a function is the last token and has
  // no "(" after it.
  model_.removeTokenAt(caret, std::min(isFunParenAt(caret) ? 2 : 1, count - caret));
}

void KeypadController::setInsertMode(bool value) {
  if (viewModel_.insertMode() != value) viewModel_.setInsertMode(value);
}

void KeypadController::setInverseTrigMode(bool value) {
  if (viewModel_.inverseTrigMode() != value) viewModel_.setInverseTrigMode(value);
}

void KeypadController::setHyperbolicTrigMode(bool value) {
  if (viewModel_.hyperbolicTrigMode() != value) viewModel_.setHyperbolicTrigMode(value);
}

// The modes are read before the token goes in and switched off after it, so they hold for one
// trigonometric key: with both on, sin gives arcsinh and the next sin is plain again. The tokens
// are FUN_JUXTA, not FUN_PAREN, so inputToken adds no "(".
void KeypadController::inputTrigToken(std::string_view plain, std::string_view hyperbolic,
                                      std::string_view inverse, std::string_view inverseHyperbolic) {
  const bool inv = viewModel_.inverseTrigMode();
  const bool hyp = viewModel_.hyperbolicTrigMode();
  std::string_view name = inv ? (hyp ? inverseHyperbolic : inverse) : (hyp ? hyperbolic : plain);
  inputToken(cache_.getOperatorToken(MathToken::FUN_JUXTA, name));
  viewModel_.setHyperbolicTrigMode(false);
  viewModel_.setInverseTrigMode(false);
}

void KeypadController::inputTokenSin() {
  inputTrigToken("sin", "sinh", "arcsin", "arcsinh");
}

void KeypadController::inputTokenCos() {
  inputTrigToken("cos", "cosh", "arccos", "arccosh");
}

void KeypadController::inputTokenTan() {
  inputTrigToken("tan", "tanh", "arctan", "arctanh");
}

// INPUT is set after the caret, so whoever reacts to the new display state finds the caret in
// place.
void KeypadController::moveCaretHome() {
  const bool wasEditable = viewModel_.isEditable();
  viewModel_.setCaretIndex(0);
  if (!wasEditable) viewModel_.setDisplayState(&DisplayState::INPUT);
}

void KeypadController::moveCaretEnd() {
  const bool wasEditable = viewModel_.isEditable();
  viewModel_.setCaretIndex(viewModel_.maxCaretIndex());
  if (!wasEditable) viewModel_.setDisplayState(&DisplayState::INPUT);
}

// With a result on display the first press only opens the formula, at its end; moveCaretRight()
// opens it at its start. Neither takes a further step.
void KeypadController::moveCaretLeft() {
  if (!viewModel_.isEditable()) {
    moveCaretEnd();
    return;
  }
  const std::int32_t caret = viewModel_.caretIndex();
  // In max ( 1 the caret goes from 3 to 2, then from 2 to 0, because the function stands two
  // places before it.
  const std::int32_t step = caret == 0 ? 0 : (caret >= 2 && isFunParenAt(caret - 2)) ? 2 : 1;
  viewModel_.setCaretIndex(caret - step);
}

void KeypadController::moveCaretRight() {
  if (!viewModel_.isEditable()) {
    moveCaretHome();
    return;
  }
  const std::int32_t caret = viewModel_.caretIndex();
  const std::int32_t max = viewModel_.maxCaretIndex();
  // The mirror of the step to the left: from 0 to 2 in max ( 1. A function without room for its
  // "(" counts as one step, so the caret cannot pass max.
  const std::int32_t step = caret >= max ? 0 : (isFunParenAt(caret) && caret + 2 <= max) ? 2 : 1;
  viewModel_.setCaretIndex(caret + step);
}

void KeypadController::setResultDisplayFormat(const ResultDisplayFormat& format) {
  viewModel_.setResultDisplayFormat(&format);
}

void KeypadController::setAngleUnitMode(const AngleUnit& unit) {
  model_.setAngleUnitMode(unit);
}

// Points the model's token provider at the caller's list, which must stay alive while the provider
// reads it. Each path returns an expression, never null, as equals() uses it unchecked. Failures
// of the engine become error expressions instead of leaving as exceptions.
std::shared_ptr<const MathExpression> KeypadController::evaluate(FormulaTokenList& tokens) {
  IFormulaTokenMathTokenProvider& provider = *model_.mathTokenProvider();
  provider.setSource(std::any(&tokens));
  // Backwards, so the error names the last misplaced assignment before the final position.
  for (std::int32_t i = static_cast<std::int32_t>(tokens.size()) - 2; i >= 0; --i) {
    // For 2, →M, +, 3 the scan starts at index 2 and reports the assignment at index 1. With one
    // token or none the signed start is negative and the loop is skipped.
    const MathToken* token = tokens.at(static_cast<std::size_t>(i)).token();
    if (token->type() == MathToken::OP_ASSIGN && static_cast<const OperatorToken*>(token)->op() != OP_ASSIGN)
      return std::make_shared<const MathExpression>(
          MathExpression::fromError(ExpressionSource(static_cast<IMathTokenProvider*>(&provider)),
                                    MathExpression::SYNTAX_ERROR, MISPLACED_ASSIGNMENT, i));
  }
  const ExpressionSource source(static_cast<IMathTokenProvider*>(&provider));
  // Stays -1 unless the engine names a position inside the list. Only MathParserError carries one,
  // so it has a handler of its own ahead of the general ones.
  int index = -1;
  try {
    return std::make_shared<const MathExpression>(model_.mathParser()->eval(source, false));
  } catch (const MathParserError& e) {
    Logger::error(this, "The expression engine failed:", e.what());
    if (e.index() >= 0 && static_cast<std::size_t>(e.index()) < tokens.size()) index = e.index();
  } catch (const std::exception& e) {
    Logger::error(this, "The expression engine failed:", e.what());
  } catch (...) {
    Logger::error(this, "The expression engine failed with an unknown exception.");
  }
  // Reached only after a catch. Misplaced assignments, and errors that the engine returns in its
  // expression, are not counted.
  ++engineFailures_;
  return std::make_shared<const MathExpression>(
      MathExpression::fromError(source, MathExpression::SYNTAX_ERROR, EVALUATION_FAILED, index));
}

// Ans is replaced after the evaluation, so a formula may use the old one: with Ans at 5, Ans + 1
// gives 6 and only then does Ans become 6. An error leaves Ans alone but still makes a history
// item.
void KeypadController::equals() {
  if (model_.numTokens() == 0) return;
  FormulaTokenList* tokens = model_.formula().tokens();
  std::shared_ptr<const MathExpression> result = evaluate(*tokens);
  model_.setResult(result);
  if (Logger::isEnabled(LogLevel::INFO)) Logger::info(this, result->toString());
  if (!result->hasError()) model_.setAnswerVariable(result->value());
  model_.addHistoryItem(model_.formula(), false);
  // The highest index is the formula being edited, so the newest item is one below it: with three
  // items, 0 to 2, the maximum is 3 and 2 is shown.
  viewModel_.setHistoryIndex(viewModel_.maxHistoryIndex() - 1);
}

// Adds at the end whatever the caret position or insert mode, for tokens that must come last or
// stand alone.
void KeypadController::appendToken(const MathToken* token) {
  model_.addToken(model_.formulaTokenFactory()->createFormulaToken(token));
  viewModel_.setCaretIndex(viewModel_.maxCaretIndex());
}

// Without this, M+ on a formula ending in →M would leave →M before the last position, which
// evaluate() rejects as misplaced.
void KeypadController::removeTrailingAssignment() {
  const std::int32_t count = model_.numTokens();
  if (count > 0 && model_.getTokenAt(count - 1).token()->type() == MathToken::OP_ASSIGN)
    model_.removeTokenAt(count - 1);
}

void KeypadController::memClear() {
  model_.setMemoryVariable(0.0);
}

void KeypadController::memoryOperation(std::string_view op) {
  if (model_.numTokens() == 0) return;
  removeTrailingAssignment();
  appendToken(cache_.getOpAssignToken(op, MathConst::VAR_NAME_MEMORY));
  equals();
  // M changed inside the math context, not through the model's setter.
  const Model::Result& result = model_.result();
  if (result && !result->hasError()) model_.dispatchEvent(ModelEventType::MEMORY_VARIABLE_CHANGE);
}

void KeypadController::memStore() {
  memoryOperation(OP_MEM_STORE);
}

void KeypadController::memPlus() {
  memoryOperation(OP_MEM_ADD);
}

void KeypadController::memMinus() {
  memoryOperation(OP_MEM_SUBTRACT);
}

void KeypadController::memRestore() {
  const MathToken* memory = cache_.getIdentifierToken(MathToken::VARIABLE, MathConst::VAR_NAME_MEMORY);
  // An empty formula takes the other path even while editing, so M is then evaluated at once.
  if (viewModel_.isEditable() && model_.numTokens() > 0) {
    inputToken(memory);
    return;
  }
  appController_.clearFormula();
  appendToken(memory);
  equals();
}

// The maximum itself is a valid index. The caret is set after the switch, so that it applies to
// the formula now shown.
void KeypadController::gotoHistory(std::int32_t index) {
  if (index < 0 || index > viewModel_.maxHistoryIndex()) return;
  viewModel_.setHistoryIndex(index);
  viewModel_.setCaretIndex(0);
}

// At the first item this asks for -1, which gotoHistory() ignores, so the history does not wrap
// round; the next key stops at the other end in the same way.
void KeypadController::gotoHistoryPrev() {
  gotoHistory(viewModel_.historyIndex() - 1);
}

void KeypadController::gotoHistoryNext() {
  gotoHistory(viewModel_.historyIndex() + 1);
}

void KeypadController::gotoHistoryFirst() {
  gotoHistory(0);
}

void KeypadController::gotoHistoryLast() {
  gotoHistory(viewModel_.maxHistoryIndex());
}

}  // namespace abacor
