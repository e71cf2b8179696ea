#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "ds/BitVectorIterator.h"
#include "ds/UIntVectorIterator.h"

namespace abacor {

// A sequence of bits of a set length packed into 32-bit words: bit i is bit (i mod 32) of
// word floor(i ÷ 32), word 0 holding the lowest bits. Bits of the top word above the length
// lie outside the vector; reading and whole-vector operations mask them off.
//
//   BitVector v(40);          numWords 2, highBitsMask 0xff, bitString: 64 digits, 24 leading 0
//   v.setHexString("ff");     length 8, word 0 = 255, hexString "000000ff"
//   BitVector("001") → bitArray {0, 0, 1}
//   v.insertLowBits(0xff000000, 8) on 16 bits: the value's bits 24…31 land on bits 0…7
//
// Index errors: RangeError "The index argument (40) is outside the range [0, 39].".
class BitVector {
 public:
  BitVector() = default;
  explicit BitVector(std::int32_t length) { setLength(length); }
  explicit BitVector(std::string_view bitString) { setBitString(bitString); }
  explicit BitVector(const std::vector<bool>& bitArray) { setBitArray(bitArray); }
  explicit BitVector(const std::vector<int>& bitVector) { setBitVector(bitVector); }

  std::int32_t length() const { return numBits_; }
  // Keeps the existing words and adds zero words. A negative length raises a RangeError.
  void setLength(std::int32_t length);
  std::int32_t numWords() const { return static_cast<std::int32_t>(words_.size()); }
  void setNumWords(std::int32_t numWords);
  std::uint32_t highBitsMask() const { return highBitsMask_; }
  const std::vector<std::uint32_t>& words() const { return words_; }

  // 32 digits per word, the top word masked, highest bit first; "" when empty.
  std::string bitString() const;
  // The length becomes the number of characters. Any character other than 0 and 1 raises
  // RangeError "Value (…) contains invalid digit(s) (only binary digits are allowed)."
  // and leaves the vector as it was.
  void setBitString(std::string_view text);
  // 8 digits per word; writing sets the length to 4 × the number of characters (either case
  // of a to f is read).
  std::string hexString() const;
  void setHexString(std::string_view text);
  // One entry per bit, the highest bit first.
  std::vector<bool> bitArray() const;
  void setBitArray(const std::vector<bool>& bits);
  std::vector<int> bitVector() const;
  void setBitVector(const std::vector<int>& bits);

  bool isZero() const;
  // The raw words; an index outside [0, numWords − 1] raises the index error for words.
  std::uint32_t getWordAt(std::int32_t index) const;
  void setWordAt(std::int32_t index, std::uint32_t value);
  int getBitAt(std::int32_t index) const;
  // Sets the bit for a non-zero value, clears it otherwise.
  void setBitAt(std::int32_t index, int value);
  // Flips the bit and returns the changed word.
  std::uint32_t toggleBitAt(std::int32_t index);
  void clearAllBits();
  void setAllBits();
  void toggleAllBits();

  // Merges value × 2^(shiftDepth − 32): its bit 31 at position shiftDepth − 1; positions below
  // 0 or at or above the length are dropped, nothing for shiftDepth ≤ 0. With replace the
  // covered positions are cleared first, else the value is OR-ed in.
  void insertLowBits(std::uint32_t value, std::int32_t shiftDepth, bool replace = false);
  // insertLowBits(value, length + 32 − shiftDepth): with shiftDepth 32 the value's bit 31 is
  // the vector's highest bit.
  void insertHighBits(std::uint32_t value, std::int32_t shiftDepth, bool replace = false);

  BitVector clone() const { return *this; }
  BitVectorIterator iterator() const { return BitVectorIterator(*this, BitVectorIterator::FORWARD); }
  BitVectorIterator reverseIterator() const { return BitVectorIterator(*this, BitVectorIterator::REVERSE); }
  // Over a copy of the words, word 0 first (reverse: the top word first).
  UIntVectorIterator wordIterator() const { return UIntVectorIterator(words_); }
  UIntVectorIterator reverseWordIterator() const { return UIntVectorIterator(words_, true); }

  // "[BitVector length=40]"; with bits the bit string in bytes:
  // "[BitVector length=8 bits=00000000,00000000,00000000,11111111]", words apart by "__".
  std::string toString(bool includeBits = false) const;

  // Big-endian: the word count and the words (32 bits each), then the length (32 bits).
  void writeExternal(std::ostream& output) const;
  // Reads what writeExternal wrote; truncated data raises an Error "Unexpected end of data."
  // and a negative length a RangeError, leaving the vector as it was.
  void readExternal(std::istream& input);

 private:
  void checkIndex(std::int32_t index) const;
  void setDigits(std::string_view text, unsigned bitsPerDigit);
  std::string digits(unsigned bitsPerDigit) const;

  std::int32_t numBits_ = 0;
  std::uint32_t highBitsMask_ = 0xFFFFFFFFu;
  std::vector<std::uint32_t> words_;
};

}  // namespace abacor
