/*
 * Turns the shown result and formula into clipboard text, and clipboard text into tokens for the
 * keypad controller. Pasting goes in a fixed order, read, count, then input, so a text refused at
 * either check never reaches the controller.
 */
#include "calculator/display/ClipboardText.h"

#include <string>
#include <vector>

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

std::optional<ClipboardText::PasteError> ClipboardText::paste(KeypadController& controller,
                                                              const FormulaTextReader& reader,
                                                              std::string_view text) {
  std::vector<const MathToken*> tokens;
  try {
    tokens = reader.read(text);
  } catch (const FormulaTextError& e) {
    return PasteError{e.what(), e.column()};
  }
  // Exactly 10000 tokens still paste and 10001 are refused. The length as a whole is at fault, so
  // there is no column to name.
  if (tokens.size() > MAX_PASTE_TOKENS)
    return PasteError{"The text is too long to paste: " + std::to_string(tokens.size()) +
                          " tokens, at most " + std::to_string(MAX_PASTE_TOKENS) + ".",
                      std::nullopt};
  // The whole list goes over in one call, after both checks have passed.
  controller.inputTokens(tokens);
  return std::nullopt;
}

}  // namespace abacor
