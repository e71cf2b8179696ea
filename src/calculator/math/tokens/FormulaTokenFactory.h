#pragma once

#include "calculator/math/tokens/IFormulaTokenFactory.h"

namespace abacor {

// The plain factory: a new formula token for every create, copies by the token's own clone,
// and disposeToken simply frees the token.
class FormulaTokenFactory : public IFormulaTokenFactory {
 public:
  FormulaTokenPtr createFormulaToken(const MathToken* token = nullptr, std::uint32_t flags = 0) override {
    return std::make_unique<FormulaToken>(token, flags);
  }
  FormulaTokenPtr cloneToken(const FormulaToken& token) override { return token.clone(); }
  void disposeToken(FormulaTokenPtr) override {}
};

}  // namespace abacor
