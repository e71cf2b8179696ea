#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "io/IFileSystem.h"
#include "io/IStorageSlot.h"

namespace abacor {

// One slot of the FileStorageService: the record of "<folder>/<name>.slot".
//
// What the stored file may be, and what a flush then does:
// - missing or a readable record: replaced by the new record (temporary file, sync, rename);
// - damaged (not a slot file, a broken checksum, more than SlotFile::MAX_FILE_SIZE bytes),
//   or a readable record whose content the program could not use (keepStoredRecordAside):
//   kept under the first free name of "<name>.slot.damaged", "<name>.slot.damaged.2", …,
//   never over an older copy; of these copies the newest KEEP_DAMAGED stay;
// - unreadable (no permission, a folder, a FIFO, a device): left as it is; every flush
//   fails, so nothing is ever written over it.
// Every read-modify-write holds the folder's advisory lock, and the stored record is read
// again when another program replaced it since it was read (beginUpdate). Temporary files
// of this slot older than STALE_TEMPORARY_SECONDS (left by a killed writer) are removed at
// the next flush.
class FileSlot final : public IStorageSlot {
 public:
  static constexpr int KEEP_DAMAGED = 5;
  static constexpr double STALE_TEMPORARY_SECONDS = 300;

  FileSlot(std::shared_ptr<IFileSystem> fs, std::string folder, std::string name);
  ~FileSlot() override;

  nlohmann::json& data() override { return record_; }
  std::optional<std::string> readError() const override { return readError_; }
  std::size_t size() const override;
  FlushStatus flush(std::int32_t minDiskSpace) override;
  void beginUpdate() override;
  void endUpdate() override;
  void keepStoredRecordAside() override;

 private:
  enum class Stored { USABLE, DAMAGED, UNREADABLE };

  std::shared_ptr<IFileSystem> fs_;
  std::string folder_;
  std::string name_;
  nlohmann::json record_ = nlohmann::json::object();
  std::optional<std::string> readError_;
  Stored stored_ = Stored::USABLE;
  bool keepAside_ = false;
  std::optional<IFileSystem::Stamp> stamp_;
  IFileSystem::Handle lock_ = -1;
  // Why beginUpdate could not lock the folder: the flush of that update reports it instead
  // of waiting for the lock a second time.
  std::optional<std::string> lockError_;

  std::string file() const { return folder_ + "/" + name_ + ".slot"; }
  std::string temporaryPrefix() const;
  void read();
  void lockFolder();
  void writeRecord(const std::string& bytes);
  void keepStoredFile();
  void removeStaleTemporaries();
  void discard(IFileSystem::Handle handle, const std::string& temporary) noexcept;
};

}  // namespace abacor
