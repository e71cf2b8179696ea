#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "math/supportClasses/DecimalTextForms.h"
#include "math/supportClasses/SimpleBigDecimal.h"
#include "utils/CharConv.h"

namespace abacor {

class SimpleBigInt;

// A 64-bit IEEE-754 double as a mutable object: sign, exponent and fraction read and
// written separately, stepped by units in the last place, and written out exactly.
//
// The two 32-bit words (high word: sign, 11 exponent bits, top 20 fraction bits; low word:
// the low 32 fraction bits) are the authority; the real is a cache rebuilt from them when
// they were changed directly.
//
// Decimal digits come from the exact binary value, never from a standard number-to-text
// routine: the integer part is divided and the fraction multiplied by 10000 in a 34-word big
// integer. Printing is correctly rounded, ties away from zero:
//   toExponential(1234.5, 2) → "1.23e+3"    toExponential(9.96, 1) → "1.0e+1"
//   toFixed(1.005, 2) → "1.00" (the double lies just below 1.005)    toFixed(0.5, 0) → "1"
//   toGeneral(0.00001) → "1e-5"    toHexFloat(0.1) → "1.999999999999ap-4"
//
// Reading (parseDouble) gives the nearest double; texts exactly halfway between two doubles
// are resolved by the windowed digit comparison (9007199254740993 → 9007199254740994).
//
// Not reentrant: every printing call fills one class-wide scratch big decimal, which
// _toBigDecimal and _toBigDecimalAndRound return; it is valid until the next printing call.
class Double : public DecimalTextForms<Double> {
 public:
  static constexpr int EXPONENT_MIN = -1022;
  static constexpr int EXPONENT_MAX = 1023;
  static constexpr int EXPONENT_ZERO = -1023;
  static constexpr int EXPONENT_INFINITY = 1024;
  static constexpr int EXP_WIDTH = 11;
  static constexpr int EXP_SHIFT = 20;
  static constexpr int EXP_BIAS = 1023;
  static constexpr int FRACT_WIDTH = 52;
  static constexpr int NAN_PAYLOAD_WIDTH = 51;
  static constexpr std::uint32_t SIGN_MASK = 2147483648u;
  static constexpr std::uint32_t EXP_MASK = 2146435072u;
  static constexpr std::uint32_t FRACT_MASK = 1048575u;
  static constexpr std::uint32_t IMPLICIT_BIT_MASK = 1048576u;
  static constexpr std::uint32_t NAN_PAYLOAD_MASK = 524287u;
  static constexpr std::uint32_t QNAN_MASK = 524288u;
  static constexpr int BIG_INT_WORDS = 34;
  static constexpr int INT_DIGITS_LENGTH = 77;
  static constexpr int PD_PRINT_DIG = 24;
  static constexpr int PD_ACC_DIG = 15;
  static constexpr int PD_DIFF_DIG = 9;
  static constexpr double PD_DIFF_BORROW = 1e9;
  static constexpr double PD_TRUSTED_RANGE = 3.125e-309;
  static constexpr int PD_MAX_VALUE_EXP = 308;
  static constexpr std::string_view PD_MAX_VALUE_MAX_DIG = "179769313486231580793";
  static constexpr std::string_view PD_MAX_VALUE_MIN_DIG = "179769313486231560836";

  // Named instances; never change them. (INFINITY and NAN are macros of <cmath>, hence
  // the _VALUE suffix.)
  static const Double ZERO;
  static const Double NEG_ZERO;
  static const Double MIN_VALUE;
  static const Double MIN_NORMAL;
  static const Double MAX_VALUE;
  static const Double NEG_MAX_VALUE;
  static const Double INFINITY_VALUE;
  static const Double NEG_INFINITY;
  static const Double NAN_VALUE;

  // A copy of NAN_VALUE.
  constexpr Double() : w32_(0x7ff80000u), w0_(0), number_(bitCast<double>(0x7ff8000000000000ull)) {}
  constexpr explicit Double(double value)
      : w32_(static_cast<std::uint32_t>(bitCast<std::uint64_t>(value) >> 32)),
        w0_(static_cast<std::uint32_t>(bitCast<std::uint64_t>(value))),
        number_(value) {}
  // The value read by parseDouble.
  explicit Double(std::string_view text);
  explicit Double(const char* text) : Double(std::string_view(text)) {}
  // setTo(sign, exponent, fraction) on a copy of NAN_VALUE.
  Double(double sign, double exponent, std::string_view fraction);
  constexpr Double(const Double&) = default;
  constexpr Double& operator=(const Double&) = default;

