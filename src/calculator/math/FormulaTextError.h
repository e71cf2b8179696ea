#pragma once

#include <cstddef>
#include <string>

#include "utils/Errors.h"

namespace abacor {

// A formula text that cannot be read: the message names the first unreadable part and its
// column, counted in characters from 1:
//   FormulaTextError("Unknown name \"sine\"", 1).what() → "Unknown name \"sine\" at column 1."
class FormulaTextError : public Error {
 public:
  FormulaTextError(const std::string& problem, std::size_t column)
      : Error(problem + " at column " + std::to_string(column) + "."), problem_(problem), column_(column) {}
  // With a hint of what to write instead, after a colon:
  //   ("Unknown name \"log\"", 1, "use lg (base 10), …") → "Unknown name \"log\" at column 1: use lg (base
  //   10), …"
  FormulaTextError(const std::string& problem, std::size_t column, const std::string& hint)
      : Error(problem + " at column " + std::to_string(column) + ": " + hint),
        problem_(problem),
        hint_(hint),
        column_(column) {}

  // The message without its column: "Unknown name \"sine\"".
  const std::string& problem() const { return problem_; }
  std::size_t column() const { return column_; }
  // The same error for a text that stands after offset other characters.
  FormulaTextError shifted(std::size_t offset) const {
    return hint_.empty() ? FormulaTextError(problem_, column_ + offset)
                         : FormulaTextError(problem_, column_ + offset, hint_);
  }

 private:
  std::string problem_;
  std::string hint_;
  std::size_t column_;
};

}  // namespace abacor
