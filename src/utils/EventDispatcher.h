#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  ListenerId addEventListener(const std::string& type, EventListener listener);
  // Removes the listener with that id; an unknown id is ignored.
  void removeEventListener(ListenerId id);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;

  void dispatchEvent(const std::string& type, const std::any& payload = {});

 private:
  struct Entry {
    ListenerId id;
    std::string type;
    std::shared_ptr<EventListener> listener;
    bool removed = false;
  };
  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
  int deliveryDepth_ = 0;
  bool needsCompaction_ = false;

  void compact();
};

}  // namespace abacor
