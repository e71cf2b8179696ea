/*
 * Keeps slot records in memory, with two copies per slot: the working record callers change
 * through data(), and the one a successful flush copies it to. A slot is created at its first open
 * and kept by the service from then on. Slots read the service's defer and fail switches at flush
 * time, so a switch also applies to slots already open.
 */
#include "io/MemoryStorageService.h"

#include "io/StorageError.h"

namespace abacor {

class MemoryStorageService::Slot final : public IStorageSlot {
 public:
  // Holds a plain reference, so the service must outlive a slot that is still flushed.
  explicit Slot(const MemoryStorageService& service) : service_(service) {}

  nlohmann::json& data() override { return record_; }
  std::optional<std::string> readError() const override { return std::nullopt; }
  std::size_t size() const override { return nlohmann::json::to_cbor(record_).size(); }

  FlushStatus flush(std::int32_t minDiskSpace) override {
    // Noted before the switches are looked at, so refused and deferred flushes are counted too.
    requests_.push_back(minDiskSpace);
    if (service_.failFlushes_) throw StorageError("The storage refused the flush.");
    if (service_.deferFlushes_) {
      pending_ = true;
      return FlushStatus::PENDING;
    }
    stored_ = record_;
    return FlushStatus::FLUSHED;
  }

  void complete(bool success) {
    if (!pending_) return;
    pending_ = false;
    // Takes the record as it is now: changes made after the deferred flush are stored as well.
    if (success) stored_ = record_;
    dispatchEvent(FLUSH_STATUS, success);
  }

  nlohmann::json record_ = nlohmann::json::object();
  std::optional<nlohmann::json> stored_;
  std::vector<std::int32_t> requests_;
  bool pending_ = false;

 private:
  const MemoryStorageService& service_;
};

std::string MemoryStorageService::key(const std::string& name, const std::optional<std::string>& path) {
  // The line break keeps the parts apart: path "a" with name "bc" differs from "ab" with "c". No
  // path and an empty path give the same key.
  return path.value_or("") + "\n" + name;
}

std::shared_ptr<IStorageSlot> MemoryStorageService::open(const std::string& name,
                                                         const std::optional<std::string>& path, bool) {
  if (name.empty()) throw StorageError("Invalid slot name: .");
  auto& slot = slots_[key(name, path)];
  if (!slot) {
    slot = std::make_shared<Slot>(*this);
    ++openCount_;
  }
  return slot;
}

void MemoryStorageService::completeDeferredFlushes(bool success) {
  // Copied first: a listener may open further slots.
  auto slots = slots_;
  for (auto& [key, slot] : slots) slot->complete(success);
}

std::optional<nlohmann::json> MemoryStorageService::stored(const std::string& name,
                                                           const std::optional<std::string>& path) const {
  auto it = slots_.find(key(name, path));
  if (it == slots_.end()) return std::nullopt;
  return it->second->stored_;
}

std::vector<std::int32_t> MemoryStorageService::minDiskSpaceRequests(
    const std::string& name, const std::optional<std::string>& path) const {
  auto it = slots_.find(key(name, path));
  if (it == slots_.end()) return {};
  return it->second->requests_;
}

}  // namespace abacor
