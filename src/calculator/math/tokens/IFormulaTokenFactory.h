#pragma once

#include <cstdint>
#include <memory>

#include "calculator/math/tokens/FormulaToken.h"

namespace abacor {

// Makes, copies and takes back formula tokens. A token handed to disposeToken is given up by
// its holder (the move enforces it); a pooled factory hands it out again later.
class IFormulaTokenFactory {
 public:
  virtual ~IFormulaTokenFactory() = default;

  virtual FormulaTokenPtr createFormulaToken(const MathToken* token = nullptr, std::uint32_t flags = 0) = 0;
  // A formula token with the same math token and flags.
  virtual FormulaTokenPtr cloneToken(const FormulaToken& token) = 0;
  virtual void disposeToken(FormulaTokenPtr token) = 0;
};

}  // namespace abacor
