// The layouts of NumberFormatter: fixed, scientific and engineering notation over the digits
// of bigDec_, and the plain layout that writes digits around a point without rounding.
#include <algorithm>
#include <cstdint>

#include "math/supportClasses/NumberFormatter.h"

namespace abacor {

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
  return -floorDiv(-a, b);
}

std::string_view withoutTrailingZeros(std::string_view digits) {
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  return digits;
}

// digits cut or right-filled with "0" to exactly count characters.
void appendFilled(std::string& out, std::string_view digits, std::int64_t count) {
  const auto n = static_cast<std::size_t>(count);
  const std::size_t taken = std::min(n, digits.size());
  out.append(digits.substr(0, taken));
  out.append(n - taken, '0');
}

}  // namespace

// Rounds to the digits there is room for: at most fractionDigits after the point and at most
// maxDigits in all. 9.9995 with 3 fraction digits carries to 10.000; a carry that reaches
// the upper bound of the normal range (999999999999.5 → 1e+12) goes to exponent notation.
void NumberFormatter::formatFixed() {
  std::int64_t e = bigDec_.exp;
  auto roomForFraction = [&] {
    return std::min<std::int64_t>(fractionDigits_, maxDigits_ - (e < 0 ? lz() : e + 1));
  };
  std::int64_t f = roomForFraction();
  const std::int64_t p = std::min<std::int64_t>(f + e + 1, maxDigits_);
  if (p >= 0) {
    bigDec_.roundToPrecision(static_cast<int>(p));
    if (bigDec_.exp > e) {
      e = bigDec_.exp;
      if (pow10(e) >= normalUpper()) {
        formatScientific();
        return;
      }
      f = roomForFraction();
    }
  } else {
    bigDec_.exp = 0;
    bigDec_.dig.assign(1, '0');
  }
  // A zero is laid out from the point: the same text for fraction digits >= 0, and a single
  // "0" instead of a row of zeros when negative fraction digits round everything away.
  if (bigDec_.isZero()) e = 0;
  appendSign(bigDec_.sign);
  appendPlain(bigDec_.dig, 1 + e, f);
}

// d.ddd…e±n with maxDigits digits. A carry into the normal range (0.00099999999999999 →
// 0.001 with the lower bound 0.001) gives the fixed layout instead, unless exponent
// notation is forced.
void NumberFormatter::formatScientific() {
  std::int64_t e = bigDec_.exp;
  bigDec_.roundToPrecision(maxDigits_);
  if (bigDec_.exp > e) {
    e = bigDec_.exp;
    if (!scientificNotation_ && inNormalRange(e)) {
      formatFixed();
      return;
    }
  }
  appendSign(bigDec_.sign);
  const std::string_view digits = bigDec_.dig;
  text_ += digits.front();
  if (maxDigits_ > 1) {
    const std::string_view rest = digits.substr(1);
    if (trailingZeros_) {
      text_ += '.';
      appendFilled(text_, rest, maxDigits_ - 1);
    } else {
      const std::string_view kept =
          withoutTrailingZeros(rest.substr(0, static_cast<std::size_t>(maxDigits_ - 1)));
      if (!kept.empty()) {
        text_ += '.';
        text_.append(kept);
      }
    }
  }
  text_ += 'e';
  appendExponent(e);
}

// Exponents in steps of three: 1 to 3 digits before the point, moved by engOffset_ steps
// (limited so that the digits still fit into maxDigits). bigDec_ is left as it is, so that
// reformatEngineering can shift the same digits again.
void NumberFormatter::formatEngineering() {
  if (bigDec_.isZero()) {
    engOffset_ = 0;
    appendSign(bigDec_.sign);
    text_ += "0e";
    appendExponent(0);
    return;
  }
  SimpleBigDecimal& rounded = scratchDecimal();
  rounded.copyFrom(bigDec_).roundToPrecision(maxDigits_);
  const std::int64_t e = rounded.exp;
  std::int64_t m = e - 3 * floorDiv(e, 3);
  if (engOffset_ > 0) {
    engOffset_ = static_cast<int>(std::min<std::int64_t>(engOffset_, floorDiv(maxDigits_ - 1 - m, 3)));
  } else if (engOffset_ < 0) {
    const int carry = std::string_view(rounded.dig).substr(0, 4) >= "9995" ? 1 : 0;
    engOffset_ =
        static_cast<int>(std::max<std::int64_t>(engOffset_, ceilDiv(-(maxDigits_ - lz() + m + carry), 3)));
  }
  m += 3 * static_cast<std::int64_t>(engOffset_);
  const std::int64_t f = std::min<std::int64_t>(maxDigits_, maxDigits_ - (m < 0 ? lz() : m + 1));
  std::int64_t i = 1 + m;
  if (f + i < maxDigits_) {
    rounded.copyFrom(bigDec_).roundToPrecision(static_cast<int>(f + i));
    if (rounded.exp > e) ++i;
  }
  appendSign(rounded.sign);
  appendPlain(rounded.dig, i, f);
  text_ += 'e';
  appendExponent(e - m);
}

