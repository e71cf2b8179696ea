#pragma once

#include <functional>
#include <string>
#include <vector>

#include "utils/formatter/Formatter.h"

namespace abacor {

// A row of a formatter table: the format text, its arguments, and the expected text, or,
// for a failure, the error class and message as "FormatterSyntaxError: ...".
struct FormatCase {
  const char* format;
  std::vector<FormatValue> args;
  std::string expected;
};

// The text, or the class and message of the error the call raised.
inline std::string outcome(const std::function<std::string()>& call) {
  try {
    return call();
  } catch (const FormatterSyntaxError& e) {
    return std::string("FormatterSyntaxError: ") + e.what();
  } catch (const FormatterArgumentError& e) {
    return std::string("FormatterArgumentError: ") + e.what();
  } catch (const FormatterError& e) {
    return std::string("FormatterError: ") + e.what();
  } catch (const Error& e) {
    return std::string("Error: ") + e.what();
  }
}

}  // namespace abacor
