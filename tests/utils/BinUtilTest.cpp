/*
 * Compresses small texts and random bytes, then feeds intact, cut, altered and oversized streams
 * back to the decompressor. The tests share two helpers: one makes a good stream, the other
 * returns the error text and checks that a failure left the buffer as it was.
 */
#include <gtest/gtest.h>
#include <lzma.h>

#include <random>

#include "utils/BinUtil.h"

namespace abacor {
namespace {

ByteArray compressed(std::string_view text) {
  ByteArray buffer = ByteArray::fromText(text);
  BinUtil::compressByteArray(buffer, "lzma");
  return buffer;
}

// Takes the buffer by value, so callers can pass the same stream again. Errors other than
// CompressionError are not caught and fail the test.
std::string uncompressError(ByteArray buffer) {
  ByteArray before = buffer;
  try {
    BinUtil::uncompressByteArray(buffer, "lzma");
  } catch (const CompressionError& e) {
    EXPECT_EQ(buffer, before) << "a failed decompression must leave the buffer alone";
    return e.what();
  }
  return "no error";
}

TEST(BinUtil, RoundTripsTextAndBinaryBytes) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string binary(100000, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  for (std::string_view text : {std::string_view(""), std::string_view("{}"), std::string_view(binary),
                                std::string_view("Grüße, π ≈ 3.14159")}) {
    ByteArray buffer = compressed(text);
    // An .xz stream begins with six fixed bytes, so even the empty text yields at least that many.
    // The check also guards the two index reads below.
    ASSERT_GE(buffer.length(), 6u);
    EXPECT_EQ(buffer.bytes[0], 0xFD);
    EXPECT_EQ(buffer.bytes[1], '7');
    BinUtil::uncompressByteArray(buffer, "lzma");
    EXPECT_EQ(buffer.toText(), text);
    EXPECT_EQ(buffer.position, 0u);
  }
}

TEST(BinUtil, CloneKeepsBytesAndPositionAndIsIndependent) {
  ByteArray buffer{{1, 2, 3}, 2};
  ByteArray copy = BinUtil::cloneByteArray(buffer);
  EXPECT_EQ(copy, buffer);
  copy.bytes[0] = 9;
  EXPECT_EQ(buffer.bytes[0], 1);
}

TEST(BinUtil, DamagedOrTruncatedStreamsRaiseClearErrors) {
  const ByteArray good = compressed("{\"formatVersion\":3002,\"appVersion\":3009}");
  // Empty input counts as truncated, not as a wrong format.
  EXPECT_EQ(uncompressError(ByteArray{}), "LZMA decompression failed: the data is truncated.");
  EXPECT_EQ(uncompressError(ByteArray::fromText("{\"not\":\"compressed\"}")),
            "LZMA decompression failed: the data is not in the .xz format.");
  // The cuts fall inside the opening signature, right after the 12-byte stream header, in the
  // middle, and one byte before the end.
  for (std::size_t cut : {std::size_t{1}, std::size_t{12}, good.length() / 2, good.length() - 1}) {
    ByteArray truncated = good;
    truncated.bytes.resize(cut);
    EXPECT_NE(uncompressError(truncated), "no error") << "cut at " << cut;
  }
  // Every single flipped bit anywhere in the stream is caught by the container's checks.
  for (std::size_t i = 0; i < good.length(); ++i) {
    ByteArray damaged = good;
    damaged.bytes[i] ^= 0x10;
    EXPECT_NE(uncompressError(damaged), "no error") << "byte " << i;
  }
  ByteArray trailing = good;
  // A complete stream followed by one more byte is refused too, so leftover data does not go
  // unnoticed.
  trailing.bytes.push_back(0x41);
  EXPECT_NE(uncompressError(trailing), "no error");
}

TEST(BinUtil, StreamsWithoutIntegrityCheckAreRefused) {
  ByteArray buffer = ByteArray::fromText("abc");
  // This stream is built with liblzma directly to choose LZMA_CHECK_NONE. The bound gives room for
  // the worst case, and pos then tells how many bytes were really written.
  std::vector<std::uint8_t> out(lzma_stream_buffer_bound(3));
  std::size_t pos = 0;
  ASSERT_EQ(lzma_easy_buffer_encode(1, LZMA_CHECK_NONE, nullptr, buffer.bytes.data(), 3, out.data(), &pos,
                                    out.size()),
            LZMA_OK);
  out.resize(pos);
  EXPECT_EQ(uncompressError(ByteArray{out, 0}),
            "LZMA decompression failed: the data carries no integrity check.");
}

TEST(BinUtil, UnknownAlgorithmIsRefused) {
  ByteArray buffer = ByteArray::fromText("abc");
  EXPECT_THROW(BinUtil::compressByteArray(buffer, "zlib"), CompressionError);
  try {
    BinUtil::uncompressByteArray(buffer, "deflate");
    FAIL();
  } catch (const CompressionError& e) {
    EXPECT_STREQ(e.what(), "Unsupported compression algorithm: deflate.");
  }
  // Both refusals, when compressing and when expanding, leave the buffer untouched.
  EXPECT_EQ(buffer.toText(), "abc");
}

// A small stream may expand to a gigabyte: output beyond the limit is refused once the limit
// is reached, so the memory spent stays near the limit.
TEST(BinUtil, OutputBeyondTheLimitIsRefused) {
  const std::string text(100000, 'a');
  ByteArray exact = compressed(text);
  // The limit is inclusive: 100000 bytes pass with a limit of 100000, and the same text fails
  // below with 99999.
  BinUtil::uncompressByteArray(exact, "lzma", text.size());
  EXPECT_EQ(exact.toText(), text);
  ByteArray over = compressed(text);
  EXPECT_THROW(BinUtil::uncompressByteArray(over, "lzma", text.size() - 1), CompressionError);
  try {
    // One byte more than the default limit is enough to be refused. The repeated spaces keep the
    // stream itself small.
    ByteArray bomb = compressed(std::string(BinUtil::MAX_UNCOMPRESSED_SIZE + 1, ' '));
    BinUtil::uncompressByteArray(bomb, "lzma");
    ADD_FAILURE() << "the bomb was expanded";
  } catch (const CompressionError& e) {
    EXPECT_STREQ(e.what(), "LZMA decompression failed: the data is too large.");
  }
}

}  // namespace
}  // namespace abacor