  static constexpr Double fromBits(std::uint64_t bits) { return Double(bitCast<double>(bits)); }

  // --- properties ---
  double number() const;
  void setNumber(double value);
  int sign() const { return (w32_ & SIGN_MASK) ? -1 : 1; }
  void setSign(double value);
  int exponent() const { return static_cast<int>((w32_ & EXP_MASK) >> EXP_SHIFT) - EXP_BIAS; }
  void setExponent(double value);
  std::string fraction() const;
  void setFraction(std::string_view value);
  std::string hexFraction() const;
  void setHexFraction(std::string_view value);
  std::uint32_t fractionHigh() const { return w32_ & FRACT_MASK; }
  void setFractionHigh(std::uint32_t value);
  std::uint32_t fractionLow() const { return w0_; }
  void setFractionLow(std::uint32_t value);
  std::string significand() const;
  void setSignificand(std::string_view value);
  std::string hexSignificand() const;
  void setHexSignificand(std::string_view value);
  std::string nanPayload() const;
  void setNanPayload(std::string_view value);
  std::string hexNanPayload() const;
  void setHexNanPayload(std::string_view value);
  std::string bitString() const;
  void setBitString(std::string_view value);
  std::string hexString() const;
  void setHexString(std::string_view value);
  std::string hexFloat() const { return toHexFloat(false); }
  void setHexFloat(std::string_view value);

  // The raw words and the 64-bit pattern.
  std::uint32_t highWord() const { return w32_; }
  std::uint32_t lowWord() const { return w0_; }
  std::uint64_t bits() const { return (static_cast<std::uint64_t>(w32_) << 32) | w0_; }
  bool invalidateNumberFlag() const { return invalidateNumberFlag_; }

  // --- tests ---
  bool isZero() const { return exponent() == EXPONENT_ZERO && fractionIsZero(); }
  bool isSubnormal() const { return exponent() == EXPONENT_ZERO && !fractionIsZero(); }
  bool isInfinity() const { return exponent() == EXPONENT_INFINITY && fractionIsZero(); }
  bool isNaN() const { return exponent() == EXPONENT_INFINITY && !fractionIsZero(); }
  bool isQuietNaN() const { return isNaN() && (w32_ & QNAN_MASK) != 0; }
  // Both words equal: +0 and -0 differ, a not-a-number equals one with the same bits.
  bool equals(const Double& other) const { return w32_ == other.w32_ && w0_ == other.w0_; }

  // --- operations ---
  Double& setTo(double sign, double exponent, std::string_view fraction);
  Double& copyFrom(const Double& other);
  Double clone() const { return *this; }

  // Representable doubles stepped from other to this (positive when this > other); +0 and
  // -0 are one point. NaN when either is NaN; +Infinity when exactly one is infinite.
  double distance(const Double& other) const;
  // Steps by whole units in the last place, crossing zero (±0 one point) and saturating at
  // infinity; |steps| above 2^53 or NaN raises a RangeError.
  Double& advance(double steps);
  Double& next() { return advance(1); }
  Double& prior() { return advance(-1); }

  std::string toHexFloat(bool trailingZeros = false) const;
  // toExponential, toFixed and toGeneral (DecimalTextForms) give the append forms' text.
  // Allocation-free forms: append the same text to out.
  void appendHexFloat(std::string& out, bool trailingZeros = false) const;
  void appendExponential(std::string& out, int fractionDigits = 6, bool trailingZeros = true) const;
  void appendFixed(std::string& out, int fractionDigits = 6, bool trailingZeros = true) const;
  void appendGeneral(std::string& out, int precision = 6, bool trailingZeros = false,
                     int fixedMinExponent = -4) const;
  // A new big decimal: precision 0 gives the whole exact expansion, unrounded.
  SimpleBigDecimal toBigDecimal(int precision = 17, bool round = true) const;

  // Reads text into this object (nearest double); never raises.
  Double& parseDouble(std::string_view text);

