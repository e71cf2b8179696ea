#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace abacor {

class CalculatorSession;

// The view data of the web interface as JSON (web/README.md): the key table, a session's
// display snapshot with the cells and key states, and the small helpers a view calls.
class WebJson {
 public:
  // {actions: [...], funLayout, mainLayout, rowStyleNames}
  static nlohmann::ordered_json keyTable();
  // The command line's snapshot object, plus maxCaret, caretShown, cells, keys,
  // trigSizeStyle and receivesKeys.
  static nlohmann::ordered_json snapshot(CalculatorSession& session);
  // {digits, exponent}
  static nlohmann::ordered_json splitResult(std::string_view formatted);
  // Resource names, in order.
  static nlohmann::json resourceNames();
};

}  // namespace abacor
