/*
 * Changes a formula's token sequence while keeping null tokens out and, for a fixed-length list,
 * the length too. Checks run before the vector is touched, so a refused call leaves the list as it
 * was. Tokens leave by move, to the caller or to a factory.
 */
#include "calculator/math/tokens/FormulaTokenList.h"

#include <string>

#include "calculator/math/tokens/IFormulaTokenFactory.h"
#include "utils/Errors.h"

namespace abacor {

void FormulaTokenList::checkResizable() const {
  if (fixed_) throw RangeError("Illegal operation for a fixed-length list.");
}

void FormulaTokenList::checkToken(const FormulaTokenPtr& token) {
  if (!token) throw ArgumentError("The argument (null) is not a FormulaToken.");
}

void FormulaTokenList::add(FormulaTokenPtr token) {
  checkResizable();
  checkToken(token);
  tokens_.push_back(std::move(token));
}

void FormulaTokenList::insert(std::size_t index, FormulaTokenPtr token) {
  checkResizable();
  checkToken(token);
  if (index > tokens_.size())
    throw RangeError("The index (" + std::to_string(index) + ") is outside the range [0, " +
                     std::to_string(tokens_.size()) + "].");
  tokens_.insert(tokens_.begin() + static_cast<std::ptrdiff_t>(index), std::move(token));
}

FormulaTokenPtr FormulaTokenList::replace(std::size_t index, FormulaTokenPtr token) {
  // Appending goes through add and so fails on a fixed-length list, whereas swapping a token in
  // place keeps the length and is allowed there.
  if (index == tokens_.size()) {
    add(std::move(token));
    return nullptr;
  }
  checkToken(token);
  FormulaTokenPtr old = std::move(tokens_.at(index));
  tokens_[index] = std::move(token);
  return old;
}

FormulaTokenPtr FormulaTokenList::take(std::size_t index) {
  checkResizable();
  // A bad index makes at() throw before anything moves; the erase then removes the null that the
  // move left behind.
  FormulaTokenPtr old = std::move(tokens_.at(index));
  tokens_.erase(tokens_.begin() + static_cast<std::ptrdiff_t>(index));
  return old;
}

FormulaTokenList FormulaTokenList::takeAll() {
  FormulaTokenList taken;
  taken.tokens_.reserve(tokens_.size());
  // Moving the tokens one by one, not the whole vector, is what lets this list keep its capacity.
  for (FormulaTokenPtr& token : tokens_) taken.tokens_.push_back(std::move(token));
  tokens_.clear();
  return taken;
}

void FormulaTokenList::drainTo(IFormulaTokenFactory& factory) {
  while (!tokens_.empty()) {
    // Last first suits a last-in, first-out pool: draining a, b, c pushes c, b, a, so the next
    // creates reuse a, b, c in that order.
    FormulaTokenPtr last = std::move(tokens_.back());
    tokens_.pop_back();
    factory.disposeToken(std::move(last));
  }
}

}  // namespace abacor
