/*
 * Keeps an unsigned integer in 32-bit words, the most significant first, and changes it in place.
 * The insert methods put bits at a chosen depth, while div16 and mul16 work through the words in
 * 16-bit halves so that each step fits 32-bit arithmetic. The length stays fixed during
 * arithmetic, so mul16 returns what runs over the top.
 */
#include "math/supportClasses/SimpleBigInt.h"

#include "utils/Errors.h"

namespace abacor {

SimpleBigInt::SimpleBigInt(int length) : words_(static_cast<std::size_t>(length < 0 ? 0 : length), 0u) {}

// Words are added or dropped at the least significant end: 5 in one word becomes 5 * 2^32 in two.
void SimpleBigInt::setLength(int length) { words_.resize(static_cast<std::size_t>(length < 0 ? 0 : length), 0u); }

void SimpleBigInt::clear() {
  for (auto& w : words_) w = 0;
}

bool SimpleBigInt::isZero() {
  // Scans the words afresh, since clear and the insert methods leave the flag as it was.
  isZeroFlag_ = true;
  for (auto w : words_) {
    if (w != 0) {
      isZeroFlag_ = false;
      break;
    }
  }
  return isZeroFlag_;
}

void SimpleBigInt::insertLowBits(std::uint32_t value, int shiftDepth, bool replace) {
  if (shiftDepth <= 0) return;
  const int len = length();
  // The value covers positions [shiftDepth - 32, shiftDepth - 1]; split it over the two
  // words (counted from the bottom) that hold those positions.
  const int low = shiftDepth - 32;
  // Division truncates toward zero, so a negative low needs its own case. Depth 8 gives word -1
  // and r = 8: only the top 8 bits of value reach the bottom word, and the rest fall off.
  const int wordFromBottom = low >= 0 ? low / 32 : -1;
  const int r = low >= 0 ? low % 32 : low + 32;
  const std::uint64_t shifted = static_cast<std::uint64_t>(value) << r;
  const std::uint64_t mask = static_cast<std::uint64_t>(0xffffffffu) << r;
  for (int part = 0; part < 2; ++part) {
    const int i = wordFromBottom + part;
    if (i < 0 || i >= len) continue;
    auto bits = static_cast<std::uint32_t>(shifted >> (32 * part));
    auto m = static_cast<std::uint32_t>(mask >> (32 * part));
    auto& w = words_[static_cast<std::size_t>(len - 1 - i)];
    if (replace) w &= ~m;
    w |= bits;
  }
}

void SimpleBigInt::insertHighBits(std::uint32_t value, int shiftDepth, bool replace) {
  // Depth counts from the top here: 32 fills the top word exactly, and 8 puts the low 8 bits of
  // value at the very top.
  insertLowBits(value, 32 * (length() + 1) - shiftDepth, replace);
}

std::uint32_t SimpleBigInt::div16(std::int64_t value) {
  if (value == 0) throw ArithmeticError("Division by zero.");
  if (value < 0 || value > 65535)
    throw RangeError("The value argument (" + std::to_string(value) + ") is outside the range [1, 65535].");
  const auto d = static_cast<std::uint32_t>(value);
  const std::size_t len = words_.size();
  std::size_t i = 0;
  while (i < len && words_[i] == 0) ++i;
  std::uint32_t r = 0;
  bool zero = true;
  for (; i < len; ++i) {
    const std::uint32_t w = words_[i];
    // The remainder is below d, so it fits 16 bits, and so does each partial quotient.
    std::uint32_t t = (r << 16) | (w >> 16);
    const std::uint32_t qh = t / d;
    r = t % d;
    t = (r << 16) | (w & 0xffffu);
    const std::uint32_t ql = t / d;
    r = t % d;
    words_[i] = (qh << 16) | ql;
    if (words_[i] != 0) zero = false;
  }
  isZeroFlag_ = zero;
  return r;
}

std::uint32_t SimpleBigInt::mul16(std::int64_t value) {
  if (value < 0 || value > 65535)
    throw RangeError("The value argument (" + std::to_string(value) + ") is outside the range [0, 65535].");
  const auto m = static_cast<std::uint32_t>(value);
  const int len = length();
  int top = 0;
  while (top < len && words_[static_cast<std::size_t>(top)] == 0) ++top;
  if (top == len) {
    isZeroFlag_ = true;
    return 0;
  }
  int bottom = len - 1;
  while (words_[static_cast<std::size_t>(bottom)] == 0) --bottom;
  std::uint32_t c = 0;
  bool zero = true;
  int i = bottom;
  for (; i >= 0 && (i >= top || c != 0); --i) {
    auto& w = words_[static_cast<std::size_t>(i)];
    // At most 65535 * 65535 + 65535, which still fits 32 bits.
    std::uint32_t t = m * (w & 0xffffu) + c;
    const std::uint32_t lo = t & 0xffffu;
    c = t >> 16;
    t = m * (w >> 16) + c;
    const std::uint32_t hi = t & 0xffffu;
    c = t >> 16;
    w = (hi << 16) | lo;
    if (w != 0) zero = false;
  }
  isZeroFlag_ = zero;
  // A carry is left only after the top word: 0xffffffff times 16 in one word keeps 0xfffffff0 and
  // returns 15.
  return i < 0 ? c : 0;
}

std::string SimpleBigInt::toString() const {
  std::string out = "[SimpleBigInt length=" + std::to_string(length()) + " bits=";
  for (std::size_t i = 0; i < words_.size(); ++i) {
    if (i > 0) out += "__";
    for (int bit = 31; bit >= 0; --bit) {
      out += ((words_[i] >> bit) & 1u) ? '1' : '0';
      if (bit % 8 == 0 && bit > 0) out += ',';
    }
  }
  out += ']';
  return out;
}

}  // namespace abacor
