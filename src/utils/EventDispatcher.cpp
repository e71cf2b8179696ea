#include "utils/EventDispatcher.h"

#include <algorithm>

namespace abacor {

// Length and a few characters: enough to tell a dispatcher's names apart in most cases,
// and far cheaper than hashing every byte; equal keys are confirmed by comparing the names.
std::uint64_t EventDispatcher::keyOf(std::string_view type) {
  const std::uint64_t n = type.size();
  if (n == 0) return 0;
  // 64 bits on every target: where size_t has 32, a shift by 32 or 40 would be undefined.
  auto at = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(type[i])); };
  return n | at(0) << 16 | at(n / 2) << 24 | at(n / 3) << 32 | at(n > 7 ? n - 7 : 0) << 40;
}

EventDispatcher::Channel* EventDispatcher::find(std::string_view type) const {
  if (keys_.empty()) return nullptr;
  const std::uint64_t key = keyOf(type);
  for (std::size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key && channels_[i]->type == type) return channels_[i].get();
  return nullptr;
}

ListenerId EventDispatcher::addEventListener(std::string_view type, EventListener listener) {
  ListenerId id = nextId_++;
  Channel* channel = find(type);
  if (channel == nullptr) {
    auto added = std::make_unique<Channel>(Channel{keyOf(type), std::string(type), {}});
    keys_.reserve(channels_.size() + 1);
    channels_.push_back(std::move(added));
    keys_.push_back(channels_.back()->key);
    channel = channels_.back().get();
  }
  channel->entries.push_back(Entry{id, std::make_unique<EventListener>(std::move(listener))});
  return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  for (auto& channel : channels_) {
    for (auto& entry : channel->entries) {
      if (entry.id == id && !entry.removed) {
        entry.removed = true;
        needsCompaction_ = true;
      }
    }
  }
  if (deliveryDepth_ == 0) compact();
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& channel : channels_)
    for (auto& entry : channel->entries) entry.removed = true;
  needsCompaction_ = true;
  if (deliveryDepth_ == 0) compact();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  const Channel* channel = find(type);
  if (channel == nullptr) return false;
  return std::any_of(channel->entries.begin(), channel->entries.end(),
                     [](const Entry& e) { return !e.removed; });
}

void EventDispatcher::dispatchEvent(std::string_view type, const std::any& payload) {
  Channel* channel = find(type);
  if (channel == nullptr) return;
  // Channels stay put when names are added, and entries are only appended or marked removed
  // while a delivery runs; so walking by index up to the count at the start visits exactly
  // the listeners registered before it.
  std::vector<Entry>& entries = channel->entries;
  const std::size_t count = entries.size();
  Event event{channel->type, *this, payload};
  ++deliveryDepth_;
  try {
    for (std::size_t i = 0; i < count; ++i) {
      if (entries[i].removed) continue;
      EventListener* listener = entries[i].listener.get();
      (*listener)(event);
    }
  } catch (...) {
    if (--deliveryDepth_ == 0 && needsCompaction_) compact();
    throw;
  }
  if (--deliveryDepth_ == 0 && needsCompaction_) compact();
}

void EventDispatcher::compact() {
  if (!needsCompaction_) return;
  // Emptied names keep their (empty) channels: a channel is never freed while the
  // dispatcher lives, so no delivery can lose the list it walks.
  for (auto& channel : channels_) std::erase_if(channel->entries, [](const Entry& e) { return e.removed; });
  needsCompaction_ = false;
}

}  // namespace abacor
