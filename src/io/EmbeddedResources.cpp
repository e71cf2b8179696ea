#include "io/EmbeddedResources.h"

#include <map>

namespace abacor::embedded {
const std::map<std::string, std::string_view>& table();
}

namespace abacor {

std::optional<std::string_view> EmbeddedResources::get(const std::string& path) {
  const auto& table = embedded::table();
  auto it = table.find(path);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace abacor
