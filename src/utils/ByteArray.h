#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace abacor {

// A byte buffer with a read position, the form in which raw and compressed data travel
// between the storage and the compression helpers (BinUtil).
struct ByteArray {
  std::vector<std::uint8_t> bytes;
  std::size_t position = 0;

  static ByteArray fromText(std::string_view text) {
    return ByteArray{std::vector<std::uint8_t>(text.begin(), text.end()), 0};
  }
  // The whole buffer as text (UTF-8 bytes are taken as they are).
  std::string toText() const { return std::string(bytes.begin(), bytes.end()); }
  std::size_t length() const { return bytes.size(); }

  bool operator==(const ByteArray&) const = default;
};

}  // namespace abacor
