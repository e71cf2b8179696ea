/*
 * Reads and edits a double through its bit pattern, held in two 32-bit words, and converts that
 * pattern to and from binary, hexadecimal and hexfloat text. The exponent and fraction setters
 * merge their bits into the words through setWords, which marks the cached real as stale; number()
 * rebuilds it on the next read. Digit texts pass through readDigitParts before their field is
 * written. distance and advance treat the pattern without its sign as a whole number, since
 * neighbouring doubles have neighbouring patterns.
 */
#include "math/Double.h"

#include <cmath>

#include "debug/Logger.h"
#include "math/DoubleInternal.h"
#include "utils/Errors.h"
#include "utils/NumText.h"

namespace abacor {

namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

// The value of a digit character in base 2 or 16, or -1.
int digitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  // A digit too large for the base gives -1 too, such as 7 in base 2.
  return v < base ? v : -1;
}

// Appends value in the given base (2 or 16), zero-filled to width digits.
void appendDigits(std::string& out, std::uint64_t value, int bitsPerDigit, int width) {
  // Highest digit first: with 4 bits per digit and width 5, i = 4 shifts by 16 and the mask 15
  // keeps one hex digit.
  for (int i = width - 1; i >= 0; --i) {
    out += HEX_DIGITS[(value >> (i * bitsPerDigit)) & ((1u << bitsPerDigit) - 1)];
  }
}

}  // namespace

Double::Double(std::string_view text) : Double() { parseDouble(text); }

Double::Double(double sign, double exponent, std::string_view fraction) : Double() {
  setTo(sign, exponent, fraction);
}

void Double::warn(const std::string& message) const { Logger::warn(this, message); }

void Double::setWords(std::uint32_t high, std::uint32_t low) {
  if (high == w32_ && low == w0_) return;
  w32_ = high;
  w0_ = low;
  invalidateNumberFlag_ = true;
}

double Double::number() const {
  if (invalidateNumberFlag_) {
    number_ = bitCast<double>(bits());
    invalidateNumberFlag_ = false;
  }
  return number_;
}

void Double::setNumber(double value) {
  // Zero is never skipped, because +0 and -0 compare equal but differ in the sign bit; NaN is
  // unequal to itself and so is stored anew as well.
  if (!invalidateNumberFlag_ && value == number_ && value != 0) return;
  const auto b = bitCast<std::uint64_t>(value);
  w32_ = static_cast<std::uint32_t>(b >> 32);
  w0_ = static_cast<std::uint32_t>(b);
  number_ = value;
  invalidateNumberFlag_ = false;
}

void Double::setSign(double value) {
  if (value != 1 && value != -1)
    throw RangeError("Value (" + numberToString(value) + ") for the sign property is outside the set {-1, 1}.");
  if (value == sign()) return;
  w32_ ^= SIGN_MASK;
  // Negating the cached real keeps it in step without a rebuild; if it was already stale, the flag
  // stays set and number() rebuilds it anyway.
  number_ = -number_;
}

void Double::setExponent(double value) {
  // The negated form also refuses NaN, for which both comparisons are false.
  if (!(value >= EXPONENT_ZERO && value <= EXPONENT_INFINITY))
    throw RangeError("Value (" + numberToString(value) + ") for the exponent property is outside the range [-1023, 1024].");
  // A fractional value is cut towards zero, then biased: -1023 becomes 0, 1 becomes 1024 and 1024
  // becomes 2047, the largest value of the 11-bit field.
  const auto biased = static_cast<std::uint32_t>(static_cast<int>(value) + EXP_BIAS);
  setWords((w32_ & ~EXP_MASK) | (biased << EXP_SHIFT), w0_);
}

