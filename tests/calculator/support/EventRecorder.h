#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "utils/EventDispatcher.h"

namespace abacor {

// Records the names of the notifications a dispatcher announces, in delivery order, with a
// prefix per dispatcher so that the model's and the view model's "resultChange" differ.
class EventRecorder {
 public:
  std::vector<std::string> names;

  void listen(EventDispatcher& dispatcher, std::initializer_list<const char*> types,
              const std::string& prefix = "") {
    for (const char* type : types)
      dispatcher.addEventListener(type, [this, prefix](const Event& e) { names.push_back(prefix + e.type); });
  }
  std::vector<std::string> take() {
    auto out = std::move(names);
    names.clear();
    return out;
  }
};

using Names = std::vector<std::string>;

}  // namespace abacor
