/*
 * Maps slot names and optional paths to files below one data directory and hands out the slot
 * objects for them. Names and paths are checked before they become part of a file path. Callers
 * that open the same file share one slot while it is in use, and a service with no directory gives
 * slots that live only in memory.
 */
#include "io/FileStorageService.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "io/FileSlot.h"
#include "io/PosixFileSystem.h"
#include "io/SlotFile.h"
#include "io/StorageError.h"

namespace abacor {

namespace {

// Names and path pieces are plain file names: no separators, no "." or "..", no hidden files.
bool isPlainName(const std::string& piece) {
  if (piece.empty() || piece.front() == '.') return false;
  for (char c : piece) {
    // Explicit ranges do not depend on the locale, as isalnum would; non-ASCII letters are
    // refused.
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// Gives "" or a folder with a leading and no trailing slash, ready to append: "a//b/" becomes
// "/a/b", and "/a/../b" throws.
std::string checkedFolder(const std::optional<std::string>& path) {
  if (!path || path->empty() || *path == "/") return "";
  std::string folder;
  std::size_t start = path->front() == '/' ? 1 : 0;
  // The bound includes size(), where substr still gives an empty piece, so a trailing slash adds
  // nothing.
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

// The slot of a service without a data folder: never read, never written.
class UnavailableSlot final : public IStorageSlot {
 public:
  // The record can be edited as usual; the missing folder shows in readError() and when flush()
  // throws.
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
  // The password entry is asked for only when neither variable is usable; its text is copied into
  // the result straight away.
  if ((xdg == nullptr || xdg[0] != '/') && (home == nullptr || home[0] == '\0'))
    entry = ::getpwuid(::getuid());
  return dataDirectoryFor(xdg, home, entry != nullptr ? entry->pw_dir : nullptr);
}

std::string FileStorageService::dataDirectoryFor(const char* xdgDataHome, const char* home,
                                                 const char* passwordHome) {
  // A relative XDG_DATA_HOME is ignored: "data" with home "/home/u" gives
  // "/home/u/.local/share/abacor".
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
  // Runs before the directory check, so an invalid name throws even without a data folder.
  std::string file = slotFilePath(name, path);
  if (directory_.empty()) return std::make_shared<UnavailableSlot>();
  // The table does not keep slots alive: once the last holder lets go, lock() gives null and a new
  // FileSlot reads the file again.
  if (auto slot = open_[file].lock()) return slot;
  auto slot = std::make_shared<FileSlot>(fileSystem_, directory_ + checkedFolder(path), name);
  open_[file] = slot;
  return slot;
}

}  // namespace abacor
