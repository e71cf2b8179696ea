#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace abacor {

// The byte form of one slot record on disk:
//   bytes 0–7   "ABACSLT1"
//   bytes 8–11  length n of the payload, little-endian
//   bytes 12–15 CRC-32 of the payload, little-endian
//   then n bytes of payload: the record (a JSON object, byte arrays included) as CBOR.
// A file that is empty, cut short, longer than its length, damaged or foreign is refused
// with a StorageError, so a broken file is never mistaken for a record; so is a payload that
// nests deeper than BoundedJson::MAX_DEPTH.
class SlotFile {
 public:
  // The largest slot file read: records are a few kilobytes, so anything near this is not
  // one of ours, and reading it would only cost memory.
  static constexpr std::size_t MAX_FILE_SIZE = 1 << 20;

  static std::string encode(const nlohmann::json& record);
  static nlohmann::json decode(const std::string& bytes);
};

}  // namespace abacor
