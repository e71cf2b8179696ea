#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "utils/EventDispatcher.h"

namespace abacor {

// The listeners a view adds to the models, removed together when the view goes. The models
// must outlive the views that listen to them (the root view deletes its views first).
//
//   subscriptions_.on(viewModel, {"resultChange", "displayStateChange"}, [this] { invalidate(DATA); });
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { clear(); }

  void on(EventDispatcher& source, std::string_view type, std::function<void()> reaction) {
    ids_.emplace_back(&source, source.addEventListener(
                                   type, [reaction = std::move(reaction)](const Event&) { reaction(); }));
  }
  void on(EventDispatcher& source, std::initializer_list<std::string_view> types,
          const std::function<void()>& reaction) {
    for (std::string_view type : types) on(source, type, reaction);
  }
  void clear() {
    for (auto& [source, id] : ids_) source->removeEventListener(id);
    ids_.clear();
  }

 private:
  std::vector<std::pair<EventDispatcher*, ListenerId>> ids_;
};

}  // namespace abacor
