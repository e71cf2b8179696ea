#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

namespace abacor {

// Readers of JSON text and CBOR bytes that come from outside (slot files, pasted records)
// with a limit on how deep arrays and objects nest.
//
// The values read here are later copied, compared, revived and written by code that
// recurses once per level, and the CBOR reader itself recurses: a 305-byte text of
// 300,000 "[" would overflow the stack there. Every record this system writes nests a few
// levels, so anything deeper than MAX_DEPTH is refused before it is built, the same way as
// text that is not JSON:
//   parse("[[1]]")                      → [[1]]
//   parse(65 × "[" followed by 65 × "]") → Error "The JSON text nests deeper than 64 levels."
class BoundedJson {
 public:
  static constexpr int MAX_DEPTH = 64;

  // Standard JSON; raises nlohmann's parse_error for text that is not JSON and an Error for
  // one that nests too deep.
  static nlohmann::json parse(std::string_view text);
  // CBOR (strict: the bytes end with the value); raises nlohmann's parse_error for bytes that
  // are not CBOR and an Error for bytes that nest too deep.
  static nlohmann::json fromCbor(std::span<const std::uint8_t> bytes);
};

}  // namespace abacor
