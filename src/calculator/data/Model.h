#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "calculator/data/constants/CalcMode.h"
#include "calculator/math/Formula.h"
#include "calculator/math/tokens/FormulaTokenFactory.h"
#include "math/AngleUnit.h"
#include "math/objects/MathValue.h"
#include "utils/EventDispatcher.h"

namespace abacor {

class MathParser;
class IFormulaTokenMathTokenProvider;

// The calculation: the formula being edited, the history of evaluated formulas, the memory
// and answer variables, the calculation mode, the angle unit and the version of the app that
// last saved the state, with references to the engine pieces that work on them.
//
// Invariants:
//  1. The shown formula is the editable formula or a history item.
//  2. History items are immutable; the editable formula is the only mutable formula.
//  3. No operation changes a history item: every token edit and every new result first copies
//     a shown history item into the editable formula (copy-on-write).
//  4. Every formula token that leaves a formula through the model goes back to the formula
//     token factory; a removed history item hands all its tokens back, last first.
//  5. Whichever of token source and factory is set second passes the factory on to the source.
//
// Notifications (no payload), in the order they are announced:
//   formula set                   formulaChange, tokensChange, resultChange
//   token edit                    [formulaChange], tokensChange, [resultChange]  (bracketed: only
//                                 when the edit copied a history item); addTokensAt is one edit
//   result set                    [formulaChange], resultChange
//   clearFormula                  [formulaChange when it leaves a history item], tokensChange, resultChange
//   any history operation         historyChange
//   display flags set by others   tokenFlagsChange (announceTokenFlagsChange)
//
// A removed history item that is still shown stays readable as an empty formula until the
// caller shows another one.
class Model : public EventDispatcher {
 public:
  using Result = Formula::Result;
  using FormulaPtr = std::shared_ptr<Formula>;
  // The history keeps the last this many items: adding one more removes the oldest (its
  // tokens back to the factory), so a long session stays in bounded memory.
  static constexpr std::size_t MAX_HISTORY_ITEMS = 1000;

  Model();
  ~Model() override;

  std::int32_t lastAppVersion() const { return lastAppVersion_; }
  void setLastAppVersion(std::int32_t version);

  MathParser* mathParser() const { return mathParser_; }
  void setMathParser(MathParser* parser) { mathParser_ = parser; }

  IFormulaTokenMathTokenProvider* mathTokenProvider() const { return mathTokenProvider_; }
  void setMathTokenProvider(IFormulaTokenMathTokenProvider* provider);

  IFormulaTokenFactory* formulaTokenFactory() const { return formulaTokenFactory_; }
  void setFormulaTokenFactory(IFormulaTokenFactory* factory);

  // nullptr until first set.
  const CalcMode* calcMode() const { return calcMode_; }
  void setCalcMode(const CalcMode* mode);

  // Through the parser's math context: usable once the parser is set.
  double memoryVariable() const;
  void setMemoryVariable(const MathValue& value);
  double answerVariable() const;
  // Ans as the math context holds it: a complex answer stays complex (0 before the first).
  MathValue answerValue() const;
  void setAnswerVariable(const MathValue& value);
  const AngleUnit& angleUnitMode() const;
  void setAngleUnitMode(const AngleUnit& unit);

  Formula& editableFormula() const { return *editableFormula_; }
  Formula& formula() const { return *formula_; }
  // Shows the formula (the editable one or a history item) without copying it.
  void setFormula(Formula& formula);
  bool isEditableFormulaShown() const { return formula_ == editableFormula_; }

  // The shown formula's tokens and result.
  const FormulaTokenList& tokens() const;
  // The same list, for the display flags the syntax checker sets; edits go through the
  // token operations below.
  FormulaTokenList& tokens();
  std::int32_t numTokens() const { return static_cast<std::int32_t>(tokens().size()); }
  const FormulaToken& getTokenAt(std::int32_t index) const;
  const Result& result() const { return formula_->result(); }

  // Token edits at the shown formula, each after the copy-on-write step. setTokenAt and
  // addTokenAt also accept index = numTokens (append). Bad indices are a RangeError and
  // change nothing.
  void setTokenAt(FormulaTokenPtr token, std::int32_t index);
  void addToken(FormulaTokenPtr token);
  void addTokenAt(FormulaTokenPtr token, std::int32_t index);
  // Inserts the tokens in order before index as one edit (a paste): one copy-on-write step
  // and one set of notifications; no tokens change nothing and announce nothing.
  void addTokensAt(std::vector<FormulaTokenPtr> inserted, std::int32_t index);
  void removeTokenAt(std::int32_t index, std::int32_t count = 1);

  // What the last "tokensChange" changed: the `count` tokens from `index` are new (none for
  // a removal at index), or, when `whole`, any token may have changed (another formula is
  // shown, the formula was cleared, a history item was copied to be edited). Those
  // listening can then redo only the part that changed, so typing stays linear.
  struct TokenEdit {
    bool whole = true;
    std::int32_t index = 0;
    std::int32_t count = 0;
  };
  const TokenEdit& lastTokenEdit() const { return lastTokenEdit_; }
  // Announces "tokenFlagsChange" for whoever set display flags of the shown formula's tokens:
  // those of the `count` tokens from `index` (or, without arguments, of any token).
  void announceTokenFlagsChange(std::int32_t index, std::int32_t count);
  void announceTokenFlagsChange();
  // The same record for the last "tokenFlagsChange": the `count` tokens from `index` may have
  // other flags (`whole`: any token), and no token was added or removed.
  const TokenEdit& lastTokenFlagsChange() const { return lastFlagsChange_; }
  void setResult(Result result);
  void clearFormula();

  const std::vector<FormulaPtr>& historyItems() const { return history_; }
  std::int32_t numHistoryItems() const { return static_cast<std::int32_t>(history_.size()); }
  Formula& getHistoryItemAt(std::int32_t index) const;

  // With cloneFormula, the history item is an immutable deep copy (detached result); without,
  // it takes over the formula's tokens and result, leaving the formula empty (it must be
  // mutable) and announcing nothing about it. Adding beyond MAX_HISTORY_ITEMS removes the
  // oldest items in the same change (one "historyChange").
  void setHistoryItemAt(Formula& formula, std::int32_t index, bool cloneFormula = true);
  void addHistoryItem(Formula& formula, bool cloneFormula = true);
  void addHistoryItemAt(Formula& formula, std::int32_t index, bool cloneFormula = true);
  void removeHistoryItemAt(std::int32_t index);
  void removeAllHistoryItems();

 private:
  std::int32_t lastAppVersion_ = 0;
  MathParser* mathParser_ = nullptr;
  IFormulaTokenMathTokenProvider* mathTokenProvider_ = nullptr;
  const CalcMode* calcMode_ = nullptr;
  std::vector<FormulaPtr> history_;
  IFormulaTokenFactory* formulaTokenFactory_ = nullptr;
  FormulaPtr editableFormula_;
  FormulaPtr formula_;
  // Serves until the application gives the model its pooled factory.
  FormulaTokenFactory plainFactory_;

  double variable(std::string_view name) const;
  IFormulaTokenFactory& factory() { return formulaTokenFactory_ ? *formulaTokenFactory_ : plainFactory_; }
  bool copyOnWrite();
  void dropOldestHistoryItems();
  void announceTokenEdit(bool copied, std::int32_t index, std::int32_t count);
  TokenEdit lastTokenEdit_;
  TokenEdit lastFlagsChange_;
  FormulaPtr makeHistoryItem(Formula& formula, bool cloneFormula);
  static void checkIndex(const char* what, std::int32_t index, std::size_t limit);
};

}  // namespace abacor
