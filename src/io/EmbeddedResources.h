#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace abacor {

// The data files of resources/, compiled into the binary by the build.
// get("settings/defaultSettings.json") gives the bytes of resources/settings/defaultSettings.json,
// or no value when there is no such file.
class EmbeddedResources {
 public:
  static std::optional<std::string_view> get(const std::string& path);
  // Every path that get() knows, in sorted order.
  static std::vector<std::string> names();
};

}  // namespace abacor
