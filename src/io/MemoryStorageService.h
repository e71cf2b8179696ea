#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/IStorageService.h"

namespace abacor {

// A storage service in memory, for tests and runs that keep nothing. Its slots can put off
// their flushes the way a platform does while it asks the user for more space:
//
//   service.setDeferFlushes(true);  slot->flush(…) → PENDING, nothing stored yet
//   service.completeDeferredFlushes(true) → the records are stored, each waiting slot
//   announces "flushStatus" with true (false: nothing stored, "flushStatus" with false)
//
// setFailFlushes(true) makes every flush raise a StorageError. A slot's stored record and
// the flushes asked of it are visible through stored() and minDiskSpaceRequests().
class MemoryStorageService final : public IStorageService {
 public:
  std::shared_ptr<IStorageSlot> open(const std::string& name, const std::optional<std::string>& path,
                                     bool secure) override;

  void setDeferFlushes(bool defer) { deferFlushes_ = defer; }
  void setFailFlushes(bool fail) { failFlushes_ = fail; }
  void completeDeferredFlushes(bool success);

  // The record as last flushed, or no value when the slot was never flushed.
  std::optional<nlohmann::json> stored(const std::string& name,
                                       const std::optional<std::string>& path = {}) const;
  // The minDiskSpace of every flush of the slot, in order.
  std::vector<std::int32_t> minDiskSpaceRequests(const std::string& name,
                                                 const std::optional<std::string>& path = {}) const;
  // How often the slot was opened (once per name and path: slots are kept).
  int openCount() const { return openCount_; }

  class Slot;

 private:
  std::map<std::string, std::shared_ptr<Slot>> slots_;
  bool deferFlushes_ = false;
  bool failFlushes_ = false;
  int openCount_ = 0;

  static std::string key(const std::string& name, const std::optional<std::string>& path);
};

}  // namespace abacor
