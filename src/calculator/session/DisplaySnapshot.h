#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "calculator/display/ResultDisplayText.h"

namespace abacor {

class Model;
class SettingsModel;
class ViewModel;

// What the calculator's screen shows at one moment, read from the models as the views read
// them: the formula as the editor shows it, the result display's digits and exponent, the
// error and its callout text, the two status bar labels and the modes.
//
//   2+3×4 evaluated → formula "2+3×4", state "RESULT", digits "14", no exponent, value "14"
//   1÷0 evaluated   → state "ERROR", digits " ", errorName "Math error", errorMessage
//                     "Division by zero.", errorIndex 1, callout "Division by zero"
struct DisplaySnapshot {
  std::string formula;
  std::string state;
  ResultDisplayText display;
  // The value's text; none for an error record.
  std::optional<std::string> value;
  int errorType = 0;
  std::string errorName;
  std::optional<std::string> errorMessage;
  int errorIndex = -1;
  std::optional<std::string> callout;
  std::string status;
  std::string history;
  double memory = 0;
  double answer = 0;
  // Ans as text: "5", or "3+2i" for a complex answer (whose real value is NaN).
  std::string answerText = "0";
  std::string angleUnit;
  std::string format;
  std::string colorScheme;
  std::int32_t caret = 0;
  bool insertMode = false;

  static DisplaySnapshot of(const Model& model, const ViewModel& viewModel, const SettingsModel& settings);

  // The cell texts of the shown formula joined (no trailing blank cell).
  static std::string formulaText(const Model& model);
  // The result display: digits and exponent of the shown result in the current format, or
  // the blank digits in the error state and for values that are not finite real numbers.
  static ResultDisplayText resultText(const ViewModel& viewModel);
  // Where the cell of the token at index starts in formulaText, in characters.
  static std::size_t cellOffset(const Model& model, std::int32_t index);

  // One object with the keys "formula", "state", "digits", "exponent", "value",
  // "errorType", "errorName", "errorMessage", "errorIndex", "callout", "status", "history",
  // "memory", "answer", "angleUnit", "format", "colorScheme", "caret", "insertMode".
  nlohmann::ordered_json toJSON() const;
};

}  // namespace abacor
