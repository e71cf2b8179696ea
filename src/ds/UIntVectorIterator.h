#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace abacor {

// An iterator over a list of unsigned 32-bit integers, forward or in reverse. It walks its
// own copy of the list, so the source may change meanwhile; remove() takes the element last
// returned out of that copy.
//   getNext() past the end → RangeError "No more elements."
//   remove() before getNext() or twice → Error "No element to remove."
class UIntVectorIterator {
 public:
  explicit UIntVectorIterator(std::vector<std::uint32_t> items, bool reverse = false);

  bool hasNext() const;
  std::uint32_t getNext();
  void remove();
  // Calls the callback with each remaining element in order; afterwards none remain.
  void forEachRemaining(const std::function<void(std::uint32_t)>& callback);

  const std::vector<std::uint32_t>& items() const { return items_; }

 private:
  std::vector<std::uint32_t> items_;
  bool reverse_;
  std::size_t next_;  // forward: index of the next element; reverse: one past it
  bool canRemove_ = false;
};

}  // namespace abacor
