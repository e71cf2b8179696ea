#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace abacor {

// Percent-encoding of URIs over UTF-8 text, with the usual sets of characters kept:
//   encodeUri("a b/ü?x=1#f")          → "a%20b/%C3%BC?x=1#f"     (reserved characters kept)
//   encodeUriComponent("a b/ü?x=1")   → "a%20b%2F%C3%BC%3Fx%3D1"
//   decodeUri("%3F%20")               → "%3F "                   (reserved escapes kept)
//   decodeUriComponent("%3F%20")      → "? "
// Text that is not valid UTF-8, a "%" without two hexadecimal digits, or escapes that do not
// decode to UTF-8 give no result.
class UriCodec {
 public:
  static std::optional<std::string> encodeUri(std::string_view text);
  static std::optional<std::string> encodeUriComponent(std::string_view text);
  static std::optional<std::string> decodeUri(std::string_view text);
  static std::optional<std::string> decodeUriComponent(std::string_view text);

 private:
  static std::optional<std::string> encode(std::string_view text, std::string_view keep);
  static std::optional<std::string> decode(std::string_view text, std::string_view keepEscaped);
};

}  // namespace abacor
