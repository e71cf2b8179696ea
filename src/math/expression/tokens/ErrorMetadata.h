#pragma once

#include <string>

namespace abacor {

// The data of an ERROR token: the message the lexer reports when it meets the token.
class ErrorMetadata {
 public:
  explicit ErrorMetadata(std::string message = {}) : message_(std::move(message)) {}

  const std::string& message() const { return message_; }
  // "[ErrorMetaData message="Bad input."]"
  std::string toString() const { return "[ErrorMetaData message=\"" + message_ + "\"]"; }

 private:
  std::string message_;
};

}  // namespace abacor
