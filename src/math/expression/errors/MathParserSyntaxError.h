#pragma once

#include "utils/Errors.h"

namespace abacor {

// A syntax problem found while parsing or evaluating ("Undefined variable."); the parser
// records it as a syntax error at the token concerned.
class MathParserSyntaxError : public Error {
 public:
  using Error::Error;
};

}  // namespace abacor
