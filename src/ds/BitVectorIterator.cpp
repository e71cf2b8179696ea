/*
 * Walks the bits with a cached copy of one word and a one-bit mask moving along it; at the word's
 * edge the mask wraps and the neighbouring word is fetched. The number of bits to visit is fixed
 * at construction, and a change to the cached word goes unseen.
 */
#include "ds/BitVectorIterator.h"

#include "ds/BitVector.h"
#include "utils/Errors.h"

namespace abacor {

BitVectorIterator::BitVectorIterator(const BitVector& data, int direction)
    : data_(&data), direction_(direction) {
  if (direction != FORWARD && direction != REVERSE)
    throw RangeError("The direction argument must be either FORWARD or REVERSE");
  numBitsLeft_ = data.length();
  if (numBitsLeft_ == 0) return;  // an empty vector has no word to read
  if (direction == FORWARD) {
    wordIndex_ = 0;
    bitMask_ = FIRST_BIT_MASK;
  } else {
    // Starts at the highest bit inside the length: for 40 bits that is bit 39, so word 1 and mask
    // 1 << 7.
    const std::int32_t last = data.length() - 1;
    wordIndex_ = last / 32;
    bitMask_ = 1u << (last % 32);
  }
  word_ = wordAt(wordIndex_);
}

// The word as it is now; 0 beyond the end, should the vector have shrunk meanwhile.
std::uint32_t BitVectorIterator::wordAt(std::int32_t index) const {
  const auto& words = data_->words();
  return index >= 0 && static_cast<std::size_t>(index) < words.size() ? words[static_cast<std::size_t>(index)]
                                                                      : 0;
}

int BitVectorIterator::getNext() {
  if (numBitsLeft_ <= 0) throw RangeError("No more elements.");
  const int bit = (word_ & bitMask_) != 0 ? 1 : 0;
  // Moves on only while bits are left, so no word past the last bit is fetched.
  if (--numBitsLeft_ > 0) {
    if (direction_ == FORWARD) {
      if (bitMask_ == LAST_BIT_MASK) {
        bitMask_ = FIRST_BIT_MASK;
        word_ = wordAt(++wordIndex_);
      } else {
        bitMask_ <<= 1;
      }
    } else if (bitMask_ == FIRST_BIT_MASK) {
      bitMask_ = LAST_BIT_MASK;
      word_ = wordAt(--wordIndex_);
    } else {
      bitMask_ >>= 1;
    }
  }
  return bit;
}

void BitVectorIterator::forEachRemaining(const std::function<void(int)>& callback) {
  // A copy of the whole iterator, so word, mask and count are restored together.
  const BitVectorIterator saved = *this;
  while (hasNext()) callback(getNext());
  *this = saved;
}

void BitVectorIterator::remove() {
  throw Error("Operation not supported.");
}

}  // namespace abacor
