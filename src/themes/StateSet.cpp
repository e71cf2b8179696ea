/*
 * Reads the per-state colours of a converted colour scheme, and builds texture sets in which only
 * the default state is filled.
 */
#include "themes/StateSet.h"

namespace abacor::themes {

namespace {
std::optional<std::uint32_t> colorOf(const nlohmann::json& set, const char* key) {
  auto it = set.find(key);
  // A colour still held as text counts as not given, so the scheme has to pass through
  // convertColorScheme first.
  if (it == set.end() || !it->is_number_integer()) return std::nullopt;
  const auto value = it->get<std::uint32_t>();
  if (value == 0) return std::nullopt;
  return value;
}
}  // namespace

StateColors readStateColors(const nlohmann::json& set) {
  StateColors colors;
  if (!set.is_object()) return colors;
  // "up" is not optional, so a missing one becomes 0.
  colors.up = colorOf(set, "up").value_or(0);
  colors.hover = colorOf(set, "hover");
  colors.down = colorOf(set, "down");
  colors.disabled = colorOf(set, "disabled");
  colors.selectedUp = colorOf(set, "selectedUp");
  colors.selectedHover = colorOf(set, "selectedHover");
  colors.selectedDown = colorOf(set, "selectedDown");
  colors.selectedDisabled = colorOf(set, "selectedDisabled");
  return colors;
}

StateTextures sameTexture(const std::string& name) {
  return StateTextures{name, {}, {}, {}, {}, {}, {}, {}};
}

}  // namespace abacor::themes
