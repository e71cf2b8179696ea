#pragma once

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace abacor::themes {

// Nine-slice grid and pivot point of one texture, in screen pixels (already scaled).
struct TextureMetadata {
  // x, y, width, height of the inner rectangle.
  std::optional<std::array<double, 4>> scale9Grid;
  std::optional<double> pivotX;
  std::optional<double> pivotY;

  bool operator==(const TextureMetadata&) const = default;
};

using TextureMetadataTable = std::map<std::string, TextureMetadata>;

// The readers of a theme's JSON files. Each raises an Error with a message naming the fault
// when the text is no JSON or not of the expected shape; nothing is half-read.
class ThemeJson {
 public:
  // A JSON object text; "Invalid theme file (what): reason" otherwise.
  static nlohmann::json parseObject(std::string_view text, std::string_view what);

  // A deep copy of base with overlay laid over it: members that are objects on both sides are
  // merged the same way, any other member of overlay replaces base's.
  //   merge({"a": 1, "b": {"x": 1, "y": 2}}, {"b": {"y": 3}}) → {"a": 1, "b": {"x": 1, "y": 3}}
  static nlohmann::json merge(const nlohmann::json& base, const nlohmann::json& overlay);

  // A colour scheme with every text, at any depth, read as an integer literal ("0x" for
  // hexadecimal): "0x002b36" → 11062, "0x000000" → 0, "12" → 12; numbers such as alphas stay.
  // A text that is no integer literal is an Error "Invalid color value (key): \"text\"".
  static nlohmann::json convertColorScheme(const nlohmann::json& scheme);

  // Texture metadata: a member whose value is an object gives its "scale9Grid" ([x, y, width,
  // height]) and "pivotX" / "pivotY" multiplied by scale; a member whose value is a text is an
  // alias of the member it names, followed through further aliases. An alias of an unknown
  // name or a cycle of aliases is an Error.
  static TextureMetadataTable parseTextureMetadata(const nlohmann::json& object, double scale);

  // An unsigned integer literal, decimal or "0x" hexadecimal; none when text is not one.
  static std::optional<std::uint32_t> parseColorNumber(std::string_view text);
};

}  // namespace abacor::themes
