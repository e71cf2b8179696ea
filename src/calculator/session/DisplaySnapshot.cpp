/*
 * Copies what the models hold at one moment into a plain record and turns that record into JSON.
 * The readers for the formula, the result and the cell offset work straight from the models and
 * keep no state, so they can be called without taking a snapshot. `of` builds on the first two and
 * fills the other fields from the models, while toJSON reads only the finished record, so its
 * output does not change when the calculator moves on.
 */
#include "calculator/session/DisplaySnapshot.h"

#include <cmath>

#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "calculator/data/settings/SettingsModel.h"
#include "calculator/display/ErrorMessageShaper.h"
#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/display/StatusBarText.h"
#include "math/expression/MathExpression.h"
#include "math/supportClasses/NumberFormatter.h"
#include "utils/NumText.h"

namespace abacor {

namespace {

std::size_t codePoints(std::string_view text) {
  std::size_t n = 0;
  // A UTF-8 continuation byte has the top bits 10, so masking with 0xC0 leaves 0x80 and it is not
  // counted: "2×3" is four bytes but three characters.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string DisplaySnapshot::formulaText(const Model& model) {
  std::string out;
  const FormulaTokenList& tokens = model.tokens();
  for (std::size_t i = 0; i < tokens.size(); ++i) out += FormulaTokenCellText::of(&tokens.at(i)).text;
  return out;
}

// Sums the same cell texts that formulaText joins, so the offset fits that string. With cells of 1
// and 4 characters, index 2 gives 5; an index of zero or less gives 0, and one past the last token
// gives the whole length.
std::size_t DisplaySnapshot::cellOffset(const Model& model, std::int32_t index) {
  std::size_t offset = 0;
  const FormulaTokenList& tokens = model.tokens();
  for (std::size_t i = 0; i < tokens.size() && static_cast<std::int32_t>(i) < index; ++i)
    offset += codePoints(FormulaTokenCellText::of(&tokens.at(i)).text);
  return offset;
}

ResultDisplayText DisplaySnapshot::resultText(const ViewModel& viewModel) {
  return ResultDisplayText::of(viewModel);
}

DisplaySnapshot DisplaySnapshot::of(const Model& model, const ViewModel& viewModel,
                                    const SettingsModel& settings) {
  DisplaySnapshot s;
  s.formula = formulaText(model);
  const DisplayState* state = viewModel.displayState();
  s.state = state ? std::string(state->name()) : "";
  s.display = resultText(viewModel);
  // Without a result the error fields and the value keep their defaults, so errorIndex stays -1.
  if (const ViewModel::Result& result = viewModel.result()) {
    s.errorType = result->errorType();
    s.errorName = std::string(result->errorName());
    s.errorIndex = result->errorIndex();
    // A result fills either the error texts or the value, not both.
    if (result->hasError()) {
      s.errorMessage = result->errorMessage();
      if (s.errorMessage) s.callout = ErrorMessageShaper::shape(*s.errorMessage);
    } else {
      s.value = mathValueToString(result->value());
    }
  }
  s.status = StatusBarText::leftLabel(model.memoryVariable(), &model.angleUnitMode(), viewModel);
  s.history = StatusBarText::rightLabel(viewModel);
  s.memory = model.memoryVariable();
  s.answer = model.answerVariable();
  // A complex answer has no usable real value, so its text comes from the full value instead of
  // the double.
  const MathValue answer = model.answerValue();
  s.answerText =
      std::holds_alternative<ComplexNumber>(answer) ? mathValueToString(answer) : numberToString(s.answer);
  s.angleUnit = std::string(model.angleUnitMode().name());
  const ResultDisplayFormat* format = viewModel.resultDisplayFormat();
  s.format = format ? std::string(format->name()) : "";
  s.colorScheme = settings.ui().theme().colorSchemeName();
  s.caret = viewModel.caretIndex();
  s.insertMode = viewModel.insertMode();
  return s;
}

nlohmann::ordered_json DisplaySnapshot::toJSON() const {
  // A missing text becomes null, so every key is present and "none" stays distinct from an empty
  // string.
  const auto optional = [](const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
  };
  nlohmann::ordered_json j;
  j["formula"] = formula;
  j["state"] = state;
  j["digits"] = display.digits;
  j["exponent"] = optional(display.exponent);
  j["value"] = optional(value);
  j["errorType"] = errorType;
  j["errorName"] = errorName;
  j["errorMessage"] = optional(errorMessage);
  j["errorIndex"] = errorIndex;
  j["callout"] = optional(callout);
  j["status"] = status;
  j["history"] = history;
  j["memory"] = numberToString(memory);
  j["answer"] = answerText;
  j["angleUnit"] = angleUnit;
  j["format"] = format;
  j["colorScheme"] = colorScheme;
  j["caret"] = caret;
  j["insertMode"] = insertMode;
  return j;
}

}  // namespace abacor
