#pragma once

#include <string>
#include <string_view>

namespace abacor {

class FormatValue;

// A value that formats itself. In a brace field, after the handlers, such a value is asked
// for `toFormattedString` with the field's format spec text, and its answer is the
// field's text ("{0:short}" → toFormattedString("short")). Percent fields never ask it;
// there, and wherever the value is written as plain text, `toString` is used.
class IFormattable {
 public:
  virtual ~IFormattable() = default;
  virtual std::string toFormattedString(std::string_view spec) const = 0;
  virtual std::string toString() const = 0;
  // The value of a named property for accessor chains ("{0.name}"); no value by default.
  virtual FormatValue property(std::string_view name) const;
};

}  // namespace abacor
