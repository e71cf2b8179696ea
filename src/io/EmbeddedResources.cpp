/*
 * Answers path lookups from one table of embedded files, handing out views of the bytes without
 * copying them.
 */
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

std::vector<std::string> EmbeddedResources::names() {
  std::vector<std::string> out;
  // std::map iterates in key order, which makes the result sorted.
  for (const auto& [name, bytes] : embedded::table()) out.push_back(name);
  return out;
}

}  // namespace abacor
