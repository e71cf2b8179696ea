#include "math/supportClasses/NumberFormatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "math/Double.h"
#include "utils/Errors.h"
#include "utils/NumText.h"

namespace abacor {

namespace {

// The nine digits at positions TBD_ACC_DIG … TBD_ACC_DIG + 8, right-filled with "0".
std::int32_t diffDigits(std::string_view digits) {
  std::int32_t value = 0;
  for (int i = 0; i < NumberFormatter::TBD_DIFF_DIG; ++i) {
    const std::size_t pos = static_cast<std::size_t>(NumberFormatter::TBD_ACC_DIG + i);
    value = value * 10 + (pos < digits.size() ? digits[pos] - '0' : 0);
  }
  return value;
}

constexpr int POW10_LIMIT = 330;  // beyond ±330 every power is 0 or infinity

}  // namespace

Double& NumberFormatter::sharedDouble() {
  static Double shared;
  return shared;
}

SimpleBigDecimal& NumberFormatter::scratchDecimal() {
  static SimpleBigDecimal scratch = [] {
    SimpleBigDecimal decimal;
    decimal.dig.reserve(TBD_PRINT_DIG + 8);
    return decimal;
  }();
  return scratch;
}

// The double nearest to 10^exponent, as reading "1e<exponent>" gives it, so that 10^-3 is the very
// double 0.001 that a bound given as 0.001 holds (repeated multiplication or pow may miss it by a
// unit in the last place). Up to 10^22 the powers are exact doubles, and 1 / 10^n is then the
// correctly rounded quotient, so those need no reading; the other powers are read from text once,
// when the first of them is asked for (reading all of them costs milliseconds at start-up in
// WebAssembly).
double NumberFormatter::pow10(std::int64_t exponent) {
  constexpr int EXACT_LIMIT = 22;
  static constexpr std::array<double, EXACT_LIMIT + 1> exact = [] {
    std::array<double, EXACT_LIMIT + 1> powers{};
    double power = 1;
    for (double& p : powers) {
      p = power;
      power *= 10;
    }
    return powers;
  }();
  if (exponent >= 0 && exponent <= EXACT_LIMIT) return exact[static_cast<std::size_t>(exponent)];
  if (exponent < 0 && exponent >= -EXACT_LIMIT) return 1 / exact[static_cast<std::size_t>(-exponent)];
  if (exponent < -POW10_LIMIT) return 0;
  if (exponent > POW10_LIMIT) return HUGE_VAL;
  static const std::array<double, 2 * POW10_LIMIT + 1> table = [] {
    std::array<double, 2 * POW10_LIMIT + 1> powers{};
    char text[16];
    for (int e = -POW10_LIMIT; e <= POW10_LIMIT; ++e) {
      std::snprintf(text, sizeof text, "1e%d", e);
      powers[static_cast<std::size_t>(e + POW10_LIMIT)] = std::strtod(text, nullptr);
    }
    return powers;
  }();
  return table[static_cast<std::size_t>(exponent + POW10_LIMIT)];
}

NumberFormatter::NumberFormatter(int maxDigits, int fractionDigits) : maxDigits_(1), fractionDigits_(17) {
  setMaxDigits(maxDigits);
  setFractionDigits(fractionDigits);
  text_.reserve(64);
  bigDec_.dig.reserve(TBD_PRINT_DIG + 8);
}

NumberFormatter NumberFormatter::createNormalNumberFormatter(int maxDigits, double normalLower) {
  NumberFormatter formatter(maxDigits);
  formatter.setNormalLower(normalLower);
  formatter.setTrailingZeros(false);
  return formatter;
}

NumberFormatter NumberFormatter::createFixedNumberFormatter(int maxDigits, int fractionDigits) {
  NumberFormatter formatter(maxDigits, fractionDigits);
  formatter.setNormalLower(0);
  formatter.setTrailingZeros(true);
  return formatter;
}

NumberFormatter NumberFormatter::createScientificNumberFormatter(int maxDigits) {
  NumberFormatter formatter(maxDigits);
  formatter.setTrailingZeros(true);
  formatter.setScientificNotation(true);
  return formatter;
}

NumberFormatter NumberFormatter::createEngineeringNumberFormatter(int maxDigits) {
  NumberFormatter formatter(maxDigits);
  formatter.setTrailingZeros(false);
  formatter.setEngineeringNotation(true);
  return formatter;
}

// --- settings ---

void NumberFormatter::setMaxDigits(int value) {
  if (value < 1) {
    throw RangeError("The maxDigits argument (" + std::to_string(value) + ") must be a positive number.");
  }
  maxDigits_ = value;
  normalMaxUpper_ = pow10(value);
  updateNormalMinLower();
}

void NumberFormatter::setFractionDigits(int value) {
  if (value > 17) {
    throw RangeError("The fractionDigits argument (" + std::to_string(value) +
                     ") must be a non-negative number.");
  }
  fractionDigits_ = value;
}

void NumberFormatter::setNumberSign(std::string_view value) {
  numberSign_.assign(value.data(), value.size());
}

void NumberFormatter::setExponentSign(std::string_view value) {
  exponentSign_.assign(value.data(), value.size());
}

void NumberFormatter::setLeadingZero(bool value) {
  leadingZero_ = value;
  updateNormalMinLower();
}

void NumberFormatter::updateNormalMinLower() {
  normalMinLower_ = pow10(static_cast<std::int64_t>(lz()) - maxDigits_);
}

double NumberFormatter::normalLower() const {
  if (normalLower_ > 0) return std::max(normalLower_, normalMinLower_);
  if (normalLower_ < 0) return normalMinLower_;
  return 0;
}

void NumberFormatter::setNormalLower(double value) {
  normalLower_ = value;
}

double NumberFormatter::normalUpper() const {
  return normalUpper_ > 0 ? std::min(normalUpper_, normalMaxUpper_) : normalMaxUpper_;
}

void NumberFormatter::setNormalUpper(double value) {
  normalUpper_ = value;
}

void NumberFormatter::setScientificNotation(bool value) {
  scientificNotation_ = value;
  if (!value) engineeringNotation_ = false;
}

void NumberFormatter::setEngineeringNotation(bool value) {
  engineeringNotation_ = value;
  if (value) scientificNotation_ = true;
}

bool NumberFormatter::inNormalRange(std::int64_t exponent) const {
  const double power = pow10(exponent);
  return power >= normalLower() && power < normalUpper();
}

// --- formatting ---

const std::string& NumberFormatter::format(double num) {
  lastValue_ = num;
  hasFormatted_ = true;
  text_.clear();
  if (!std::isfinite(num)) {
    appendNumber(text_, num);
    return text_;
  }
  const double magnitude = std::fabs(num);
  const bool exponentForm =
      scientificNotation_ || (num != 0 && (magnitude < normalLower() || magnitude >= normalUpper()));
  wasLastEngineering_ = engineeringNotation_;
  if (engineeringNotation_) engOffset_ = engineeringOffset_;
  convertToBigDecimal(num);
  if (engineeringNotation_) {
    formatEngineering();
  } else if (exponentForm) {
    formatScientific();
  } else {
    formatFixed();
  }
  return text_;
}

const std::string& NumberFormatter::reformatEngineering(int incOffset) {
  text_.clear();
  if (!hasFormatted_) return text_;
  if (!std::isfinite(lastValue_)) {
    appendNumber(text_, lastValue_);
    return text_;
  }
  NumberFormatter* working = engineeringNotation_ ? this : engineeringReformatter_;
  if (working == nullptr) {
    throw Error("Reformatting in engineering notation needs an engineering reformatter.");
  }
  if (wasLastEngineering_) {
    working->engOffset_ += incOffset;
  } else {
    wasLastEngineering_ = true;
    working->bigDec_.copyFrom(bigDec_);
    working->engOffset_ = working->engineeringOffset_;
  }
  if (working != this) {
    // The working formatter keeps the digits it took over; it writes into its own buffer.
    working->text_.clear();
    working->formatEngineering();
    text_ = working->text_;
  } else {
    formatEngineering();
  }
  return text_;
}

// --- conversion to the big decimal ---

void NumberFormatter::convertToBigDecimal(double num) {
  if (num == 0) {
    bigDec_.copyFrom(std::signbit(num) ? SimpleBigDecimal::NEG_ZERO : SimpleBigDecimal::ZERO);
    return;
  }
  Double& shared = sharedDouble();
  shared.setNumber(num);
  if (!roundNearlyEquidistant_ || shared.isSubnormal()) {
    bigDec_.copyFrom(shared._toBigDecimal(maxDigits_ + 1));
    return;
  }
  bigDec_.copyFrom(shared._toBigDecimal(std::max(maxDigits_ + 1, TBD_PRINT_DIG)));
  const int position = findNearlyEquidistantPosition(bigDec_.dig);
  if (position >= 0 && isNearlyEquidistant(num, bigDec_.dig, position)) {
    bigDec_.dig.resize(static_cast<std::size_t>(position));
    bigDec_.dig += '5';
  }
}

// A digit pattern "…4999…" just behind the digits a double carries for sure: the value may
// be the double nearest to a decimal half that lies a little above it.
int NumberFormatter::findNearlyEquidistantPosition(std::string_view digits) const {
  const std::size_t last = TBD_ACC_DIG - 1;  // position 14
  if (digits.size() > TBD_ACC_DIG && digits[last] == '4' && digits[last + 1] == '9') {
    return static_cast<int>(last);
  }
  if (digits.size() >= TBD_ACC_DIG && digits[last] == '9') {
    std::size_t pos = last - 1;
    while (pos > 1 && digits[pos] == '9') --pos;
    if (digits[pos] == '4') return static_cast<int>(pos);
  }
  return -1;
}

// Whether num is the double nearest to the half d…d5 at position: the next double away from
// zero shows the "5" there, and num lies no farther below the half than that neighbour
// lies above it.
bool NumberFormatter::isNearlyEquidistant(double num, std::string_view digits, int position) const {
  const double neighbour = std::nextafter(num, num > 0 ? HUGE_VAL : -HUGE_VAL);
  if (!std::isfinite(neighbour)) return false;
  Double& shared = sharedDouble();
  shared.setNumber(neighbour);
  const SimpleBigDecimal& next = shared._toBigDecimal(TBD_PRINT_DIG);
  const auto pos = static_cast<std::size_t>(position);
  if (pos >= next.dig.size() || next.dig[pos] != '5') return false;
  const std::int32_t below = TBD_DIFF_BORROW - diffDigits(digits) - 1;
  const std::int32_t above = diffDigits(next.dig) + 1;
  return below <= above;
}

}  // namespace abacor
