/*
 * Carries out changes to the shown formula, the history and the math context's variables, and
 * announces each one. Token edits check their index, copy a shown history item into the editable
 * formula if needed, change the token list there, and then announce through one common helper.
 * Tokens and history items that are dropped go back through the current token factory. State is
 * always updated before the event that reports it, so listeners may read the model from their
 * handlers. The variable and angle unit methods need a math parser to be set first.
 */
#include "calculator/data/Model.h"

#include <string>

#include "calculator/events/ModelEventType.h"
#include "calculator/math/lexers/IFormulaTokenMathTokenProvider.h"
#include "math/MathContext.h"
#include "math/expression/MathParser.h"
#include "utils/Errors.h"

namespace abacor {

using E = ModelEventType;

namespace {

constexpr const char* VAR_MEMORY = "M";
constexpr const char* VAR_ANSWER = "Ans";

// The empty list a disposed formula shows until the caller shows another one; fixed-length,
// so nothing can be added to it.
FormulaTokenList& emptyTokens() {
  static FormulaTokenList empty{true};
  return empty;
}

}  // namespace

// Both pointers share one formula from the start. editableFormula_ is declared before formula_, so
// it is already built when formula_ copies it.
Model::Model() : editableFormula_(std::make_shared<Formula>()), formula_(editableFormula_) {}

Model::~Model() = default;

void Model::setLastAppVersion(std::int32_t version) {
  lastAppVersion_ = version;
  dispatchEvent(E::LAST_APP_VERSION_CHANGE);
}

void Model::setMathTokenProvider(IFormulaTokenMathTokenProvider* provider) {
  mathTokenProvider_ = provider;
  // Done here and in setFormulaTokenFactory, so the two may be set in either order.
  if (provider && formulaTokenFactory_) provider->setFormulaTokenFactory(formulaTokenFactory_);
}

void Model::setFormulaTokenFactory(IFormulaTokenFactory* factory) {
  formulaTokenFactory_ = factory;
  if (factory && mathTokenProvider_) mathTokenProvider_->setFormulaTokenFactory(factory);
}

void Model::setCalcMode(const CalcMode* mode) {
  calcMode_ = mode;
  dispatchEvent(E::CALC_MODE_CHANGE);
}

// ---- variables through the math context ----

double Model::variable(std::string_view name) const {
  std::optional<MathValue> value = mathParser_->mathContext()->getVariable(name);
  // A variable that was never set reads as an empty memory.
  return value ? realValue(*value) : 0.0;
}

double Model::memoryVariable() const {
  return variable(VAR_MEMORY);
}

void Model::setMemoryVariable(const MathValue& value) {
  mathParser_->mathContext()->setVariable(VAR_MEMORY, value);
  dispatchEvent(E::MEMORY_VARIABLE_CHANGE);
}

double Model::answerVariable() const {
  return variable(VAR_ANSWER);
}

MathValue Model::answerValue() const {
  std::optional<MathValue> value = mathParser_->mathContext()->getVariable(VAR_ANSWER);
  return value ? *value : MathValue(0.0);
}

void Model::setAnswerVariable(const MathValue& value) {
  mathParser_->mathContext()->setVariable(VAR_ANSWER, value);
  dispatchEvent(E::ANSWER_VARIABLE_CHANGE);
}

const AngleUnit& Model::angleUnitMode() const {
  return mathParser_->mathContext()->angleUnit();
}

void Model::setAngleUnitMode(const AngleUnit& unit) {
  mathParser_->mathContext()->setAngleUnit(unit);
  dispatchEvent(E::ANGLE_UNIT_MODE_CHANGE);
}

// ---- the shown formula ----

void Model::setFormula(Formula& formula) {
  // The caller gives a reference, but formula_ needs shared ownership, so the owning pointer is
  // looked up by address, in the history from the newest item back. An unknown formula throws
  // before anything has changed.
  if (&formula == editableFormula_.get()) {
    formula_ = editableFormula_;
  } else {
    FormulaPtr found;
    for (auto it = history_.rbegin(); it != history_.rend() && !found; ++it)
      if (it->get() == &formula) found = *it;
    if (!found) throw ArgumentError("The formula is neither the editable formula nor a history item.");
    formula_ = std::move(found);
  }
  dispatchEvent(E::FORMULA_CHANGE);
  // The default record means that any token may differ, since another formula's list is now shown.
  lastTokenEdit_ = TokenEdit{};
  dispatchEvent(E::TOKENS_CHANGE);
  dispatchEvent(E::RESULT_CHANGE);
}

const FormulaTokenList& Model::tokens() const {
  const FormulaTokenList* list = formula_->tokens();
  // A disposed history item may still be shown and has no list, so the shared empty one stands in.
  return list ? *list : emptyTokens();
}

FormulaTokenList& Model::tokens() {
  FormulaTokenList* list = formula_->tokens();
  return list ? *list : emptyTokens();
}

const FormulaToken& Model::getTokenAt(std::int32_t index) const {
  const FormulaTokenList& list = tokens();
  if (index < 0 || static_cast<std::size_t>(index) >= list.size())
    throw RangeError("The token index (" + std::to_string(index) + ") is outside the range [0, " +
                     std::to_string(list.size()) + ").");
  return list.at(static_cast<std::size_t>(index));
}

void Model::checkIndex(const char* what, std::int32_t index, std::size_t limit) {
  // Unlike getTokenAt, this accepts the limit itself, as the place after the last element: with 3
  // tokens, 0 to 3 pass and 4 throws.
  if (index < 0 || static_cast<std::size_t>(index) > limit)
    throw RangeError("The " + std::string(what) + " index (" + std::to_string(index) +
                     ") is outside the range [0, " + std::to_string(limit) + "].");
}

// Makes the editable formula the shown one and tells whether a history item had to be copied for
// it. Its callers pass that on to decide which events are due.
bool Model::copyOnWrite() {
  if (formula_ == editableFormula_) return false;
  // The editable formula's own list is refilled, so that its capacity serves again.
  FormulaTokenList& list = *editableFormula_->tokens();
  // What was being edited before is given up here; its tokens go back to the factory before the
  // list is refilled.
  list.drainTo(factory());
  if (const FormulaTokenList* shown = formula_->tokens()) {
    list.reserve(shown->size());
    // Cloned, because the history item keeps its own tokens and must not change.
    for (const FormulaTokenPtr& token : *shown) list.add(factory().cloneToken(*token));
  }
  // The result left from the earlier editable formula does not belong to the copied tokens.
  editableFormula_->setResult(nullptr);
  formula_ = editableFormula_;
  return true;
}

void Model::announceTokenEdit(bool copied, std::int32_t index, std::int32_t count) {
  if (copied) dispatchEvent(E::FORMULA_CHANGE);
  // After a copy the whole list is new to listeners, so the narrow range would mislead them.
  // Without one, inserting 2 tokens at 3 records index 3, count 2.
  lastTokenEdit_ = copied ? TokenEdit{} : TokenEdit{false, index, count};
  dispatchEvent(E::TOKENS_CHANGE);
  if (copied) dispatchEvent(E::RESULT_CHANGE);
}

void Model::announceTokenFlagsChange(std::int32_t index, std::int32_t count) {
  lastFlagsChange_ = TokenEdit{false, index, count};
  dispatchEvent(E::TOKEN_FLAGS_CHANGE);
}

void Model::announceTokenFlagsChange() {
  lastFlagsChange_ = TokenEdit{};
  dispatchEvent(E::TOKEN_FLAGS_CHANGE);
}

void Model::setTokenAt(FormulaTokenPtr token, std::int32_t index) {
  // Checked before the copy, so a bad index leaves the shown formula alone. The index stays valid
  // afterwards, because the copy has as many tokens as the item it came from.
  checkIndex("token", index, tokens().size());
  bool copied = copyOnWrite();
  FormulaTokenPtr old =
      editableFormula_->tokens()->replace(static_cast<std::size_t>(index), std::move(token));
  // There is no old token when index equals the size and the new one is appended.
  if (old) factory().disposeToken(std::move(old));
  announceTokenEdit(copied, index, 1);
}

void Model::addToken(FormulaTokenPtr token) {
  addTokenAt(std::move(token), numTokens());
}

void Model::addTokenAt(FormulaTokenPtr token, std::int32_t index) {
  checkIndex("token", index, tokens().size());
  bool copied = copyOnWrite();
  editableFormula_->tokens()->insert(static_cast<std::size_t>(index), std::move(token));
  announceTokenEdit(copied, index, 1);
}

void Model::addTokensAt(std::vector<FormulaTokenPtr> inserted, std::int32_t index) {
  checkIndex("token", index, tokens().size());
  // Must come before the copy step, or an empty paste would leave a shown history item.
  if (inserted.empty()) return;
  bool copied = copyOnWrite();
  FormulaTokenList& list = *editableFormula_->tokens();
  list.reserve(list.size() + inserted.size());
  std::size_t at = static_cast<std::size_t>(index);
  // The position advances with each token to keep their order: two tokens inserted at 3 land at 3
  // and 4.
  for (FormulaTokenPtr& token : inserted) list.insert(at++, std::move(token));
  announceTokenEdit(copied, index, static_cast<std::int32_t>(inserted.size()));
}

void Model::removeTokenAt(std::int32_t index, std::int32_t count) {
  std::size_t size = tokens().size();
  // The signs are tested first, so the casts see no negative value, and the sum is taken as size_t
  // to keep it clear of 32-bit signed overflow.
  if (count < 0 || index < 0 || static_cast<std::size_t>(index) + static_cast<std::size_t>(count) > size)
    throw RangeError("The tokens (" + std::to_string(index) + ", count " + std::to_string(count) +
                     ") are outside the range [0, " + std::to_string(size) + "].");
  bool copied = copyOnWrite();
  FormulaTokenList& list = *editableFormula_->tokens();
  // Runs from the last token down, so taking one does not shift those still to be taken: index 2
  // with count 3 takes 4, 3, then 2.
  for (std::int32_t i = index + count - 1; i >= index; --i)
    factory().disposeToken(list.take(static_cast<std::size_t>(i)));
  announceTokenEdit(copied, index, 0);
}

void Model::setResult(Result result) {
  // A result too may not be written into a history item. The copied tokens equal those shown
  // before, so no tokensChange follows.
  bool copied = copyOnWrite();
  editableFormula_->setResult(std::move(result));
  if (copied) dispatchEvent(E::FORMULA_CHANGE);
  dispatchEvent(E::RESULT_CHANGE);
}

void Model::clearFormula() {
  // Compared before formula_ is reassigned, since afterwards the two are equal. No copy is made,
  // as the tokens would be cleared at once.
  bool switched = formula_ != editableFormula_;
  formula_ = editableFormula_;
  editableFormula_->clear(factory());
  if (switched) dispatchEvent(E::FORMULA_CHANGE);
  lastTokenEdit_ = TokenEdit{};
  dispatchEvent(E::TOKENS_CHANGE);
  dispatchEvent(E::RESULT_CHANGE);
}

// ---- history ----

Formula& Model::getHistoryItemAt(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= history_.size())
    throw RangeError("The history index (" + std::to_string(index) + ") is outside the range [0, " +
                     std::to_string(history_.size()) + ").");
  return *history_[static_cast<std::size_t>(index)];
}

