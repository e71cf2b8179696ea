#pragma once

#include <cstdint>
#include <functional>

namespace abacor {

class BitVector;

// Walks the bits of a BitVector (not owned; it must outlive the iterator), forward from
// bit 0 or in reverse from the highest bit, returning each as 0 or 1.
//   getNext() with no bits left → RangeError "No more elements."
//   remove()                    → Error "Operation not supported."
class BitVectorIterator {
 public:
  static constexpr int FORWARD = 1;
  static constexpr int REVERSE = -1;
  static constexpr std::uint32_t LAST_BIT_MASK = 2147483648u;  // bit 31
  static constexpr std::uint32_t FIRST_BIT_MASK = 1;

  // A direction other than FORWARD or REVERSE raises RangeError
  // "The direction argument must be either FORWARD or REVERSE".
  explicit BitVectorIterator(const BitVector& data, int direction = FORWARD);

  bool hasNext() const { return numBitsLeft_ > 0; }
  int getNext();
  // Calls the callback with each remaining bit in order, then restores the position, so the
  // bits stay unconsumed.
  void forEachRemaining(const std::function<void(int)>& callback);
  void remove();

  int direction() const { return direction_; }
  std::int32_t numBitsLeft() const { return numBitsLeft_; }

 private:
  std::uint32_t wordAt(std::int32_t index) const;

  const BitVector* data_;
  int direction_;
  std::int32_t numBitsLeft_ = 0;
  std::uint32_t word_ = 0;
  std::int32_t wordIndex_ = 0;
  std::uint32_t bitMask_ = FIRST_BIT_MASK;
};

}  // namespace abacor
