#pragma once

#include <cstddef>
#include <string_view>

#include "utils/ByteArray.h"
#include "utils/Errors.h"

namespace abacor {

// A compression or decompression that could not be done: an unknown algorithm, or bytes
// that are not a complete, undamaged compressed stream.
class CompressionError : public Error {
 public:
  using Error::Error;
};

// Byte-buffer helpers: copying and in-place compression.
//
// The one algorithm is "lzma" (COMPRESSION_LZMA): the bytes are wrapped in the .xz container
// with a CRC-64 check, so that damaged, truncated or foreign bytes are detected on
// decompression and raise a CompressionError instead of giving garbage:
//   compress("{}") → an .xz stream starting FD 37 7A 58 5A 00; uncompress of it → "{}"
//   uncompress of that stream with one byte flipped → CompressionError
//   uncompress of its first 30 bytes → CompressionError "… the data is truncated."
class BinUtil {
 public:
  static constexpr std::string_view COMPRESSION_LZMA = "lzma";
  // The most bytes uncompressByteArray produces by default: the stored records are a few
  // kilobytes, and a crafted stream of 150 KB would otherwise expand to a gigabyte.
  static constexpr std::size_t MAX_UNCOMPRESSED_SIZE = 4 << 20;

  // A new buffer with the same bytes and the same read position.
  static ByteArray cloneByteArray(const ByteArray& buffer) { return buffer; }

  // Compresses or decompresses the buffer in place with the named algorithm; the read
  // position goes to 0. On failure the buffer is left as it was.
  static void compressByteArray(ByteArray& buffer, std::string_view algorithm);
  // Output beyond `maxSize` bytes raises a CompressionError "… the data is too large.".
  static void uncompressByteArray(ByteArray& buffer, std::string_view algorithm,
                                  std::size_t maxSize = MAX_UNCOMPRESSED_SIZE);
};

}  // namespace abacor
