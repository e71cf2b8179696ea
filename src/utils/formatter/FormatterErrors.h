#pragma once

#include "utils/Errors.h"

namespace abacor {

// The formatter's own failures. A format spec that does not parse at all raises a plain
// `Error` ("Invalid format spec: \"<<<\"."); everything else is one of these three.

// A type letter that does not fit the value's class
// ("Invalid type \"q\" in format spec \"q\".").
class FormatterError : public Error {
 public:
  using Error::Error;
};

// A malformed replacement field or parameter, mixed parameter modes, an unregistered
// conversion, or an alignment that does not apply ("Unknown conversion: \"zz\".").
class FormatterSyntaxError : public Error {
 public:
  using Error::Error;
};

// A missing value, a value of the wrong class for its type letter, or a conversion that
// gives nothing ("Missing value for replacement field at index 0: \"{}\".").
class FormatterArgumentError : public Error {
 public:
  using Error::Error;
};

}  // namespace abacor
