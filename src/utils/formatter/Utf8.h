#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace abacor {

// Small UTF-8 helpers for the formatter: field widths count characters, not bytes, and a
// fill may be any one character.

// Bytes of the character starting at `i` (1 for a stray or truncated byte, 0 at the end).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i);

// Characters in `text`; every byte that starts no valid sequence counts as one.
std::size_t utf8Length(std::string_view text);

// Appends the code point; surrogates and values beyond U+10FFFF append U+FFFD.
void appendUtf8(std::string& out, std::uint32_t codePoint);

// Decodes one well-formed character at `i` (no overlongs, no surrogates); false otherwise.
bool decodeUtf8(std::string_view text, std::size_t& i, std::uint32_t& codePoint);

}  // namespace abacor
