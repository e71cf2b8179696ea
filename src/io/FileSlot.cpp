#include "io/FileSlot.h"

#include <algorithm>
#include <vector>

#include "debug/Logger.h"
#include "io/SlotFile.h"
#include "io/StorageError.h"

namespace abacor {

namespace {

constexpr const char* DAMAGED_SUFFIX = ".damaged";

// Best effort: what goes wrong while cleaning up is only logged.
void logQuietly(const std::string& text, const char* why) noexcept {
  try {
    Logger::warn("FileStorageService", text, why);
  } catch (...) {  // nothing more can be done about it
  }
}

// The number of a kept copy: 1 for "<file>.damaged", n for "<file>.damaged.n", 0 for any
// other name.
int damagedNumber(const std::string& entry, const std::string& base) {
  if (entry.compare(0, base.size(), base) != 0) return 0;
  if (entry.size() == base.size()) return 1;
  if (entry[base.size()] != '.' || entry.size() > base.size() + 9) return 0;
  int number = 0;
  for (std::size_t i = base.size() + 1; i < entry.size(); ++i) {
    if (entry[i] < '0' || entry[i] > '9') return 0;
    number = number * 10 + (entry[i] - '0');
  }
  return number >= 2 ? number : 0;
}

}  // namespace

FileSlot::FileSlot(std::shared_ptr<IFileSystem> fs, std::string folder, std::string name)
    : fs_(std::move(fs)), folder_(std::move(folder)), name_(std::move(name)) {
  read();
}

FileSlot::~FileSlot() {
  endUpdate();
}

std::size_t FileSlot::size() const {
  return SlotFile::encode(record_).size();
}

std::string FileSlot::temporaryPrefix() const {
  std::string prefix(1, '.');
  prefix.append(name_).append(".slot.");
  return prefix;
}

void FileSlot::read() {
  record_ = nlohmann::json::object();
  readError_.reset();
  stored_ = Stored::USABLE;
  keepAside_ = false;
  try {
    stamp_ = fs_->stamp(file());
    if (auto bytes = fs_->readFile(file(), SlotFile::MAX_FILE_SIZE)) record_ = SlotFile::decode(*bytes);
  } catch (const UnreadableFileError& e) {
    readError_ = e.what();
    stored_ = Stored::UNREADABLE;
    logQuietly("The slot file is left as it is and the defaults apply:", e.what());
  } catch (const std::exception& e) {
    readError_ = e.what();
    stored_ = Stored::DAMAGED;
    record_ = nlohmann::json::object();
  }
}

void FileSlot::lockFolder() {
  if (lock_ >= 0) return;
  fs_->createDirectories(folder_);
  lock_ = fs_->lock(folder_);
}

void FileSlot::beginUpdate() {
  // What keeps the folder from being locked (it cannot be made, another program holds its
  // lock too long) is what the flush then reports; nothing is stored without the folder.
  try {
    lockFolder();
  } catch (const std::exception& e) {
    lockError_ = e.what();
  }
  // Another program (the command line, a second window) may have saved since this record
  // was read: its record is the one to change, not the stale copy in memory.
  if (fs_->stamp(file()) != stamp_) read();
}

void FileSlot::endUpdate() {
  lockError_.reset();
  if (lock_ < 0) return;
  IFileSystem::Handle held = lock_;
  lock_ = -1;
  try {
    fs_->unlock(held);
  } catch (const std::exception& e) {
    logQuietly("Could not release the lock of " + folder_ + ":", e.what());
  }
}

void FileSlot::keepStoredRecordAside() {
  if (stored_ == Stored::USABLE && stamp_) keepAside_ = true;
}

FlushStatus FileSlot::flush(std::int32_t) {
  std::string bytes = SlotFile::encode(record_);
  try {
    if (stored_ == Stored::UNREADABLE) throw StorageError(*readError_ + " The file is left as it is.");
    if (lockError_) throw StorageError(*lockError_);
    lockFolder();
    writeRecord(bytes);
  } catch (const std::exception& e) {
    endUpdate();
    throw StorageError("The slot \"" + name_ + "\" was not saved: " + e.what());
  }
  stamp_ = fs_->stamp(file());
  readError_.reset();
  stored_ = Stored::USABLE;
  keepAside_ = false;
  endUpdate();
  return FlushStatus::FLUSHED;
}

void FileSlot::writeRecord(const std::string& bytes) {
  removeStaleTemporaries();
  std::string temporary;
  IFileSystem::Handle handle = -1;
  try {
    handle = fs_->createTemporary(folder_, temporaryPrefix(), temporary);
    fs_->write(handle, bytes);
    fs_->sync(handle);
    IFileSystem::Handle closing = handle;
    handle = -1;
    fs_->close(closing);
    if (stored_ == Stored::DAMAGED || keepAside_) keepStoredFile();
    fs_->rename(temporary, file());
    temporary.clear();
    fs_->syncDirectory(folder_);
  } catch (...) {
    discard(handle, temporary);
    throw;
  }
}

// Keeps the stored file under a new "<name>.slot.damaged…" name, then drops the oldest
// copies beyond KEEP_DAMAGED.
void FileSlot::keepStoredFile() {
  const std::string base = name_ + ".slot" + DAMAGED_SUFFIX;
  std::vector<int> numbers;
  for (const IFileSystem::Entry& entry : fs_->list(folder_))
    if (int number = damagedNumber(entry.name, base)) numbers.push_back(number);
  std::sort(numbers.begin(), numbers.end());
  int next = numbers.empty() ? 1 : numbers.back() + 1;
  const auto nameOf = [&](int number) {
    std::string path = folder_ + "/" + base;
    if (number > 1) path.append(1, '.').append(std::to_string(number));
    return path;
  };
  while (!fs_->keepAs(file(), nameOf(next))) ++next;
  numbers.push_back(next);
  for (std::size_t i = 0; i + KEEP_DAMAGED < numbers.size(); ++i) fs_->remove(nameOf(numbers[i]));
}

void FileSlot::removeStaleTemporaries() {
  const std::string prefix = temporaryPrefix();
  // mkostemp's names: the prefix and six characters.
  for (const IFileSystem::Entry& entry : fs_->list(folder_)) {
    if (!entry.regular || entry.name.size() != prefix.size() + 6 ||
        entry.name.compare(0, prefix.size(), prefix) != 0)
      continue;
    if (entry.ageSeconds < STALE_TEMPORARY_SECONDS) continue;
    try {
      fs_->remove(folder_ + "/" + entry.name);
    } catch (const std::exception& e) {
      logQuietly("Could not remove the stale temporary file " + entry.name + ":", e.what());
    }
  }
}

void FileSlot::discard(IFileSystem::Handle handle, const std::string& temporary) noexcept {
  try {
    if (handle >= 0) fs_->close(handle);
  } catch (const std::exception& e) {
    logQuietly("Could not close the temporary file " + temporary + " of a failed flush:", e.what());
  }
  try {
    if (!temporary.empty()) fs_->remove(temporary);
  } catch (const std::exception& e) {
    logQuietly("Could not remove the temporary file " + temporary + " of a failed flush:", e.what());
  }
}

}  // namespace abacor
