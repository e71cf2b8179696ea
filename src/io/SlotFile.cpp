/*
 * Turns a slot record into a framed byte string and back. Encoding writes the magic, the payload's
 * length and checksum, then the CBOR payload; decoding checks these in the same order and parses
 * only a payload that passed them. Each rejection goes through refuse(), so callers meet a
 * StorageError.
 */
#include "io/SlotFile.h"

#include <lzma.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "io/StorageError.h"
#include "utils/BoundedJson.h"

namespace abacor {

namespace {

constexpr std::string_view MAGIC = "ABACSLT1";
constexpr std::size_t HEADER_SIZE = MAGIC.size() + 8;

void putUint32(std::string& out, std::uint32_t value) {
  // Lowest byte first: 300 (0x12C) becomes 2C 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t getUint32(const std::string& in, std::size_t at) {
  std::uint32_t value = 0;
  // Without the unsigned char cast, a byte of 0x80 or more could be sign-extended and spoil the
  // higher bits.
  for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

std::uint32_t crc32(std::string_view bytes) {
  return lzma_crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 0);
}

[[noreturn]] void refuse(const char* reason) {
  throw StorageError(std::string("The slot file ") + reason + ".");
}

}  // namespace

std::string SlotFile::encode(const nlohmann::json& record) {
  std::vector<std::uint8_t> payload = nlohmann::json::to_cbor(record);
  std::string_view view(reinterpret_cast<const char*>(payload.data()), payload.size());
  std::string out(MAGIC);
  putUint32(out, static_cast<std::uint32_t>(payload.size()));
  putUint32(out, crc32(view));
  out.append(view);
  return out;
}

nlohmann::json SlotFile::decode(const std::string& bytes) {
  if (bytes.empty()) refuse("is empty");
  // Only the part present is compared, so a file cut to "ABAC" is reported as truncated, not as
  // foreign.
  std::size_t magicLength = std::min(bytes.size(), MAGIC.size());
  if (std::string_view(bytes).substr(0, magicLength) != MAGIC.substr(0, magicLength))
    refuse("is not a slot file");
  if (bytes.size() < HEADER_SIZE) refuse("is truncated");
  std::size_t length = getUint32(bytes, MAGIC.size());
  // Cannot wrap below zero, because shorter files were refused just above.
  std::size_t available = bytes.size() - HEADER_SIZE;
  if (available < length) refuse("is truncated");
  if (available > length) refuse("has trailing bytes");
  std::string_view payload = std::string_view(bytes).substr(HEADER_SIZE);
  if (crc32(payload) != getUint32(bytes, MAGIC.size() + 4)) refuse("is damaged");
  nlohmann::json record;
  try {
    record = BoundedJson::fromCbor({reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()});
  } catch (const std::exception&) {
    // Parser errors become the same StorageError as a checksum mismatch.
    refuse("is damaged");
  }
  if (!record.is_object()) refuse("is damaged");
  return record;
}

}  // namespace abacor