// Writes digits with the point after pointIndex of them (zeros fill in where the digits do
// not reach) and at most fractionDigits after it; never rounds.
//   ("15", -2, 4) → "0.0015" with trailing zeros      ("123", 5, 2) → "12300" without
void NumberFormatter::appendPlain(std::string_view digits, std::int64_t pointIndex,
                                  std::int64_t fractionDigits) {
  const std::int64_t count = static_cast<std::int64_t>(digits.size());
  const std::int64_t f = fractionDigits;
  if (pointIndex <= 0) {
    const std::size_t start = text_.size();
    if (leadingZero_) text_ += '0';
    const std::int64_t z = -pointIndex;
    if (f > 0 && trailingZeros_) {
      text_ += '.';
      const std::int64_t zeros = std::min(z, f);
      text_.append(static_cast<std::size_t>(zeros), '0');
      appendFilled(text_, digits, f - zeros);
    } else if (f > 0 && z < f) {
      const std::string_view kept = withoutTrailingZeros(digits.substr(0, static_cast<std::size_t>(f - z)));
      if (!kept.empty()) {
        text_ += '.';
        text_.append(static_cast<std::size_t>(z), '0');
        text_.append(kept);
      }
    }
    if (text_.size() == start) text_ += '0';
    return;
  }
  if (pointIndex >= count) {
    appendGrouped(digits, static_cast<std::size_t>(pointIndex - count));
    if (f > 0 && trailingZeros_) {
      text_ += '.';
      text_.append(static_cast<std::size_t>(f), '0');
    }
    return;
  }
  const auto point = static_cast<std::size_t>(pointIndex);
  appendGrouped(digits.substr(0, point), 0);
  if (f > 0) {
    const std::string_view rest = digits.substr(point);
    if (trailingZeros_) {
      text_ += '.';
      appendFilled(text_, rest, f);
    } else {
      const std::string_view kept =
          withoutTrailingZeros(rest.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(f, count))));
      if (!kept.empty()) {
        text_ += '.';
        text_.append(kept);
      }
    }
  }
}

// The integer digits followed by zeros, in groups of three from the right joined by ","
// when groupDigits is set: 1234567 → "1,234,567".
void NumberFormatter::appendGrouped(std::string_view digits, std::size_t zeros) {
  if (!groupDigits_) {
    text_.append(digits);
    text_.append(zeros, '0');
    return;
  }
  const std::size_t total = digits.size() + zeros;
  for (std::size_t k = 0; k < total; ++k) {
    if (k > 0 && (total - k) % 3 == 0) text_ += ',';
    text_ += k < digits.size() ? digits[k] : '0';
  }
}

void NumberFormatter::appendSign(int sign) {
  if (sign < 0) {
    text_ += '-';
  } else {
    text_.append(numberSign_);
  }
}

// "-" or exponentSign, then the digits of the magnitude filled with leading zeros to
// exponentWidth: 5 → "+05", -12 → "-12", 100 → "+100".
void NumberFormatter::appendExponent(std::int64_t exponent) {
  if (exponent < 0) {
    text_ += '-';
  } else {
    text_.append(exponentSign_);
  }
  std::uint64_t magnitude =
      exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  for (int k = n; k < exponentWidth_; ++k) text_ += '0';
  while (n > 0) text_ += digits[--n];
}

}  // namespace abacor
