#pragma once

namespace abacor {

// Notification names of storages, loaders, their controllers and the theme.
class CorvaneEventType {
 public:
  static constexpr const char* INIT = "init";
  static constexpr const char* VALIDATE = "validate";
  static constexpr const char* LOAD = "load";
  static constexpr const char* LOAD_ERROR = "loadError";
  static constexpr const char* SAVE = "save";
  static constexpr const char* SAVE_ERROR = "saveError";
  static constexpr const char* WIPE = "wipe";
  static constexpr const char* WIPE_ERROR = "wipeError";
  static constexpr const char* PARSE_ERROR = "parseError";
};

}  // namespace abacor