  // For the number formatter: the exact digits cut to precision (trailing zeros removed),
  // or rounded half away from zero to precision. Both return the shared scratch decimal.
  const SimpleBigDecimal& _toBigDecimal(int precision) const;
  const SimpleBigDecimal& _toBigDecimalAndRound(int precision) const;

  // The signed difference x - y of two digit texts (decimal exponents of their first
  // digits), in units of 10^(refExp - 24); valid when they agree in their first 15 digits.
  static double _pdSubtract(std::string_view xDigits, std::int32_t xExp, std::string_view yDigits,
                            std::int32_t yExp, std::int32_t refExp);

  // "[Double number=1.00000000000000000000e+0     bits=0,01111111111,(1)000... sign=1 exponent=0]"
  std::string toString() const;

  // --- class-wide forms ---
  static bool equals(const Double& x, const Double& y) { return x.equals(y); }
  static double distance(const Double& x, const Double& y) { return x.distance(y); }
  static Double next(const Double& x) { return x.clone().next(); }
  static Double prior(const Double& x) { return x.clone().prior(); }
  static Double advance(const Double& x, double steps) { return x.clone().advance(steps); }
  static Double fromBitString(std::string_view text);
  static Double fromHexString(std::string_view text);
  static Double fromHexFloat(std::string_view text);

  // The exact digit printing behind every decimal output: fills the scratch decimal with
  // sign, exponent and at least n significant digits of the exact expansion (cut at a
  // 4-digit group border, or where the expansion ends). printDigitsReference always takes
  // the big-integer route; printDigits may take an equivalent faster one.
  const SimpleBigDecimal& printDigits(int n) const;
  const SimpleBigDecimal& printDigitsReference(int n) const;
  // _toBigDecimal through the big-integer route only (the reference of the fast one).
  const SimpleBigDecimal& toBigDecimalReference(int precision) const;
  // parseDouble through the reference printing only.
  Double& parseDoubleReference(std::string_view text);

 private:
  bool fractionIsZero() const { return (w32_ & FRACT_MASK) == 0 && w0_ == 0; }
  void setWords(std::uint32_t high, std::uint32_t low);
  void setBits(std::uint64_t bits) { setWords(static_cast<std::uint32_t>(bits >> 32), static_cast<std::uint32_t>(bits)); }
  // The warnings of toFixed and _toBigDecimal go to the log, with this object as the source.
  void warn(const std::string& message) const;
  void appendNonFinite(std::string& out) const;
  const SimpleBigDecimal& toBigDecimalImpl(int precision, bool reference) const;
  // Fills the scratch decimal with the first wanted digits (raw: cut as printDigits cuts)
  // through ExactDigits; false when that route does not apply.
  bool fastDigits(int wanted, bool raw) const;
  Double& parseDoubleImpl(std::string_view text, bool reference);
  const SimpleBigDecimal& printForReading(bool reference) const;
  void correctReading(std::string_view digits, std::int32_t e, int s, bool reference);
  void resolveHalfway(std::string_view digits, std::int32_t e, int s, int dir, double q, bool reference);
  void settleNearTie(std::string_view digits, std::int32_t e);

  std::uint32_t w32_;
  std::uint32_t w0_;
  mutable double number_;
  mutable bool invalidateNumberFlag_ = false;
};

inline constexpr Double Double::ZERO{0.0};
inline constexpr Double Double::NEG_ZERO{-0.0};
inline constexpr Double Double::MIN_VALUE{bitCast<double>(std::uint64_t{1})};
inline constexpr Double Double::MIN_NORMAL{bitCast<double>(std::uint64_t{0x0010000000000000})};
inline constexpr Double Double::MAX_VALUE{bitCast<double>(std::uint64_t{0x7fefffffffffffff})};
inline constexpr Double Double::NEG_MAX_VALUE{bitCast<double>(std::uint64_t{0xffefffffffffffff})};
inline constexpr Double Double::INFINITY_VALUE{bitCast<double>(std::uint64_t{0x7ff0000000000000})};
inline constexpr Double Double::NEG_INFINITY{bitCast<double>(std::uint64_t{0xfff0000000000000})};
inline constexpr Double Double::NAN_VALUE{bitCast<double>(std::uint64_t{0x7ff8000000000000})};

}  // namespace abacor
