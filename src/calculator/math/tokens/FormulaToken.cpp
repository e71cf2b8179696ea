/*
 * Writes a formula token as text, its flags as one decimal sum: 5 means UNARY_MINUS (1) plus
 * MATCHING_BRACKET (4).
 */
#include "calculator/math/tokens/FormulaToken.h"

#include "math/expression/tokens/MathToken.h"

namespace abacor {

std::string FormulaToken::toString() const {
  return "[FormulaToken token=" + (token_ ? token_->toString() : std::string("null")) +
         " flags=" + std::to_string(flags_) + "]";
}

}  // namespace abacor
