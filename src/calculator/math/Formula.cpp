/*
 * Holds a formula's tokens and result and governs how they change hands. Edits pass through
 * checkMutable first; clear and dispose return tokens to the factory, clone builds separate tokens
 * and a detached result, and takeOver moves both out without the factory.
 */
#include "calculator/math/Formula.h"

#include "calculator/math/tokens/IFormulaTokenFactory.h"
#include "math/expression/MathExpression.h"
#include "utils/Errors.h"

namespace abacor {

Formula::Formula(TokenListPtr tokens, Result result, bool isMutable)
    : tokens_(tokens ? std::move(tokens) : std::make_unique<FormulaTokenList>()),
      result_(std::move(result)),
      isMutable_(isMutable) {
  // The list of an immutable formula never changes length.
  if (!isMutable) tokens_->setFixedLength(true);
}

Formula::~Formula() = default;

void Formula::checkMutable() const {
  // Callers run this before touching any member, so a refused call leaves the formula as it was.
  if (!isMutable_) throw Error("Illegal operation for an immutable object.");
}

Formula::TokenListPtr Formula::setTokens(TokenListPtr tokens) {
  checkMutable();
  TokenListPtr old = std::move(tokens_);
  tokens_ = std::move(tokens);
  return old;
}

void Formula::setResult(Result result) {
  checkMutable();
  result_ = std::move(result);
}

void Formula::clear(IFormulaTokenFactory& factory) {
  checkMutable();
  if (tokens_) tokens_->drainTo(factory);
  result_.reset();
}

// Turning the flag off at the end makes later edits throw, while a second dispose finds no list
// and does nothing.
void Formula::dispose(IFormulaTokenFactory& factory) {
  if (tokens_) tokens_->drainTo(factory);
  tokens_.reset();
  result_.reset();
  isMutable_ = false;
}

Formula::TokenListPtr Formula::cloneTokens(IFormulaTokenFactory& factory) const {
  auto copy = std::make_unique<FormulaTokenList>();
  if (!tokens_) return copy;
  copy->reserve(tokens_->size());
  for (const FormulaTokenPtr& token : *tokens_) copy->add(factory.cloneToken(*token));
  return copy;
}

std::unique_ptr<Formula> Formula::clone(IFormulaTokenFactory& factory, bool isMutable) const {
  TokenListPtr copy = cloneTokens(factory);
  // The length is fixed only now, after cloneTokens has finished adding to the list.
  copy->setFixedLength(!isMutable);
  return std::make_unique<Formula>(std::move(copy), detachResult(result_), isMutable);
}

// The new record is built from the old one's fields alone; an error without a message gets an
// empty one.
Formula::Result Formula::detachResult(const Result& result) {
  if (!result) return nullptr;
  if (result->hasError())
    return std::make_shared<MathExpression>(MathExpression::fromError(
        result->source(), result->errorType(), result->errorMessage().value_or(""), result->errorIndex()));
  return std::make_shared<MathExpression>(MathExpression::fromValue(result->value()));
}

// The result is moved, not detached as in clone, so the new formula holds the very same record and
// this one is left with null. Passing false makes the constructor fix the new list's length.
std::shared_ptr<Formula> Formula::takeOver() {
  checkMutable();
  // The tokens move into a list of their exact length; this formula's list stays, emptied,
  // so that the next formula typed into it grows no new one.
  auto list = std::make_unique<FormulaTokenList>(tokens_ ? tokens_->takeAll() : FormulaTokenList());
  if (!tokens_) tokens_ = std::make_unique<FormulaTokenList>();
  return std::make_shared<Formula>(std::move(list), std::move(result_), false);
}

}  // namespace abacor
