#include "calculator/display/ClipboardText.h"

#include "calculator/controllers/KeypadController.h"
#include "calculator/data/Model.h"
#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/math/FormulaTextReader.h"

namespace abacor {

std::string ClipboardText::resultText(const ResultDisplayText& shown) {
  if (shown.digits == ResultDisplayText::BLANK_DIGITS) return {};
  std::string text = shown.digits;
  if (shown.exponent) text += "e" + *shown.exponent;
  return text;
}

std::string ClipboardText::formulaText(const Model& model) {
  return FormulaTokenCellText::formulaText(model.tokens());
}

std::optional<std::string> ClipboardText::paste(KeypadController& controller, const FormulaTextReader& reader,
                                                std::string_view text) {
  try {
    controller.inputTokens(reader.read(text));
  } catch (const FormulaTextError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace abacor
