#pragma once

#include <optional>
#include <string>

#include "math/expression/supportClasses/ExpressionSource.h"
#include "math/expression/tokens/MathToken.h"

namespace abacor {

class MathContext;
class MathFunBase;
class MathOperatorBase;
class IMathTokenFactory;

// What the parser reads tokens through. The order of calls is: setEnvironment, setSource,
// checkBrackets once, readToken until it gives null, then hasError.
// Every token handed out is fresh, made by the environment's factory, and owned by the caller;
// it carries the index of its source token (closing brackets added at the end by lenient
// checking carry the source length).
class IMathLexer {
 public:
  virtual ~IMathLexer() = default;

  virtual MathContext* mathContext() const = 0;
  virtual void setMathContext(MathContext* mathContext) = 0;
  virtual MathFunBase* mathFun() const = 0;
  virtual void setMathFun(MathFunBase* mathFun) = 0;
  virtual MathOperatorBase* mathOperator() const = 0;
  virtual void setMathOperator(MathOperatorBase* mathOperator) = 0;
  virtual IMathTokenFactory* tokenFactory() const = 0;
  virtual void setTokenFactory(IMathTokenFactory* tokenFactory) = 0;
  // Sets all four; a missing one becomes null.
  virtual void setEnvironment(MathContext* mathContext, MathFunBase* mathFun, MathOperatorBase* mathOperator,
                              IMathTokenFactory* tokenFactory) = 0;

  virtual const ExpressionSource& source() const = 0;
  // Starts a run over the source; a source that is not a token provider is an argument error.
  virtual void setSource(const ExpressionSource& source) = 0;

  virtual int index() const = 0;
  virtual int length() const = 0;
  // The error of this run, or none.
  virtual const std::optional<std::string>& errorMessage() const = 0;
  bool hasError() const { return errorMessage().has_value(); }

  virtual bool lenientBracketChecking() const = 0;
  virtual void setLenientBracketChecking(bool lenient) = 0;

  // Checks the brackets of the whole source: false with the error set, or true.
  virtual bool checkBrackets() = 0;
  // The next token, or null at the end or after an error.
  virtual MathTokenPtr readToken() = 0;
};

}  // namespace abacor
