/*
 * Converts text to and from percent escapes in a single pass, where the public functions differ
 * only in the character set they hand to encode or decode. Both directions use decodeUtf8 to check
 * multi-byte characters, and the first bad byte or escape abandons the whole result, so callers
 * never get partly converted text.
 */
#include "utils/formatter/UriCodec.h"

#include <cstdint>

#include "utils/formatter/Utf8.h"

namespace abacor {

namespace {

constexpr std::string_view UNRESERVED_MARKS = "-_.!~*'()";
constexpr std::string_view RESERVED = ";/?:@&=+$,#";

bool isAlphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte of the escape "%XY" at i, or -1.
int escapedByte(std::string_view text, std::size_t i) {
  // The length test comes first, so i may lie past the end, as it can when decode looks for
  // continuation escapes.
  if (i + 2 >= text.size() || text[i] != '%') return -1;
  const int high = hexValue(text[i + 1]);
  const int low = hexValue(text[i + 2]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// Bytes of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
std::size_t sequenceLength(int lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 would exceed U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::optional<std::string> UriCodec::encodeUri(std::string_view text) {
  static const std::string keep = std::string(UNRESERVED_MARKS) + std::string(RESERVED);
  return encode(text, keep);
}

std::optional<std::string> UriCodec::encodeUriComponent(std::string_view text) {
  return encode(text, UNRESERVED_MARKS);
}

std::optional<std::string> UriCodec::decodeUri(std::string_view text) {
  return decode(text, RESERVED);
}

std::optional<std::string> UriCodec::decodeUriComponent(std::string_view text) {
  return decode(text, "");
}

std::optional<std::string> UriCodec::encode(std::string_view text, std::string_view keep) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (isAlphanumeric(c) || keep.find(c) != std::string_view::npos) {
      out += c;
      ++i;
      continue;
    }
    const std::size_t start = i;
    std::uint32_t codePoint;
    // Success moves i past the character, so start to i spans its bytes: "ü" is C3 BC and becomes
    // "%C3%BC".
    if (!decodeUtf8(text, i, codePoint)) return std::nullopt;
    for (std::size_t k = start; k < i; ++k) {
      const auto byte = static_cast<unsigned char>(text[k]);
      out += '%';
      out += HEX[byte >> 4];
      out += HEX[byte & 15];
    }
  }
  return out;
}

std::optional<std::string> UriCodec::decode(std::string_view text, std::string_view keepEscaped) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '%') {
      out += text[i++];
      continue;
    }
    const int lead = escapedByte(text, i);
    const std::size_t length = lead < 0 ? 0 : sequenceLength(lead);
    if (length == 0) return std::nullopt;
    if (length == 1) {
      const char c = static_cast<char>(lead);
      // The escape is copied as written, keeping its letter case: decodeUri leaves "%2f" as "%2f",
      // so an escaped slash stays distinct from a real separator.
      if (keepEscaped.find(c) != std::string_view::npos)
        out.append(text.substr(i, 3));
      else
        out += c;
      i += 3;
      continue;
    }
    std::string bytes(1, static_cast<char>(lead));
    for (std::size_t k = 1; k < length; ++k) {
      // Each escape takes three characters, so for "%C3%BC" at i = 0 the byte BC is read at 3.
      const int next = escapedByte(text, i + 3 * k);
      if (next < 0) return std::nullopt;
      bytes += static_cast<char>(next);
    }
    std::size_t at = 0;
    std::uint32_t codePoint;
    // Catches what the lead byte cannot show, such as "%ED%A0%80", which spells a surrogate.
    if (!decodeUtf8(bytes, at, codePoint) || at != length) return std::nullopt;
    out += bytes;
    i += 3 * length;
  }
  return out;
}

}  // namespace abacor