namespace {

// Checks the length of a digit text and reads its high and low parts (each up to the
// first character that is not a digit of the base).
void readDigitParts(std::string_view value, int base, std::size_t highLen, std::size_t lowLen,
                    std::uint32_t& high, std::uint32_t& low) {
  const std::size_t total = highLen + lowLen;
  if (value.size() != total)
    throw RangeError("Value (" + std::string(value) + ") is not " + std::to_string(total) +
                     " digits long (actual length: " + std::to_string(value.size()) + " digits).");
  auto readPart = [&](std::string_view part) {
    if (part.empty() || digitValue(part[0], base) < 0)
      throw RangeError("Value (" + std::string(value) + ") contains invalid digit(s) (only " +
                       (base == 2 ? "binary" : "hexadecimal") + " digits are allowed).");
    // Callers ask for at most 32 binary or 8 hex digits per part, so the value fits the 32 bits
    // returned.
    std::uint64_t v = 0;
    std::size_t i = 0;
    for (; i < part.size(); ++i) {
      const int d = digitValue(part[i], base);
      if (d < 0) break;
      v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    }
    return static_cast<std::uint32_t>(v);
  };
  high = readPart(value.substr(0, highLen));
  low = readPart(value.substr(highLen));
}

}  // namespace

std::string Double::fraction() const {
  std::string out;
  appendDigits(out, fractionHigh(), 1, 20);
  appendDigits(out, w0_, 1, 32);
  return out;
}

void Double::setFraction(std::string_view value) {
  std::uint32_t high, low;
  readDigitParts(value, 2, 20, 32, high, low);
  setWords((w32_ & ~FRACT_MASK) | (high & FRACT_MASK), low);
}

std::string Double::hexFraction() const {
  std::string out;
  appendDigits(out, fractionHigh(), 4, 5);
  appendDigits(out, w0_, 4, 8);
  return out;
}

void Double::setHexFraction(std::string_view value) {
  std::uint32_t high, low;
  readDigitParts(value, 16, 5, 8, high, low);
  setWords((w32_ & ~FRACT_MASK) | (high & FRACT_MASK), low);
}

void Double::setFractionHigh(std::uint32_t value) { setWords((w32_ & ~FRACT_MASK) | (value & FRACT_MASK), w0_); }

void Double::setFractionLow(std::uint32_t value) { setWords(w32_, value); }

std::string Double::significand() const {
  // The leading digit is not stored but follows from the exponent: 1 for normal numbers, 0 for
  // zero, subnormals, infinity and NaN.
  const int e = exponent();
  std::string text(1, e >= EXPONENT_MIN && e <= EXPONENT_MAX ? '1' : '0');
  return text += fraction();
}

std::string Double::hexSignificand() const {
  const int e = exponent();
  std::string text(1, e >= EXPONENT_MIN && e <= EXPONENT_MAX ? '1' : '0');
  return text += hexFraction();
}

namespace {

bool isNormalExponent(int e) { return e >= Double::EXPONENT_MIN && e <= Double::EXPONENT_MAX; }

}  // namespace

void Double::setSignificand(std::string_view value) {
  // The leading digit is only checked against the current exponent, so the exponent must be set
  // first. For values that are not normal the first character is dropped unread; empty text raises
  // a RangeError in either case.
  if (isNormalExponent(exponent()) && (value.empty() || value[0] != '1'))
    throw RangeError("Number is a normal number, but the leading bit of value (" + std::string(value) +
                     ") is not 1.");
  setFraction(value.empty() ? value : value.substr(1));
}

void Double::setHexSignificand(std::string_view value) {
  if (isNormalExponent(exponent()) && (value.empty() || value[0] != '1'))
    throw RangeError("Number is a normal number, but the leading bit of value (" + std::string(value) +
                     ") is not 1.");
  setHexFraction(value.empty() ? value : value.substr(1));
}

std::string Double::nanPayload() const {
  std::string out;
  appendDigits(out, w32_ & NAN_PAYLOAD_MASK, 1, 19);
  appendDigits(out, w0_, 1, 32);
  return out;
}

