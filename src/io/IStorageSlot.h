#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "utils/EventDispatcher.h"

namespace abacor {

// What a flush did: written now, or put off until the service may write (its outcome then
// arrives later as a "flushStatus" notification of the slot).
enum class FlushStatus { FLUSHED, PENDING };

// One named slot of the persistent storage service: a key–value record (a JSON object whose
// values may also be byte arrays) kept in memory and written out by `flush`.
class IStorageSlot : public EventDispatcher {
 public:
  // Announced when a pending flush has finished; the payload is a bool, true when the
  // record was written.
  static constexpr const char* FLUSH_STATUS = "flushStatus";

  // The record. Changes stay in memory until the next flush.
  virtual nlohmann::json& data() = 0;
  // Why the stored record could not be read when the slot was opened (the record then
  // starts empty and the stored file is left as it is), or no value.
  virtual std::optional<std::string> readError() const = 0;
  // Writes the record; raises a StorageError when it could not be written, leaving the
  // stored record as it was.
  virtual FlushStatus flush(std::int32_t minDiskSpace) = 0;
  // The size of the stored record in bytes.
  virtual std::size_t size() const = 0;

  // Starts a read-modify-write: waits until no other writer of the storage works on the
  // slot and takes up what another program stored meanwhile. The next flush, or
  // endUpdate, ends it.
  virtual void beginUpdate() {}
  virtual void endUpdate() {}
  // The stored record was read but could not be used (a newer format, a payload that does
  // not decode): the next flush keeps a copy of it before writing over it.
  virtual void keepStoredRecordAside() {}
};

}  // namespace abacor
