/*
 * Walks its list with a single cursor, next_, that climbs from 0 going forward and falls from the
 * size in reverse, while canRemove_ ties each remove() to the getNext() before it.
 */
#include "ds/UIntVectorIterator.h"

#include "utils/Errors.h"

namespace abacor {

UIntVectorIterator::UIntVectorIterator(std::vector<std::uint32_t> items, bool reverse)
    : items_(std::move(items)), reverse_(reverse), next_(reverse ? items_.size() : 0) {}

bool UIntVectorIterator::hasNext() const {
  return reverse_ ? next_ > 0 : next_ < items_.size();
}

std::uint32_t UIntVectorIterator::getNext() {
  if (!hasNext()) throw RangeError("No more elements.");
  canRemove_ = true;
  return reverse_ ? items_[--next_] : items_[next_++];
}

void UIntVectorIterator::remove() {
  if (!canRemove_) throw Error("No element to remove.");
  canRemove_ = false;
  // The element last returned sits just before next_ going forward, at next_ in reverse.
  const std::size_t index = reverse_ ? next_ : --next_;
  // After 5 is read forward from {5, 6}, next_ drops from 1 to 0, so 6 follows.
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void UIntVectorIterator::forEachRemaining(const std::function<void(std::uint32_t)>& callback) {
  while (hasNext()) callback(getNext());
}

}  // namespace abacor