void Double::setNanPayload(std::string_view value) {
  // A payload has 51 digits; the current quiet bit in front makes the 52 that setFraction wants
  // and keeps the NaN quiet or not, as it was.
  std::string text = (w32_ & QNAN_MASK) ? "1" : "0";
  text += value;
  setFraction(text);
}

std::string Double::hexNanPayload() const {
  std::string out;
  appendDigits(out, w32_ & NAN_PAYLOAD_MASK, 4, 5);
  appendDigits(out, w0_, 4, 8);
  return out;
}

void Double::setHexNanPayload(std::string_view value) {
  const std::uint32_t quiet = w32_ & QNAN_MASK;
  setHexFraction(value);
  // The 13 hex digits also cover the quiet bit, so setHexFraction overwrites it and the saved one
  // is put back.
  setWords((w32_ & ~QNAN_MASK) | quiet, w0_);
}

std::string Double::bitString() const {
  std::string out;
  appendDigits(out, bits(), 1, 64);
  return out;
}

void Double::setBitString(std::string_view value) {
  std::uint32_t high, low;
  readDigitParts(value, 2, 32, 32, high, low);
  setWords(high, low);
}

std::string Double::hexString() const {
  std::string out;
  appendDigits(out, bits(), 4, 16);
  return out;
}

void Double::setHexString(std::string_view value) {
  std::uint32_t high, low;
  readDigitParts(value, 16, 8, 8, high, low);
  setWords(high, low);
}

Double& Double::setTo(double sign, double exponent, std::string_view fraction) {
  setSign(sign);
  setExponent(exponent);
  // Text of 52 characters is read as binary; any other length goes to the hex setter, which
  // accepts only 13.
  if (fraction.size() == 52) {
    setFraction(fraction);
  } else {
    setHexFraction(fraction);
  }
  return *this;
}

Double& Double::copyFrom(const Double& other) {
  *this = other;
  return *this;
}

Double Double::fromBitString(std::string_view text) {
  Double d;
  d.setBitString(text);
  return d;
}

Double Double::fromHexString(std::string_view text) {
  Double d;
  d.setHexString(text);
  return d;
}

Double Double::fromHexFloat(std::string_view text) {
  Double d;
  d.setHexFloat(text);
  return d;
}

std::string Double::toString() const {
  std::string out = "[Double number=";
  std::string num = toExponential(20);
  // The longest form fills 28 characters: a minus sign, 22 for the digits and point, and 5 for an
  // exponent such as e-308.
  if (num.size() < 28) num.append(28 - num.size(), ' ');
  out += num;
  out += " bits=";
  out += (w32_ & SIGN_MASK) ? '1' : '0';
  out += ',';
  appendDigits(out, (w32_ & EXP_MASK) >> EXP_SHIFT, 1, 11);
  out += ',';
  out += isNormalExponent(exponent()) ? "(1)" : "(0)";
  out += fraction();
  out += " sign=" + std::to_string(sign()) + " exponent=" + std::to_string(exponent());
  if (isZero()) out += " isZero";
  if (isSubnormal()) out += " isSubnormal";
  if (isInfinity()) out += " isInfinity";
  if (isQuietNaN()) {
    out += " isQuietNaN";
  } else if (isNaN()) {
    out += " isNaN";
  }
  out += ']';
  return out;
}

// --- distance and stepping ---

namespace {

// All bits but the sign; its complement serves as the sign bit.
constexpr std::uint64_t MAGNITUDE_MASK = 0x7fffffffffffffffull;
constexpr std::uint64_t INFINITY_BITS = 0x7ff0000000000000ull;
constexpr double MAX_STEPS = 9007199254740992.0;

}  // namespace

