#pragma once

#include <string>
#include <string_view>

namespace abacor {

// Shortens an error message of the lexer or parser for the callout under the faulty token:
// the side of a bracket, the name of the function or operator concerned and the final full
// stop are dropped, since the callout already points at the token. Each step replaces only
// the first occurrence, in this order:
//   1. "Unexpected"/"Mismatched" + " left"/" right"    → the first word alone
//   2. "for function "/"for operator " + "name" + " "  → removed
//   3. "target"/"source" + " for assignment operator " + "name" → "assignment target"/"… source"
//   4. "Function " + "name"                            → "Function"
//   5. a final "."                                     → removed
//
//   "Mismatched right parenthesis."                      → "Mismatched parenthesis"
//   "Too few arguments for function \"max\" (1 < 2)."    → "Too few arguments (1 < 2)"
//   "Missing target for assignment operator \"→\"."      → "Missing assignment target"
//   "Function \"max\" requires parentheses."             → "Function requires parentheses"
// A message without any of these parts passes through unchanged.
class ErrorMessageShaper {
 public:
  static std::string shape(std::string_view message);
};

}  // namespace abacor