Model::FormulaPtr Model::makeHistoryItem(Formula& formula, bool cloneFormula) {
  if (cloneFormula) return formula.clone(factory(), false);
  return formula.takeOver();
}

void Model::setHistoryItemAt(Formula& formula, std::int32_t index, bool cloneFormula) {
  // Also serves as the range check, ahead of any change to the formula given.
  Formula& old = getHistoryItemAt(index);
  // The new item first: the formula given may be the very item it replaces.
  FormulaPtr item = makeHistoryItem(formula, cloneFormula);
  old.dispose(factory());
  history_[static_cast<std::size_t>(index)] = std::move(item);
  dispatchEvent(E::HISTORY_CHANGE);
}

void Model::addHistoryItem(Formula& formula, bool cloneFormula) {
  history_.push_back(makeHistoryItem(formula, cloneFormula));
  // Runs before the announcement, so listeners do not see a history above the limit.
  dropOldestHistoryItems();
  dispatchEvent(E::HISTORY_CHANGE);
}

void Model::addHistoryItemAt(Formula& formula, std::int32_t index, bool cloneFormula) {
  checkIndex("history", index, history_.size());
  FormulaPtr item = makeHistoryItem(formula, cloneFormula);
  history_.insert(history_.begin() + index, std::move(item));
  dropOldestHistoryItems();
  dispatchEvent(E::HISTORY_CHANGE);
}

void Model::dropOldestHistoryItems() {
  if (history_.size() <= MAX_HISTORY_ITEMS) return;
  // With 1001 items the excess is 1, and only the first is dropped.
  const auto excess = static_cast<std::ptrdiff_t>(history_.size() - MAX_HISTORY_ITEMS);
  // Disposed explicitly, because erasing merely releases a shared pointer: tokens have to go back
  // to the factory, and formula_ may still hold the item.
  for (auto it = history_.begin(); it != history_.begin() + excess; ++it) (*it)->dispose(factory());
  history_.erase(history_.begin(), history_.begin() + excess);
}

void Model::removeHistoryItemAt(std::int32_t index) {
  // An index out of range throws here, before the erase could use it.
  getHistoryItemAt(index).dispose(factory());
  history_.erase(history_.begin() + index);
  dispatchEvent(E::HISTORY_CHANGE);
}

void Model::removeAllHistoryItems() {
  // Newest item first, matching the last-first order in which tokens are handed back.
  for (auto it = history_.rbegin(); it != history_.rend(); ++it) (*it)->dispose(factory());
  history_.clear();
  dispatchEvent(E::HISTORY_CHANGE);
}

}  // namespace abacor
