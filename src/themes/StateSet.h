#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace abacor::themes {

// One value per state of a button: "up" is the default, the others apply to their state when
// given. Toggle buttons add the four selected states.
template <class T>
struct StateSet {
  T up{};
  std::optional<T> hover, down, disabled;
  std::optional<T> selectedUp, selectedHover, selectedDown, selectedDisabled;

  bool operator==(const StateSet&) const = default;
};

using StateColors = StateSet<std::uint32_t>;
using StateTextures = StateSet<std::string>;

// The colours of a state set of a colour scheme ({"up": 0x073642, "down": 0x839496, …}, texts
// already read as numbers). A colour of 0 counts as not given, so a "down" of "0x000000"
// leaves the pressed state in the "up" colour. A missing or non-object set gives all zeros.
StateColors readStateColors(const nlohmann::json& set);

// Every state of a plain or toggle button in one texture.
StateTextures sameTexture(const std::string& name);

}  // namespace abacor::themes
