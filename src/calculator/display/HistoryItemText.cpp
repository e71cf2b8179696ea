/*
 * Builds one history row from a stored formula: a cell for each token, then the result in one form
 * for display and one for copying. The steps run in order and may stop early, so a row without a
 * result or formatter still has its cells.
 */
#include "calculator/display/HistoryItemText.h"

#include "calculator/display/ClipboardText.h"
#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/display/ResultDisplayText.h"
#include "calculator/math/Formula.h"
#include "math/expression/MathExpression.h"

namespace abacor {

namespace {

constexpr const char* TIMES_TEN = "\u00D710";

// A missing message and an empty one are treated alike: both fall back to the error's name.
std::string errorText(const MathExpression& result) {
  if (result.errorMessage() && !result.errorMessage()->empty()) return *result.errorMessage();
  return std::string(result.errorName());
}

}  // namespace

HistoryItemText HistoryItemText::of(const Formula& item, NumberFormatter* formatter) {
  HistoryItemText row;
  if (const FormulaTokenList* tokens = item.tokens()) {
    row.cells.reserve(tokens->size());
    for (std::size_t i = 0; i < tokens->size(); ++i) {
      FormulaTokenCellText cell = FormulaTokenCellText::of(&tokens->at(i));
      row.cells.push_back({std::move(cell.text), cell.styleName});
    }
  }
  const Formula::Result& result = item.result();
  if (result == nullptr) return row;
  if (result->hasError()) {
    row.isError = true;
    row.result = errorText(*result);
    return row;
  }
  // Checked after the error case, because an error text needs no formatter and must appear without
  // one.
  if (formatter == nullptr) return row;
  const ResultDisplayText shown = ResultDisplayText::ofValue(result->value(), *formatter);
  row.copiedResult = ClipboardText::resultText(shown);
  if (row.copiedResult.empty()) return row;
  row.result = shown.digits;
  // Digits "3.333333" with exponent "-01" show as "3.333333×10⁻⁰¹", while copiedResult holds
  // "3.333333e-01".
  if (shown.exponent) row.result += TIMES_TEN + superscript(*shown.exponent);
  return row;
}

std::string HistoryItemText::formulaText() const {
  std::string text;
  for (const Cell& cell : cells) text += cell.text;
  return text;
}

// Converts character by character, so leading zeros stay and an unexpected character passes
// through unchanged.
std::string HistoryItemText::superscript(const std::string& exponent) {
  static constexpr const char* DIGITS[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text;
  for (char c : exponent) {
    if (c >= '0' && c <= '9')
      text += DIGITS[c - '0'];
    else if (c == '-')
      text += "⁻";
    else if (c == '+')
      text += "⁺";
    else
      text += c;
  }
  return text;
}

}  // namespace abacor
