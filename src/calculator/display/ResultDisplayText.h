#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "math/objects/MathValue.h"

namespace abacor {

class NumberFormatter;
class ViewModel;

// What the result display shows: the digits label and, when the formatted value has an
// exponent part, the exponent label (with "x10" drawn between the two).
//
// A formatted text is a first part (optional "-", digits, optional ".", digits) followed by
// an optional exponent part ("e", optional sign, at least one digit):
//   split("1.25e+05") → digits "1.25", exponent "+05"
//   split("-0.001")   → digits "-0.001", no exponent
// A text of any other shape (digit grouping, for instance) cannot be split; it is shown
// whole as digits without an exponent rather than losing the value.
struct ResultDisplayText {
  // The digits label when nothing can be shown: an error, no result, a value that is not
  // finite.
  static constexpr std::string_view BLANK_DIGITS = " ";
  // The result display's room for digits.
  static constexpr int MAX_DIGITS = 12;

  std::string digits;
  std::optional<std::string> exponent;

  static ResultDisplayText split(std::string_view formatted);
  // A complex value in one text, each part formatted by the formatter, without the exponent
  // field (each part keeps its own exponent): 3+2i, -1.5-0.25i, 2i, i, -i, 1.2e+05+3i; a
  // zero imaginary part gives the real alone, split as any real. Blank when a part is not
  // finite.
  static ResultDisplayText complex(const ComplexNumber& value, NumberFormatter& formatter);
  // What the result display shows for the view model: the result's value (a fraction as
  // its quotient, a truth value as 1 or 0, a complex number as above) formatted by the
  // current number formatter and split; blank in the error state, without a formatter, or
  // for a value that is not finite (NaN, an infinity). With no result set, the view
  // model's null result (0) is shown.
  static ResultDisplayText of(const ViewModel& viewModel);
  // A value as the result display would show it in the formatter's format (what `of` shows
  // for a result that holds it): blank for a value that is not finite.
  static ResultDisplayText ofValue(const MathValue& value, NumberFormatter& formatter);
  static ResultDisplayText blank() { return {std::string(BLANK_DIGITS), std::nullopt}; }
};

}  // namespace abacor
