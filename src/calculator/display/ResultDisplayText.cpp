/*
 * Turns a value into the two display labels by formatting it first and then taking the text apart.
 * A view model's result goes from of to ofValue, which hands a complex number to complex and sends
 * the quotient or real number through split. Values that are not finite become blank before the
 * formatter is asked, so it gets finite numbers from here.
 */
#include "calculator/display/ResultDisplayText.h"

#include <cmath>

#include "calculator/data/ViewModel.h"
#include "math/expression/MathExpression.h"
#include "math/objects/MathValue.h"
#include "math/supportClasses/NumberFormatter.h"

namespace abacor {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

// The end of the first part: optional "-", digits, optional ".", digits.
std::size_t mantissaEnd(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  i = skipDigits(text, i);
  if (i < text.size() && text[i] == '.') i = skipDigits(text, i + 1);
  return i;
}

// True when text[start..] is "e", an optional sign and at least one digit, and nothing else.
bool isExponentPart(std::string_view text, std::size_t start) {
  if (start >= text.size() || text[start] != 'e') return false;
  std::size_t i = start + 1;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digitsEnd = skipDigits(text, i);
  // Both tests matter: the first keeps "1e+" whole because no digit follows the sign, the second
  // keeps "1e5x" whole because text is left over.
  return digitsEnd > i && digitsEnd == text.size();
}

}  // namespace

ResultDisplayText ResultDisplayText::split(std::string_view formatted) {
  std::size_t end = mantissaEnd(formatted);
  if (end == formatted.size()) return {std::string(formatted), std::nullopt};
  // In "1,234" the first part ends at index 1, and "," does not open an exponent, so the whole
  // text becomes the digits.
  if (!isExponentPart(formatted, end)) return {std::string(formatted), std::nullopt};
  // The "e" at end is skipped and lands in neither label; for "1.25e+05" end is 4, which leaves
  // "1.25" and "+05".
  return {std::string(formatted.substr(0, end)), std::string(formatted.substr(end + 1))};
}

ResultDisplayText ResultDisplayText::complex(const ComplexNumber& value, NumberFormatter& formatter) {
  if (!std::isfinite(value.re()) || !std::isfinite(value.im())) return blank();
  if (value.im() == 0) return split(formatter.format(value.re()));
  // The unit is judged on the formatted text, not the number: a part that merely rounds to "1"
  // loses its coefficient too, while "1.00" keeps it and reads "1.00i".
  std::string imaginary = formatter.format(value.im());
  // The unit needs no coefficient: i and -i, not 1i and -1i.
  if (imaginary == "1" || imaginary == "-1") imaginary.pop_back();
  imaginary += 'i';
  if (value.re() == 0) return {imaginary, std::nullopt};
  std::string text = formatter.format(value.re());
  // A negative imaginary part brings its own sign, so "+" is added just for the others: 3 and "2i"
  // give "3+2i", 3 and "-2i" give "3-2i".
  if (imaginary.front() != '-') text += '+';
  return {text + imaginary, std::nullopt};
}

ResultDisplayText ResultDisplayText::ofValue(const MathValue& value, NumberFormatter& formatter) {
  if (const auto* complexValue = std::get_if<ComplexNumber>(&value)) return complex(*complexValue, formatter);
  const double real = realValue(value);
  if (!std::isfinite(real)) return blank();
  return split(formatter.format(real));
}

ResultDisplayText ResultDisplayText::of(const ViewModel& viewModel) {
  if (viewModel.displayState() == &DisplayState::ERROR) return blank();
  const ViewModel::Result& result = viewModel.result();
  NumberFormatter* formatter = viewModel.resultDisplayNumberFormatter();
  if (result == nullptr || formatter == nullptr) return blank();
  return ofValue(result->value(), *formatter);
}

}  // namespace abacor
