#pragma once

#include <string>

#include "utils/Errors.h"

namespace abacor {

class ITypedObject;

// A problem of a strict object parse: the message, the target object and the property.
//   ObjectParserError("Property doesn't exist.", &settings.math(), "foo")
class ObjectParserError : public Error {
 public:
  ObjectParserError(const std::string& message, const ITypedObject* target, std::string property = "")
      : Error(message), target_(target), property_(std::move(property)) {}

  const ITypedObject* target() const { return target_; }
  const std::string& property() const { return property_; }

 private:
  const ITypedObject* target_;
  std::string property_;
};

}  // namespace abacor
