#pragma once

#include <cstddef>
#include <vector>

#include "calculator/math/tokens/IFormulaTokenFactory.h"

namespace abacor {

// The app's formula token factory: one pool without size limit, reused last in, first out.
// A create takes the most recently pooled token and re-initialises it with setTo, or makes a
// new one when the pool is empty; cloneToken is a create with the token's math token and
// flags; disposeToken pushes the token onto the pool.
//
// Typing, deleting and copying formulas into the history therefore allocate no formula
// token once the pool holds enough: createdCount() stays where it is.
class PooledFormulaTokenFactory : public IFormulaTokenFactory {
 public:
  FormulaTokenPtr createFormulaToken(const MathToken* token = nullptr, std::uint32_t flags = 0) override;
  FormulaTokenPtr cloneToken(const FormulaToken& token) override;
  // A null pointer (nothing given up) is ignored.
  void disposeToken(FormulaTokenPtr token) override;

  // Tokens waiting in the pool.
  std::size_t poolSize() const { return pool_.size(); }
  // Formula tokens this factory has made new since it was created.
  std::size_t createdCount() const { return created_; }

 private:
  std::vector<FormulaTokenPtr> pool_;
  std::size_t created_ = 0;
};

}  // namespace abacor
