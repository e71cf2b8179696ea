#pragma once

#include <string>

namespace abacor {

// A value of an enumeration: written as its name, read back by name (EnumUtil).
class IEnum {
 public:
  virtual std::string toString() const = 0;
  // The JSON form, also the name; the key is the property being written.
  virtual std::string toJSON(const std::string& key = "") const = 0;
  // The ordinal, as a number.
  virtual double valueOf() const = 0;

 protected:
  ~IEnum() = default;
};

}  // namespace abacor
