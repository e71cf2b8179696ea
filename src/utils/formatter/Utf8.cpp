/*
 * Decodes, measures and writes UTF-8, with decodeUtf8 as the one judge of whether a sequence is
 * well formed. The measuring functions build on it and step over a bad byte as one character, so
 * counting ends on any input.
 */
#include "utils/formatter/Utf8.h"

namespace abacor {

bool decodeUtf8(std::string_view text, std::size_t& i, std::uint32_t& codePoint) {
  const std::size_t n = text.size();
  if (i >= n) return false;
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length;
  std::uint32_t cp;
  if (lead < 0x80) {
    codePoint = lead;
    ++i;
    return true;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return false;
  }
  // Since i < n here, the subtraction cannot wrap.
  if (n - i < length) return false;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (next & 0x3F);
  }
  static constexpr std::uint32_t MIN_BY_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
  // The bit tests alone would accept E0 80 80, which yields 0 where three bytes need at least
  // 0x800, and F4 90 80 80, which yields 0x110000.
  if (cp < MIN_BY_LENGTH[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  // The outputs are written only on success, so a failed call leaves i where it was.
  codePoint = cp;
  i += length;
  return true;
}

std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  if (i >= text.size()) return 0;
  std::size_t j = i;
  std::uint32_t cp;
  return decodeUtf8(text, j, cp) ? j - i : 1;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count)
    i += static_cast<unsigned char>(text[i]) < 0x80 ? 1 : utf8SequenceLength(text, i);
  return count;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // For U+00FC the upper bits give 0xC0 | 3 = C3 and the lower six give 0x80 | 0x3C = BC.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace abacor
