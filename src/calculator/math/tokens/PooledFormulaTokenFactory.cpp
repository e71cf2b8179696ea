/*
 * Recycles formula tokens through a stack that disposeToken fills and createFormulaToken empties,
 * allocating when none is waiting.
 */
#include "calculator/math/tokens/PooledFormulaTokenFactory.h"

namespace abacor {

FormulaTokenPtr PooledFormulaTokenFactory::createFormulaToken(const MathToken* token, std::uint32_t flags) {
  if (pool_.empty()) {
    ++created_;
    return std::make_unique<FormulaToken>(token, flags);
  }
  FormulaTokenPtr reused = std::move(pool_.back());
  pool_.pop_back();
  // A pooled token still carries the math token and flags of its former use, so both are
  // overwritten.
  reused->setTo(token, flags);
  return reused;
}

FormulaTokenPtr PooledFormulaTokenFactory::cloneToken(const FormulaToken& token) {
  return createFormulaToken(token.token(), token.flags());
}

void PooledFormulaTokenFactory::disposeToken(FormulaTokenPtr token) {
  if (token) pool_.push_back(std::move(token));
}

}  // namespace abacor
