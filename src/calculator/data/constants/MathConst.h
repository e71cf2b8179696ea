#pragma once

#include <array>
#include <string_view>

namespace abacor {

// The names and bounds the calculator's keys and start-up share with its math context.
//   MAX_EXPONENT 99: the largest decimal exponent a result may have; 1e100 is the first value
//   beyond it ("Out of range."), see AppController::valueTransform.
struct MathConst {
  static constexpr int MAX_EXPONENT = 99;

  // Operator texts of the four arithmetic keys; after a result they start a new formula
  // with the answer variable ("Ans +").
  static constexpr std::string_view OP_ADD = "+";
  static constexpr std::string_view OP_SUBTRACT = "\u2212";
  static constexpr std::string_view OP_MULTIPLY = "\u00D7";
  static constexpr std::string_view OP_DIVIDE = "\u00F7";

  static constexpr std::string_view CONST_NAME_PI = "pi";
  static constexpr std::string_view CONST_NAME_E = "e";
  static constexpr std::string_view CONST_NAME_I = "i";

  static constexpr std::string_view VAR_NAME_ANSWER = "Ans";
  static constexpr std::string_view VAR_NAME_MEMORY = "M";
  static constexpr std::string_view VAR_NAME_RANDOM_3 = "rand3";
  // The user variables, in the order of their keys.
  static constexpr std::array<std::string_view, 8> VAR_NAMES{"A", "B", "C", "D", "E", "F", "X", "Y"};
};

}  // namespace abacor
