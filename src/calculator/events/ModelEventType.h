#pragma once

namespace abacor {

// Notification names of the Model. None carries a payload; listeners read the model.
class ModelEventType {
 public:
  static constexpr const char* LAST_APP_VERSION_CHANGE = "lastAppVersionChange";
  static constexpr const char* CALC_MODE_CHANGE = "calcModeChange";
  // Also announced by the keypad controller after a successful memory store, add or subtract.
  static constexpr const char* MEMORY_VARIABLE_CHANGE = "memoryVariableChange";
  static constexpr const char* ANSWER_VARIABLE_CHANGE = "answerVariableChange";
  static constexpr const char* ANGLE_UNIT_MODE_CHANGE = "angleUnitModeChange";
  static constexpr const char* HISTORY_CHANGE = "historyChange";
  static constexpr const char* FORMULA_CHANGE = "formulaChange";
  static constexpr const char* TOKENS_CHANGE = "tokensChange";
  // Never announced by the model itself: the application controller announces it on the
  // model after bracket matching.
  static constexpr const char* TOKEN_FLAGS_CHANGE = "tokenFlagsChange";
  static constexpr const char* RESULT_CHANGE = "resultChange";
};

}  // namespace abacor
