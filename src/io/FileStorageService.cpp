#include "io/FileStorageService.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "debug/Logger.h"
#include "io/PosixFileSystem.h"
#include "io/SlotFile.h"
#include "io/StorageError.h"

namespace abacor {

namespace {

// Names and path pieces are plain file names: no separators, no "." or "..", no hidden files.
bool isPlainName(const std::string& piece) {
  if (piece.empty() || piece.front() == '.') return false;
  for (char c : piece) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string checkedFolder(const std::optional<std::string>& path) {
  if (!path || path->empty() || *path == "/") return "";
  std::string folder;
  std::size_t start = path->front() == '/' ? 1 : 0;
  while (start <= path->size()) {
    std::size_t end = path->find('/', start);
    if (end == std::string::npos) end = path->size();
    std::string piece = path->substr(start, end - start);
    if (!piece.empty()) {
      if (!isPlainName(piece)) throw StorageError("Invalid slot path: " + *path + ".");
      folder += "/" + piece;
    }
    start = end + 1;
  }
  return folder;
}

class FileSlot final : public IStorageSlot {
 public:
  FileSlot(std::shared_ptr<IFileSystem> fs, std::string folder, std::string name)
      : fs_(std::move(fs)), folder_(std::move(folder)), name_(std::move(name)) {
    try {
      if (auto bytes = fs_->readFile(file())) {
        record_ = SlotFile::decode(*bytes);
      }
    } catch (const std::exception& e) {
      readError_ = e.what();
      record_ = nlohmann::json::object();
    }
  }

  nlohmann::json& data() override { return record_; }
  std::optional<std::string> readError() const override { return readError_; }
  std::size_t size() const override { return SlotFile::encode(record_).size(); }

  FlushStatus flush(std::int32_t) override {
    std::string bytes = SlotFile::encode(record_);
    std::string temporary;
    IFileSystem::Handle handle = -1;
    try {
      fs_->createDirectories(folder_);
      handle = fs_->createTemporary(folder_, "." + name_ + ".slot.", temporary);
      fs_->write(handle, bytes);
      fs_->sync(handle);
      IFileSystem::Handle closing = handle;
      handle = -1;
      fs_->close(closing);
      if (readError_) fs_->rename(file(), file() + ".damaged");
      fs_->rename(temporary, file());
      temporary.clear();
      fs_->syncDirectory(folder_);
    } catch (const std::exception& e) {
      discard(handle, temporary);
      throw StorageError("The slot \"" + name_ + "\" was not saved: " + e.what());
    }
    readError_.reset();
    return FlushStatus::FLUSHED;
  }

 private:
  std::shared_ptr<IFileSystem> fs_;
  std::string folder_;
  std::string name_;
  nlohmann::json record_ = nlohmann::json::object();
  std::optional<std::string> readError_;

  std::string file() const { return folder_ + "/" + name_ + ".slot"; }

  // Best effort: the flush has failed already, and its error is the one to report; what
  // goes wrong here is only logged.
  void discard(IFileSystem::Handle handle, const std::string& temporary) noexcept {
    try {
      if (handle >= 0) fs_->close(handle);
    } catch (const std::exception& e) {
      logDiscardFailure("close", temporary, e.what());
    }
    try {
      if (!temporary.empty()) fs_->remove(temporary);
    } catch (const std::exception& e) {
      logDiscardFailure("remove", temporary, e.what());
    }
  }

  static void logDiscardFailure(const char* step, const std::string& temporary, const char* why) noexcept {
    try {
      Logger::warn("FileStorageService", std::string("Could not ") + step + " the temporary file", temporary,
                   "of a failed flush:", why);
    } catch (...) {  // nothing more can be done about it
    }
  }
};

// The slot of a service without a data folder: never read, never written.
class UnavailableSlot final : public IStorageSlot {
 public:
  nlohmann::json& data() override { return record_; }
  std::optional<std::string> readError() const override { return FileStorageService::NO_DATA_FOLDER; }
  std::size_t size() const override { return SlotFile::encode(record_).size(); }
  FlushStatus flush(std::int32_t) override { throw StorageError(FileStorageService::NO_DATA_FOLDER); }

 private:
  nlohmann::json record_ = nlohmann::json::object();
};

}  // namespace

FileStorageService::FileStorageService(std::string directory, std::shared_ptr<IFileSystem> fileSystem)
    : directory_(std::move(directory)),
      fileSystem_(fileSystem ? std::move(fileSystem) : std::make_shared<PosixFileSystem>()) {}

std::string FileStorageService::defaultDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const passwd* entry = nullptr;
  if ((xdg == nullptr || xdg[0] != '/') && (home == nullptr || home[0] == '\0'))
    entry = ::getpwuid(::getuid());
  return dataDirectoryFor(xdg, home, entry != nullptr ? entry->pw_dir : nullptr);
}

std::string FileStorageService::dataDirectoryFor(const char* xdgDataHome, const char* home,
                                                 const char* passwordHome) {
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/abacor";
  if (home == nullptr || home[0] == '\0') home = passwordHome;
  if (home == nullptr || home[0] == '\0') return "";
  return std::string(home) + "/.local/share/abacor";
}

std::string FileStorageService::slotFilePath(const std::string& name,
                                             const std::optional<std::string>& path) const {
  return slotFilePathIn(directory_, name, path);
}

std::string FileStorageService::slotFilePathIn(const std::string& directory, const std::string& name,
                                               const std::optional<std::string>& path) {
  if (!isPlainName(name)) throw StorageError("Invalid slot name: " + name + ".");
  return directory + checkedFolder(path) + "/" + name + ".slot";
}

std::shared_ptr<IStorageSlot> FileStorageService::open(const std::string& name,
                                                       const std::optional<std::string>& path, bool) {
  std::string file = slotFilePath(name, path);
  if (directory_.empty()) return std::make_shared<UnavailableSlot>();
  if (auto slot = open_[file].lock()) return slot;
  auto slot = std::make_shared<FileSlot>(fileSystem_, directory_ + checkedFolder(path), name);
  open_[file] = slot;
  return slot;
}

}  // namespace abacor
