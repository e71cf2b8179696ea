#pragma once

#include <string>

namespace abacor {

// A lexer error as a record: the message, the source index it refers to and a length
// (-1 when not known).
class MathLexerErrorItem {
 public:
  explicit MathLexerErrorItem(std::string message = {}, int index = -1, int length = -1)
      : message_(std::move(message)), index_(index), length_(length) {}

  const std::string& message() const { return message_; }
  int index() const { return index_; }
  int length() const { return length_; }
  // "[MathLexerErrorItem message="Invalid number." index=0 length=-1]"
  std::string toString() const {
    return "[MathLexerErrorItem message=\"" + message_ + "\" index=" + std::to_string(index_) +
           " length=" + std::to_string(length_) + "]";
  }

 private:
  std::string message_;
  int index_;
  int length_;
};

}  // namespace abacor
