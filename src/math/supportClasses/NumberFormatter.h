#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "math/supportClasses/SimpleBigDecimal.h"

namespace abacor {

class Double;

// Turns a real into the text of the result display: normal notation (plain decimal inside
// the normal range, exponent notation outside it), fixed notation, scientific notation or
// engineering notation (exponents in steps of three). The exact decimal value of the double
// is rounded half away from zero to at most maxDigits significant digits.
//
// A double that lies within rounding error of a decimal half is treated as that half: the
// double nearest to 1.0005 is 1.000499999999999989…, yet with 3 fraction digits it gives
// "1.001", not "1.000" (see roundNearlyEquidistant).
//
// Worked examples with exponentWidth 2 (the application's formatters):
//   normal (12, lower bound 0.001):  1/3 → "0.33333333333"   0.0009999 → "9.999e-04"
//                                     999999999999.5 → "1e+12"  (the carry leaves the range)
//   fixed (12, 3):                   12345 → "12345.000"      1e-11 → "0.000"
//   scientific (7):                  0.1 → "1.000000e-01"     1e100 → "1.000000e+100"
//   engineering (4):                 1/3 → "333.3e-03"        999.96 → "1e+03"
//
// Text shape (defaults, no grouping): an optional "-", digits, an optional "." and digits,
// and optionally "e", a sign and digits. NaN and infinities give their default number text.
//
// format() writes into a buffer the formatter keeps and returns it: the reference is valid
// until the next call on this formatter. Once warm, formatting allocates nothing.
//
// Not reentrant: all formatters share one scratch Double and one scratch big decimal.
class NumberFormatter {
 public:
  // Digits printed of the exact expansion when looking for a nearly-equidistant pattern.
  static constexpr int TBD_PRINT_DIG = 24;
  // Significant digits a double carries for sure; the pattern is sought just behind them.
  static constexpr int TBD_ACC_DIG = 15;
  // Digits behind the pattern that measure the distances to the decimal half.
  static constexpr int TBD_DIFF_DIG = 9;
  static constexpr std::int32_t TBD_DIFF_BORROW = 1000000000;

  // maxDigits >= 1, fractionDigits <= 17 (see the setters).
  explicit NumberFormatter(int maxDigits = 17, int fractionDigits = 17);

  // Plain decimal inside the normal range, exponent notation outside it, no trailing zeros.
  // normalLower as setNormalLower (-1: the range starts at 10^(1 - maxDigits)).
  static NumberFormatter createNormalNumberFormatter(int maxDigits, double normalLower = -1);
  // Plain decimal with fractionDigits digits after the point (trailing zeros kept) and no
  // lower bound; exponent notation from 10^maxDigits on.
  static NumberFormatter createFixedNumberFormatter(int maxDigits, int fractionDigits);
  // Always d.ddd…e±n with maxDigits digits, trailing zeros kept.
  static NumberFormatter createScientificNumberFormatter(int maxDigits);
  // Exponents in steps of three, no trailing zeros.
  static NumberFormatter createEngineeringNumberFormatter(int maxDigits);

  // The text of num (see the class comment).
  const std::string& format(double num);
  // The last value again in engineering notation, its exponent moved by incOffset steps of
  // three (further steps after the first call; the first call shows the plain engineering
  // form). A formatter not in engineering notation works through engineeringReformatter.
  // "" before the first format; NaN and infinities give their default number text.
  const std::string& reformatEngineering(int incOffset);

  // Most significant digits shown; the leading "0" of magnitudes below 1 counts when
  // leadingZero is set. Below 1: RangeError "The maxDigits argument (0) must be a positive
  // number.".
  int maxDigits() const { return maxDigits_; }
  void setMaxDigits(int value);

  // Most digits after the point in plain layout. Above 17: RangeError "The fractionDigits
  // argument (18) must be a non-negative number.". A negative count rounds to the left of
  // the point: -2 writes 12345 as 12300.
  int fractionDigits() const { return fractionDigits_; }
  void setFractionDigits(int value);

  // Lower bound of the normal range: negative = unset (10^(lz - maxDigits)), 0 = no lower
  // bound, positive = at least that and never below 10^(lz - maxDigits).
  double normalLower() const;
  void setNormalLower(double value);
  double normalExplicitLower() const { return normalLower_; }
  // Upper bound of the normal range: not positive = unset (10^maxDigits), positive = at
  // most that and never above 10^maxDigits. Magnitudes at the bound are in exponent form.
  double normalUpper() const;
  void setNormalUpper(double value);
  double normalExplicitUpper() const { return normalUpper_; }

