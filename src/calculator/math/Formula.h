#pragma once

#include <memory>

#include "calculator/math/tokens/FormulaTokenList.h"

namespace abacor {

class IFormulaTokenFactory;
class MathExpression;

// A formula: its list of formula tokens, the result of its last evaluation (or none) and a
// mutability flag. The edited formula is mutable; history items are immutable copies, whose
// token lists are fixed-length.
//
// A formula owns its formula tokens and hands them back to a formula token factory when it
// is cleared or disposed; the math tokens inside them are shared and never owned. Results
// are shared records: the view model shows the same record the formula holds.
//
// Changing the tokens or result of an immutable formula, or clearing it, fails with
// "Illegal operation for an immutable object." and leaves it unchanged; dispose works on any.
class Formula {
 public:
  using Result = std::shared_ptr<const MathExpression>;
  using TokenListPtr = std::unique_ptr<FormulaTokenList>;

  // A missing token list becomes a new empty one; an immutable formula's list becomes
  // fixed-length.
  explicit Formula(TokenListPtr tokens = nullptr, Result result = nullptr, bool isMutable = true);
  Formula(const Formula&) = delete;
  Formula& operator=(const Formula&) = delete;
  ~Formula();

  bool isMutable() const { return isMutable_; }

  // The token list; nullptr only after dispose.
  FormulaTokenList* tokens() const { return tokens_.get(); }
  // Replaces the token list and gives the previous one back: its tokens are the caller's to
  // hand back to a factory.
  [[nodiscard]] TokenListPtr setTokens(TokenListPtr tokens);

  const Result& result() const { return result_; }
  void setResult(Result result);

  // Gives every token to the factory, last first, empties the list and drops the result.
  void clear(IFormulaTokenFactory& factory);
  // Gives every token to the factory, last first (immutable or not); afterwards the formula
  // has no token list and no result, and is immutable.
  void dispose(IFormulaTokenFactory& factory);

  // A new list of the same length holding a factory copy of each token.
  TokenListPtr cloneTokens(IFormulaTokenFactory& factory) const;
  // A new formula over cloneTokens; an immutable copy's list is fixed-length. The result
  // becomes a detached record: an error record keeps source, type, message and index, a
  // value record keeps the value; neither keeps a parser or a postfix form.
  std::unique_ptr<Formula> clone(IFormulaTokenFactory& factory, bool isMutable = true) const;

  // Moves the tokens and result out into a new immutable formula (fixed-length list of
  // exactly their number), leaving this one with its list empty (its capacity kept) and no
  // result. This formula must be mutable.
  std::shared_ptr<Formula> takeOver();

  // The detached copy of a result record that history items keep (none stays none).
  static Result detachResult(const Result& result);

 private:
  TokenListPtr tokens_;
  Result result_;
  bool isMutable_;

  void checkMutable() const;
};

}  // namespace abacor
