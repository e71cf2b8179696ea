#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "io/FileStorageService.h"
#include "io/SlotFile.h"
#include "io/support/TempDir.h"
#include "utils/BinUtil.h"

namespace abacor {

// Slot files as the app writes them, for tests that prepare or inspect a data folder.
struct SlotFiles {
  // The record of a slot holding the text, LZMA-compressed, as the settings and state keep it.
  static nlohmann::json compressedTextRecord(std::string_view text) {
    ByteArray bytes = ByteArray::fromText(text);
    BinUtil::compressByteArray(bytes, "lzma");
    return {
        {"data", nlohmann::json::binary(bytes.bytes)}, {"__dataType", "String"}, {"__compression", "lzma"}};
  }
  static std::string fileBytes(const nlohmann::json& record) { return SlotFile::encode(record); }

  // The text stored in a slot file, or "(unreadable)".
  static std::string storedText(const std::string& file) {
    try {
      nlohmann::json record = SlotFile::decode(TempDir::read(file));
      ByteArray bytes{record.at("data").get_binary(), 0};
      BinUtil::uncompressByteArray(bytes, record.at("__compression").get<std::string>());
      return bytes.toText();
    } catch (const std::exception&) {
      return "(unreadable)";
    }
  }
};

}  // namespace abacor
