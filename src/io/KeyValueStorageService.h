#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "io/IKeyValueStore.h"
#include "io/IStorageService.h"

namespace abacor {

// The storage service over a key–value store (a browser's localStorage): one item per slot,
// key "abacor/<path>/<name>.slot" (path optional), whose text is the base64 form of the
// slot file's bytes (SlotFile), so a record reads the same as the desktop's file.
//
//   slot "state" → item "abacor/state.slot" = "QUJBQ1NMVDE…" (base64 of "ABACSLT1"…)
//
// An item that cannot be decoded is reported by the slot's readError() and left untouched
// until the slot is next flushed, which first keeps it as "<key>.damaged" (a record that was
// read but could not be used, keepStoredRecordAside, too); an older copy moves on to
// "<key>.damaged.2", … rather than being written over, and the newest KEEP_DAMAGED stay. A
// flush writes the item in one step (the store replaces a text whole); a store that refuses
// raises a StorageError and the stored record stays as it was. beginUpdate reads the item
// again when another page of the site changed it since.
class KeyValueStorageService final : public IStorageService {
 public:
  static constexpr const char* KEY_PREFIX = "abacor/";
  static constexpr const char* DAMAGED_SUFFIX = ".damaged";
  static constexpr int KEEP_DAMAGED = 5;

  explicit KeyValueStorageService(std::shared_ptr<IKeyValueStore> store);

  std::shared_ptr<IStorageSlot> open(const std::string& name, const std::optional<std::string>& path,
                                     bool secure) override;

  static std::string keyOf(const std::string& name, const std::optional<std::string>& path);

  // RFC 4648 base64 with padding; decoding refuses any other character with a StorageError.
  static std::string toBase64(const std::string& bytes);
  static std::string fromBase64(const std::string& text);

 private:
  std::shared_ptr<IKeyValueStore> store_;
  std::map<std::string, std::weak_ptr<IStorageSlot>> open_;
};

}  // namespace abacor
