#include "utils/BinUtil.h"

#include <lzma.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace abacor {

namespace {

// Low presets keep the encoder's memory small; the slots hold a few hundred bytes, so a
// larger dictionary would gain nothing.
constexpr std::uint32_t LZMA_PRESET = 1;
// Enough for every .xz stream made with the standard presets (preset 9 needs 65 MiB).
constexpr std::uint64_t DECODER_MEMORY_LIMIT = 128ull << 20;

void checkAlgorithm(std::string_view algorithm) {
  if (algorithm != BinUtil::COMPRESSION_LZMA)
    throw CompressionError("Unsupported compression algorithm: " + std::string(algorithm) + ".");
}

[[noreturn]] void failDecoding(const char* reason) {
  throw CompressionError(std::string("LZMA decompression failed: ") + reason + ".");
}

const char* decoderFailure(lzma_ret ret) {
  switch (ret) {
    case LZMA_FORMAT_ERROR:
      return "the data is not in the .xz format";
    case LZMA_DATA_ERROR:
      return "the data is damaged";
    case LZMA_BUF_ERROR:
      return "the data is truncated";
    case LZMA_NO_CHECK:
      return "the data carries no integrity check";
    case LZMA_UNSUPPORTED_CHECK:
      return "the data's integrity check is not supported";
    case LZMA_MEMLIMIT_ERROR:
      return "the data needs too much memory";
    case LZMA_OPTIONS_ERROR:
      return "the data uses unsupported options";
    default:
      return "unexpected decoder error";
  }
}

// Frees the coder on every path.
struct Stream {
  lzma_stream s = LZMA_STREAM_INIT;
  ~Stream() { lzma_end(&s); }
};

// The encoder's work memory (a few MiB at the preset) is kept for the next compression on the
// same thread: a fresh allocation pages in and zeroes those megabytes anew every time, which
// cost three times the compression itself for a 50 kB session record. The blocks of one
// encoder are handed out again by size; the encoder zeroes what it needs.
class EncoderMemory {
 public:
  EncoderMemory() {
    allocator_.alloc = &EncoderMemory::alloc;
    allocator_.free = &EncoderMemory::release;
    allocator_.opaque = this;
  }
  ~EncoderMemory() {
    for (Block& b : blocks_) std::free(b.memory);
  }
  EncoderMemory(const EncoderMemory&) = delete;
  EncoderMemory& operator=(const EncoderMemory&) = delete;

  const lzma_allocator* allocator() const { return &allocator_; }

 private:
  struct Block {
    void* memory;
    std::size_t size;
    bool inUse;
  };
  lzma_allocator allocator_{};
  std::vector<Block> blocks_;

  static void* alloc(void* opaque, std::size_t count, std::size_t size) {
    auto& self = *static_cast<EncoderMemory*>(opaque);
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    const std::size_t bytes = count * size;
    for (Block& b : self.blocks_) {
      if (!b.inUse && b.size == bytes) {
        b.inUse = true;
        return b.memory;
      }
    }
    void* memory = std::malloc(bytes == 0 ? 1 : bytes);
    if (memory == nullptr) return nullptr;
    self.blocks_.push_back({memory, bytes, true});
    return memory;
  }
  static void release(void* opaque, void* memory) {
    for (Block& b : static_cast<EncoderMemory*>(opaque)->blocks_)
      if (b.memory == memory) b.inUse = false;
  }
};

}  // namespace

void BinUtil::compressByteArray(ByteArray& buffer, std::string_view algorithm) {
  checkAlgorithm(algorithm);
  std::vector<std::uint8_t> out(lzma_stream_buffer_bound(buffer.bytes.size()));
  std::size_t outPos = 0;
  thread_local EncoderMemory memory;
  lzma_ret ret =
      lzma_easy_buffer_encode(LZMA_PRESET, LZMA_CHECK_CRC64, memory.allocator(), buffer.bytes.data(),
                              buffer.bytes.size(), out.data(), &outPos, out.size());
  if (ret == LZMA_MEM_ERROR) throw std::bad_alloc();
  if (ret != LZMA_OK) throw CompressionError("LZMA compression failed.");
  out.resize(outPos);
  buffer.bytes = std::move(out);
  buffer.position = 0;
}

void BinUtil::uncompressByteArray(ByteArray& buffer, std::string_view algorithm, std::size_t maxSize) {
  checkAlgorithm(algorithm);
  Stream stream;
  // Streams without a check, or with one this decoder cannot verify, are refused: their
  // damage would go unnoticed.
  lzma_ret ret =
      lzma_stream_decoder(&stream.s, DECODER_MEMORY_LIMIT, LZMA_TELL_NO_CHECK | LZMA_TELL_UNSUPPORTED_CHECK);
  if (ret == LZMA_MEM_ERROR) throw std::bad_alloc();
  if (ret != LZMA_OK) failDecoding(decoderFailure(ret));

  // One byte more than the limit is room enough to tell that the output goes beyond it.
  const std::size_t room = maxSize + 1;
  std::vector<std::uint8_t> out(std::min(room, std::max<std::size_t>(256, buffer.bytes.size() * 4)));
  stream.s.next_in = buffer.bytes.data();
  stream.s.avail_in = buffer.bytes.size();
  for (;;) {
    if (stream.s.total_out == out.size()) {
      if (out.size() == room) failDecoding("the data is too large");
      out.resize(std::min(room, out.size() * 2));
    }
    stream.s.next_out = out.data() + stream.s.total_out;
    stream.s.avail_out = out.size() - stream.s.total_out;
    // All input is present, so the decoder is told the input ends here: a stream cut short
    // then reports LZMA_BUF_ERROR instead of waiting for more.
    ret = lzma_code(&stream.s, LZMA_FINISH);
    if (ret == LZMA_STREAM_END) break;
    if (ret == LZMA_MEM_ERROR) throw std::bad_alloc();
    if (ret != LZMA_OK) failDecoding(decoderFailure(ret));
  }
  if (stream.s.total_out > maxSize) failDecoding("the data is too large");
  if (stream.s.avail_in != 0) failDecoding("the data has trailing bytes after the stream");
  out.resize(stream.s.total_out);
  buffer.bytes = std::move(out);
  buffer.position = 0;
}

}  // namespace abacor