double Double::distance(const Double& other) const {
  if (isNaN() || other.isNaN()) return bitCast<double>(0x7ff8000000000000ull);
  const bool xInf = isInfinity();
  const bool yInf = other.isInfinity();
  if (xInf && yInf) return sign() == other.sign() ? bitCast<double>(0x7ff8000000000000ull) : HUGE_VAL;
  if (xInf || yInf) return HUGE_VAL;
  const std::uint64_t xb = bits();
  const std::uint64_t yb = other.bits();
  if (sign() != other.sign()) {
    // Across zero, signed magnitudes are subtracted, which makes +0 and -0 one point: the smallest
    // positive and the smallest negative double are 1 - (-1) = 2 apart.
    const double xd = static_cast<double>(xb & MAGNITUDE_MASK) * sign();
    const double yd = static_cast<double>(yb & MAGNITUDE_MASK) * other.sign();
    return xd - yd;
  }
  // Subtracting as integers before converting keeps small distances exact. Negative patterns grow
  // away from zero, hence the sign factor: with x two steps and y one step below zero, 1 * -1
  // gives -1.
  const double d = xb >= yb ? static_cast<double>(xb - yb) : -static_cast<double>(yb - xb);
  return d * sign();
}

Double& Double::advance(double steps) {
  if (std::isnan(steps) || std::fabs(steps) > MAX_STEPS)
    throw RangeError("The distance argument (" + numberToString(steps) +
                     ") is outside the range [-9007199254740992, 9007199254740992].");
  // NaN and the infinities are left as they are.
  if (steps == 0 || exponent() == EXPONENT_INFINITY) return *this;
  const int stepSign = steps < 0 ? -1 : 1;
  const auto count = static_cast<std::uint64_t>(std::fabs(steps));
  std::uint64_t b = bits();
  // Zero takes the sign of the step, so a step either way grows the magnitude: -0 stepped up once
  // becomes pattern 1, the smallest positive double.
  if (isZero()) b = stepSign < 0 ? 0x8000000000000000ull : 0;
  const std::uint64_t signBit = b & ~MAGNITUDE_MASK;
  std::uint64_t mag = b & MAGNITUDE_MASK;
  const int valueSign = signBit ? -1 : 1;
  std::uint64_t newSign = signBit;
  if (valueSign == stepSign) {
    mag += count;
  } else if (count <= mag) {
    // Landing exactly on zero keeps the sign, so the smallest negative double stepped up once
    // gives -0.
    mag -= count;
  } else {
    // The steps left after reaching zero count on the other side: 2 steps above zero, moved by -5,
    // ends 3 steps below it.
    mag = count - mag;
    newSign ^= ~MAGNITUDE_MASK;
  }
  // A finite magnitude plus at most 2^53 steps cannot wrap in 64 bits. Without this clamp the sum
  // could run past infinity into the NaN patterns.
  if (mag >= INFINITY_BITS) {
    mag = INFINITY_BITS;
    newSign = stepSign < 0 ? ~MAGNITUDE_MASK : 0;
  }
  const std::uint64_t nb = newSign | mag;
  w32_ = static_cast<std::uint32_t>(nb >> 32);
  w0_ = static_cast<std::uint32_t>(nb);
  invalidateNumberFlag_ = true;
  return *this;
}

// --- hexadecimal floating point ---

void Double::appendHexFloat(std::string& out, bool trailingZeros) const {
  if (exponent() == EXPONENT_INFINITY) return appendNonFinite(out);
  if (w32_ & SIGN_MASK) out += '-';
  const int e = exponent();
  out += e > EXPONENT_ZERO ? '1' : '0';
  if (!fractionIsZero()) {
    std::string hex = hexFraction();
    // The fraction is not zero here, so at least one digit remains: 1.5 has 8000000000000, cut to
    // 8 and written as 1.8p+0.
    if (!trailingZeros) {
      while (!hex.empty() && hex.back() == '0') hex.pop_back();
    }
    out += '.';
    out += hex;
  }
  out += 'p';
  if (e > EXPONENT_ZERO) {
    out += e >= 0 ? '+' : '-';
    out += std::to_string(e >= 0 ? e : -e);
  } else {
    // Zero and subnormals get p+0 after their leading 0, so the smallest positive double is
    // 0.0000000000001p+0; setHexFloat goes by that 0 and does not use the exponent.
    out += "+0";
  }
}