  bool leadingZero() const { return leadingZero_; }
  void setLeadingZero(bool value);
  bool trailingZeros() const { return trailingZeros_; }
  void setTrailingZeros(bool value) { trailingZeros_ = value; }
  // Written before non-negative numbers; negatives always get "-".
  const std::string& numberSign() const { return numberSign_; }
  void setNumberSign(std::string_view value);
  // Written before non-negative exponents; negative exponents get "-".
  const std::string& exponentSign() const { return exponentSign_; }
  void setExponentSign(std::string_view value);
  // Minimum exponent digits, filled with leading zeros; 0 = no minimum. Never cuts.
  int exponentWidth() const { return exponentWidth_; }
  void setExponentWidth(int value) { exponentWidth_ = value; }
  // Groups of three integer digits joined by "," in plain layout.
  bool groupDigits() const { return groupDigits_; }
  void setGroupDigits(bool value) { groupDigits_ = value; }
  bool roundNearlyEquidistant() const { return roundNearlyEquidistant_; }
  void setRoundNearlyEquidistant(bool value) { roundNearlyEquidistant_ = value; }
  // Clearing scientificNotation also clears engineeringNotation.
  bool scientificNotation() const { return scientificNotation_; }
  void setScientificNotation(bool value);
  // Setting engineeringNotation also sets scientificNotation.
  bool engineeringNotation() const { return engineeringNotation_; }
  void setEngineeringNotation(bool value);
  // Starting shift of the engineering exponent, in steps of three.
  int engineeringOffset() const { return engineeringOffset_; }
  void setEngineeringOffset(int value) { engineeringOffset_ = value; }
  // Borrowed; used by reformatEngineering when this formatter is not in engineering notation.
  NumberFormatter* engineeringReformatter() const { return engineeringReformatter_; }
  void setEngineeringReformatter(NumberFormatter* value) { engineeringReformatter_ = value; }

  double lastValue() const { return lastValue_; }
  // The digits of the last value, as rounded while formatting.
  const SimpleBigDecimal& bigDec() const { return bigDec_; }
  bool wasLastEngineering() const { return wasLastEngineering_; }
  int engOffset() const { return engOffset_; }

  // The double nearest to 10^exponent (0 and infinity beyond the range of doubles).
  static double pow10(std::int64_t exponent);

 private:
  // The scratch objects shared by all formatters, created on first use.
  static Double& sharedDouble();
  static SimpleBigDecimal& scratchDecimal();
  // Conversion (NumberFormatter.cpp).
  void convertToBigDecimal(double num);
  int findNearlyEquidistantPosition(std::string_view digits) const;
  bool isNearlyEquidistant(double num, std::string_view digits, int position) const;

  // Layouts (NumberFormatterLayout.cpp); each appends to text_.
  void formatFixed();
  void formatScientific();
  void formatEngineering();
  void appendPlain(std::string_view digits, std::int64_t pointIndex, std::int64_t fractionDigits);
  void appendGrouped(std::string_view digits, std::size_t zeros);
  void appendSign(int sign);
  void appendExponent(std::int64_t exponent);
  int lz() const { return leadingZero_ ? 1 : 0; }
  bool inNormalRange(std::int64_t exponent) const;
  void updateNormalMinLower();

  int maxDigits_;
  int fractionDigits_;
  double normalLower_ = -1;
  double normalUpper_ = -1;
  double normalMinLower_ = 0;
  double normalMaxUpper_ = 0;
  bool leadingZero_ = true;
  bool trailingZeros_ = false;
  std::string numberSign_;
  std::string exponentSign_ = "+";
  int exponentWidth_ = 0;
  bool groupDigits_ = false;
  bool roundNearlyEquidistant_ = true;
  bool scientificNotation_ = false;
  bool engineeringNotation_ = false;
  int engineeringOffset_ = 0;
  NumberFormatter* engineeringReformatter_ = nullptr;

  double lastValue_ = 0;
  bool hasFormatted_ = false;
  SimpleBigDecimal bigDec_;
  bool wasLastEngineering_ = false;
  int engOffset_ = 0;
  std::string text_;
};

}  // namespace abacor
