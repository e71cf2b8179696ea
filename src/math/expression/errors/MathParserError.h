#pragma once

#include <string>

#include "utils/Errors.h"

namespace abacor {

class MathExpression;

// An internal inconsistency of the engine: a token or symbol the registries do not know
// ("Unknown function: foo."), or evaluation without a postfix form ("Unparsed expression.").
// Unlike every other failure of a formula it is raised to the caller of parse and eval.
// The record is the one being parsed or evaluated; it is borrowed and may be gone once the
// error has left the call that made the record.
class MathParserError : public Error {
 public:
  MathParserError(const MathExpression* expression, const std::string& message, int index = -1)
      : Error(message), expression_(expression), index_(index) {}

  const MathExpression* expression() const { return expression_; }
  int index() const { return index_; }

 private:
  const MathExpression* expression_;
  int index_;
};

}  // namespace abacor
