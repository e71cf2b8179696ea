#pragma once

#include <string>
#include <vector>

#include "io/CorvaneEventType.h"
#include "io/IDataLoader.h"

namespace abacor {

// Records the data notifications of a loader, storage or controller as "name" or
// "name: payload", the payload written as text: a JSON text as it is, other JSON values as
// JSON (byte arrays as their bytes), an error by its message, a text as it is.
class DataEvents {
 public:
  std::vector<std::string> names;

  explicit DataEvents(EventDispatcher& source) {
    for (const char* type : {CorvaneEventType::INIT, CorvaneEventType::LOAD, CorvaneEventType::LOAD_ERROR,
                             CorvaneEventType::SAVE, CorvaneEventType::SAVE_ERROR, CorvaneEventType::WIPE,
                             CorvaneEventType::WIPE_ERROR, CorvaneEventType::PARSE_ERROR})
      source.addEventListener(type, [this](const Event& e) { names.push_back(describe(e)); });
  }
  std::vector<std::string> take() {
    auto out = std::move(names);
    names.clear();
    return out;
  }

  static std::string describe(const Event& e) {
    if (!e.payload.has_value()) return e.type;
    if (const auto* j = std::any_cast<nlohmann::json>(&e.payload)) {
      if (j->is_null()) return e.type + ": null";
      return e.type + ": " + (j->is_string() ? j->get<std::string>() : j->dump());
    }
    if (const auto* error = std::any_cast<DataErrorPtr>(&e.payload))
      return e.type + ": " + (*error ? (*error)->what() : "no error");
    if (const auto* text = std::any_cast<std::string>(&e.payload)) return e.type + ": " + *text;
    return e.type + ": ?";
  }
};

using Lines = std::vector<std::string>;

}  // namespace abacor
