#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace abacor {

// A fixed-length unsigned big integer on 32-bit words, with just what the exact decimal
// conversion of a double needs. Word 0 is the most significant. Bit position p (0 = the
// lowest bit of the last word) weighs 2^p when the words are read as an integer, and
// 2^(p - 32 * length) when they are read as a binary fraction (point above word 0).
//
//   SimpleBigInt n(2); n.insertLowBits(123456789, 32);   // n = 123456789
//   n.div16(10000) → 6789, n = 12345
//
// div16 and mul16 work on 16-bit halves, so every intermediate fits in 32 bits; they skip
// zero words and mul16 stops climbing once its carry is zero.
class SimpleBigInt {
 public:
  explicit SimpleBigInt(int length);

  int length() const { return static_cast<int>(words_.size()); }
  // Resizes the word list; new words are 0.
  void setLength(int length);
  std::uint32_t getWordAt(int index) const { return words_.at(static_cast<std::size_t>(index)); }

  // Sets every word to 0 (the zero flag is left as it was).
  void clear();
  // Whether every word is 0; also stores the answer in the zero flag.
  bool isZero();
  // The flag stored by the last isZero, div16 or mul16.
  bool isZeroFlag() const { return isZeroFlag_; }

  // Merges value * 2^(shiftDepth - 32): bit 31 of value lands at position shiftDepth - 1.
  // Bits outside the number are dropped; nothing happens when shiftDepth <= 0. With
  // replace the covered positions are cleared first, otherwise the value is OR-ed in.
  void insertLowBits(std::uint32_t value, int shiftDepth, bool replace = false);
  // Read as a binary fraction, merges value * 2^(-shiftDepth).
  void insertHighBits(std::uint32_t value, int shiftDepth, bool replace = false);

  // Divides in place by value (1 to 65535) and returns the remainder.
  // 0 raises ArithmeticError "Division by zero."; above 65535 a RangeError.
  std::uint32_t div16(std::int64_t value);
  // Multiplies in place by value (0 to 65535), keeps the low 32 * length bits and returns
  // what overflowed out of the top: read as a fraction, the integer part of fraction * value.
  std::uint32_t mul16(std::int64_t value);

  // "[SimpleBigInt length=2 bits=00000000,...,00000000__00000000,...]"
  std::string toString() const;

 private:
  std::vector<std::uint32_t> words_;
  bool isZeroFlag_ = true;
};

}  // namespace abacor
