#include "utils/EventDispatcher.h"

#include <algorithm>

namespace abacor {

ListenerId EventDispatcher::addEventListener(const std::string& type, EventListener listener) {
  ListenerId id = nextId_++;
  entries_.push_back(Entry{id, type, std::make_shared<EventListener>(std::move(listener))});
  return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  for (auto& entry : entries_) {
    if (entry.id == id && !entry.removed) {
      entry.removed = true;
      needsCompaction_ = true;
    }
  }
  if (deliveryDepth_ == 0) compact();
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& entry : entries_) entry.removed = true;
  needsCompaction_ = true;
  if (deliveryDepth_ == 0) compact();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.removed && e.type == type; });
}

void EventDispatcher::dispatchEvent(const std::string& type, const std::any& payload) {
  // Entries are only ever appended or marked removed while a delivery runs, so walking by
  // index up to the count at the start visits exactly the listeners registered before it.
  const std::size_t count = entries_.size();
  ++deliveryDepth_;
  Event event{type, *this, payload};
  try {
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].removed || entries_[i].type != type) continue;
      std::shared_ptr<EventListener> keep = entries_[i].listener;
      (*keep)(event);
    }
  } catch (...) {
    --deliveryDepth_;
    if (deliveryDepth_ == 0) compact();
    throw;
  }
  --deliveryDepth_;
  if (deliveryDepth_ == 0) compact();
}

void EventDispatcher::compact() {
  if (!needsCompaction_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  needsCompaction_ = false;
}

}  // namespace abacor
