#pragma once

#include <cstdint>
#include <string>

#include "math/supportClasses/DecimalTextForms.h"

namespace abacor {

// A decimal number held as sign, decimal exponent and digit text: the value is
// d1.d2d3... * 10^exp with d1 non-zero, or digits "0" for zero (the sign is kept for zero).
// An exponent of EXPONENT_INFINITY marks a non-finite value: empty digits an infinity, any
// digits a not-a-number whose digits carry a payload text ("0x" and 13 hex digits, or "NaN").
//
//   {1, 4, "12345"}.roundToPrecision(3) → {1, 4, "123"}      (half away from zero,
//   {1, 2, "999"}.roundToPrecision(2)   → {1, 3, "1"}         on the first dropped digit)
//   {1, -3, "15"}._toFixed(3, true) → "0.001" (cut)   {1, -3, "15"}.toFixed(3) → "0.002"
//   {1, 5, "123"}._toFixed(2, false) → "123000"       {1, -1, "5"}._toExponential(0, true) → "5e-1"
//
// The text forms with rounding (toExponential, toFixed, toGeneral) round a copy in one
// class-wide scratch decimal and leave the object unchanged; they are not reentrant.
// The append forms write into a caller's buffer and allocate nothing once it has room.
class SimpleBigDecimal : public DecimalTextForms<SimpleBigDecimal> {
 public:
  static constexpr std::int32_t EXPONENT_MIN = -2147483647;
  static constexpr std::int32_t EXPONENT_MAX = 2147483647;
  static constexpr std::int32_t EXPONENT_INFINITY = -2147483647 - 1;

  // Named instances; never change them. (INFINITY and NAN are macros of <cmath>, hence
  // the _VALUE suffix.)
  static const SimpleBigDecimal ZERO;
  static const SimpleBigDecimal NEG_ZERO;
  static const SimpleBigDecimal INFINITY_VALUE;
  static const SimpleBigDecimal NEG_INFINITY;
  static const SimpleBigDecimal NAN_VALUE;

  SimpleBigDecimal() = default;
  SimpleBigDecimal(int sign, std::int32_t exp, std::string dig) : sign(sign), exp(exp), dig(std::move(dig)) {}

  SimpleBigDecimal& setTo(int sign = 0, std::int32_t exp = 0, const std::string& dig = "");
  SimpleBigDecimal& copyFrom(const SimpleBigDecimal& other);
  SimpleBigDecimal clone() const { return *this; }

  bool isZero() const { return dig == "0"; }
  bool isInfinity() const { return exp == EXPONENT_INFINITY && dig.empty(); }
  bool isNaN() const { return exp == EXPONENT_INFINITY && !dig.empty(); }
  bool isFinite() const { return exp != EXPONENT_INFINITY; }

  // Keeps at most precision significant digits, rounding half away from zero on the first
  // dropped digit alone; precision < 0 raises "The precision argument (-1) must be a
  // non-negative number.". Returns the object.
  SimpleBigDecimal& roundToPrecision(int precision);

  void appendExponential(std::string& out, int fractionDigits = 6, bool trailingZeros = true) const;
  void appendFixed(std::string& out, int fractionDigits = 6, bool trailingZeros = true) const;
  void appendGeneral(std::string& out, int precision = 6, bool trailingZeros = false,
                     int fixedMinExponent = -4) const;

  // Writers that cut without rounding (for decimals that are rounded already).
  std::string _toExponential(int fractionDigits, bool trailingZeros) const;
  std::string _toFixed(int fractionDigits, bool trailingZeros) const;
  void _appendExponential(std::string& out, int fractionDigits, bool trailingZeros) const;
  void _appendFixed(std::string& out, int fractionDigits, bool trailingZeros) const;
  // The general form of a decimal rounded to precision (at least 1) digits already: fixed
  // when fixedMinExponent <= exp < precision, else exponential.
  void _appendGeneral(std::string& out, int precision, bool trailingZeros, int fixedMinExponent) const;

  // Diagnostic form: "0e0", "1.2e+5", "-5e-3", "NaN(NaN)", "-Infinity".
  std::string toString() const;

  int sign = 1;           // 1 or -1, kept also for zero
  std::int32_t exp = 0;   // decimal exponent of the first digit
  std::string dig;        // significant digits, first non-zero; "0" for zero

 private:
  void appendNonFinite(std::string& out) const;
  static SimpleBigDecimal& copyDec();
};

}  // namespace abacor
