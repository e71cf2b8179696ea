#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace abacor {

class EventDispatcher;

// One delivered notification: its name, the object that sent it and an optional payload.
struct Event {
  const std::string& type;
  EventDispatcher& target;
  const std::any& payload;
};

using EventListener = std::function<void(const Event&)>;
using ListenerId = std::uint64_t;

// Named notifications, delivered synchronously to the listeners of that name in the order
// they were added. A listener may dispatch again (nested delivery), and may add or remove
// listeners, itself included, while a notification is being delivered: a listener removed
// during delivery is not called afterwards; one added during delivery is first called by
// the next dispatch.
//
// Dispatching is on the path of every key press (a key announces several property changes),
// so it allocates nothing: names are looked up as views, and a name nobody listens to costs
// one hash lookup.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  ListenerId addEventListener(std::string_view type, EventListener listener);
  // Removes the listener with that id; an unknown id is ignored.
  void removeEventListener(ListenerId id);
  void removeAllEventListeners();
  bool hasEventListener(std::string_view type) const;

  void dispatchEvent(std::string_view type, const std::any& payload = {});

 private:
  struct Entry {
    ListenerId id;
    // Boxed so that a listener stays in place while it runs, even when a listener it calls
    // adds more listeners of the same name and the list grows.
    std::unique_ptr<EventListener> listener;
    bool removed = false;
  };
  // The listeners of one name. Removed entries are only marked while a delivery runs and
  // are erased when the outermost delivery ends, so indices stay valid during delivery.
  struct Channel {
    std::uint64_t key;
    std::string type;
    std::vector<Entry> entries;
  };
  // A dispatcher has a dozen names or so, so a scan over a cheap key beats a hash table; the
  // channels are boxed so that adding a name during delivery moves none of them. The keys
  // are also kept side by side (keys_[i] is channels_[i]'s), so the scan reads one array
  // instead of visiting every channel.
  std::vector<std::unique_ptr<Channel>> channels_;
  std::vector<std::uint64_t> keys_;
  ListenerId nextId_ = 1;
  int deliveryDepth_ = 0;
  bool needsCompaction_ = false;

  static std::uint64_t keyOf(std::string_view type);
  Channel* find(std::string_view type) const;
  void compact();
};

}  // namespace abacor
