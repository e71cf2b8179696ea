#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace abacor {

// Hashes any text form alike, so a map keyed by std::string is searched by string_view
// without building a key.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// A text-keyed map searchable by string_view.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace abacor