std::string Double::toHexFloat(bool trailingZeros) const {
  std::string out;
  appendHexFloat(out, trailingZeros);
  return out;
}

namespace {

bool startsWithNoCase(std::string_view text, std::size_t pos, std::string_view word) {
  // pos must not exceed the text length, or the unsigned difference would wrap; word must be in
  // lower case.
  if (text.size() - pos < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = text[pos + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

}  // namespace

// Returns 1 for NaN, 2 for Infinity, 3 for -Infinity and 0 for anything else. Only the start is
// compared, so more text may follow; blanks may stand before and after the sign, but a signed nan
// gives 0.
int matchNonFinite(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (startsWithNoCase(text, i, "nan")) return 1;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
    while (i < text.size() && isBlank(text[i])) ++i;
  }
  if (startsWithNoCase(text, i, "inf")) return negative ? 3 : 2;
  return 0;
}

void Double::setHexFloat(std::string_view text) {
  // -?[01](\.[0-9a-f]+)?p[+-][0-9]+ over the whole text
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool matched = false;
  bool negative = false;
  std::size_t fracBegin = 0, fracEnd = 0, expBegin = 0;
  char lead = 0;
  // Runs once: a break at the first mismatch leaves matched false, and the text is then tried as
  // NaN or infinity before an error is raised.
  do {
    if (i < n && text[i] == '-') {
      negative = true;
      ++i;
    }
    if (i >= n || (text[i] != '0' && text[i] != '1')) break;
    lead = text[i++];
    if (i < n && text[i] == '.') {
      fracBegin = ++i;
      while (i < n && digitValue(text[i], 16) >= 0) ++i;
      fracEnd = i;
      if (fracEnd == fracBegin) break;
    }
    if (i >= n || (text[i] != 'p' && text[i] != 'P')) break;
    ++i;
    if (i >= n || (text[i] != '+' && text[i] != '-')) break;
    expBegin = i++;
    if (i >= n) break;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
    matched = i == n;
  } while (false);
  if (!matched) {
    switch (matchNonFinite(text)) {
      case 1: return copyFrom(NAN_VALUE), void();
      case 2: return copyFrom(INFINITY_VALUE), void();
      case 3: return copyFrom(NEG_INFINITY), void();
      default: throw Error("Value (" + std::string(text) + ") is not a valid hexfloat.");
    }
  }
  setSign(negative ? -1 : 1);
  if (lead == '0') {
    setExponent(EXPONENT_ZERO);
  } else {
    // Summed as a double, so a very long exponent cannot overflow an int before setExponent
    // refuses it.
    double e = 0;
    for (std::size_t k = expBegin + 1; k < n; ++k) e = e * 10 + (text[k] - '0');
    if (text[expBegin] == '-') e = -e;
    setExponent(e);
  }
  if (fracEnd > fracBegin) {
    std::string digits(text.substr(fracBegin, fracEnd - fracBegin));
    // Missing digits are zeros on the right: 8 becomes 8000000000000, which adds one half. More
    // than 13 digits raise a RangeError in setHexFraction.
    if (digits.size() < 13) digits.append(13 - digits.size(), '0');
    setHexFraction(digits);
  } else {
    // Old fraction bits must go: fromHexFloat starts from NaN, whose quiet bit would otherwise
    // turn 1p+0 into 1.5.
    setWords(w32_ & ~FRACT_MASK, 0);
  }
}

void Double::appendNonFinite(std::string& out) const {
  if (isNaN()) {
    out += "NaN";
  } else {
    out += (w32_ & SIGN_MASK) ? "-Infinity" : "Infinity";
  }
}

}  // namespace abacor
