#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace abacor {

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
  // The digits label when nothing can be shown: an error, no result, a value that is not a
  // finite real number.
  static constexpr std::string_view BLANK_DIGITS = " ";
  // The result display's room for digits.
  static constexpr int MAX_DIGITS = 12;

  std::string digits;
  std::optional<std::string> exponent;

  static ResultDisplayText split(std::string_view formatted);
  // What the result display shows for the view model: the result's value (a fraction as
  // its quotient, a truth value as 1 or 0) formatted by the current number formatter and
  // split; blank in the error state, without a formatter, or for a value that is not a
  // finite real (a complex number, NaN, an infinity). With no result set, the view model's
  // null result (0) is shown.
  static ResultDisplayText of(const ViewModel& viewModel);
  static ResultDisplayText blank() { return {std::string(BLANK_DIGITS), std::nullopt}; }
};

}  // namespace abacor
