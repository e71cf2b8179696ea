/*
 * Turns theme JSON into the tables ThemeBase looks values up in. parseObject checks the text
 * first; its result is then merged over a base style, converted to numeric colours or scaled into
 * texture metadata. The functions keep no state and build their results in local values, so a
 * thrown Error leaves the caller with what it had.
 */
#include "themes/ThemeJson.h"

#include <charconv>
#include <set>

#include "utils/Errors.h"

namespace abacor::themes {

using nlohmann::json;

json ThemeJson::parseObject(std::string_view text, std::string_view what) {
  // With exceptions switched off, a syntax error comes back as a discarded value, which becomes
  // the theme's own Error below.
  json value = json::parse(text, nullptr, false);
  if (value.is_discarded()) throw Error("Invalid theme file (" + std::string(what) + "): not JSON");
  if (!value.is_object()) throw Error("Invalid theme file (" + std::string(what) + "): not an object");
  return value;
}

json ThemeJson::merge(const json& base, const json& overlay) {
  if (!base.is_object() || !overlay.is_object()) return overlay;
  json result = base;
  for (const auto& [key, value] : overlay.items()) {
    auto it = result.find(key);
    // Only two objects are merged; arrays, numbers and null from the overlay replace the base
    // value whole.
    if (it != result.end() && it->is_object() && value.is_object())
      *it = merge(*it, value);
    else
      result[key] = value;
  }
  return result;
}

std::optional<std::uint32_t> ThemeJson::parseColorNumber(std::string_view text) {
  int base = 10;
  // A bare "0x" is too short for this branch; read as decimal, it stops at the "x" and is
  // rejected.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
  // The whole text must be consumed, so "12px" gives none, as do "-1" and "4294967296", which does
  // not fit 32 bits.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

namespace {

json convertMember(const std::string& key, const json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    auto number = ThemeJson::parseColorNumber(text);
    if (!number) throw Error("Invalid color value (" + key + "): \"" + text + "\"");
    return *number;
  }
  // Numbers, booleans, null and arrays pass through unchanged.
  if (!value.is_object()) return value;
  json result = json::object();
  // The path grows with depth, so an Error names a nested colour as "button.up", for example.
  for (const auto& [member, inner] : value.items()) result[member] = convertMember(key + "." + member, inner);
  return result;
}

TextureMetadata readMetadata(const json& object, double scale) {
  TextureMetadata metadata;
  auto grid = object.find("scale9Grid");
  if (grid != object.end()) {
    if (!grid->is_array() || grid->size() != 4)
      throw Error("Invalid scale9Grid: expected [x, y, width, height]");
    std::array<double, 4> rect{};
    for (std::size_t i = 0; i < 4; ++i) {
      if (!(*grid)[i].is_number()) throw Error("Invalid scale9Grid: expected [x, y, width, height]");
      // At scale 0.5, [10, 10, 20, 20] becomes [5, 5, 10, 10].
      rect[i] = (*grid)[i].get<double>() * scale;
    }
    metadata.scale9Grid = rect;
  }
  for (auto [name, field] :
       {std::pair{"pivotX", &TextureMetadata::pivotX}, {"pivotY", &TextureMetadata::pivotY}}) {
    auto it = object.find(name);
    if (it == object.end()) continue;
    if (!it->is_number()) throw Error(std::string("Invalid ") + name + ": expected a number");
    metadata.*field = it->get<double>() * scale;
  }
  return metadata;
}

}  // namespace

json ThemeJson::convertColorScheme(const json& scheme) {
  json result = json::object();
  for (const auto& [key, value] : scheme.items()) result[key] = convertMember(key, value);
  return result;
}

TextureMetadataTable ThemeJson::parseTextureMetadata(const json& object, double scale) {
  TextureMetadataTable table;
  for (const auto& [name, value] : object.items())
    if (value.is_object()) table[name] = readMetadata(value, scale);
  // Aliases are followed in the source object, not in the table, so the order of the members does
  // not matter.
  for (const auto& [name, value] : object.items()) {
    if (value.is_object()) continue;
    if (!value.is_string())
      throw Error("Invalid texture metadata (" + name + "): expected an object or a name");
    // Starting with the member's own name catches an alias of itself at the first step.
    std::set<std::string> seen{name};
    const json* target = &value;
    while (target->is_string()) {
      const auto& next = target->get_ref<const std::string&>();
      auto it = object.find(next);
      if (it == object.end())
        throw Error("Invalid texture metadata (" + name + "): unknown alias \"" + next + "\"");
      // Each step must reach a new name, which also guarantees that the loop ends.
      if (!seen.insert(next).second) throw Error("Invalid texture metadata (" + name + "): alias cycle");
      target = &*it;
    }
    // A chain may end at a number or an array, which holds no metadata.
    if (!target->is_object())
      throw Error("Invalid texture metadata (" + name + "): expected an object or a name");
    table[name] = readMetadata(*target, scale);
  }
  return table;
}

}  // namespace abacor::themes
