#pragma once

#include "calculator/math/tokens/IFormulaTokenFactory.h"
#include "math/expression/tokens/IMathTokenProvider.h"

namespace abacor {

// A token source over formula tokens: the lexer reads the math token inside each formula
// token. The factory makes the formula tokens that addToken appends and takes back those
// that clear removes.
class IFormulaTokenMathTokenProvider : public IMathTokenProvider {
 public:
  virtual IFormulaTokenFactory* formulaTokenFactory() const = 0;
  virtual void setFormulaTokenFactory(IFormulaTokenFactory* factory) = 0;
};

}  // namespace abacor
