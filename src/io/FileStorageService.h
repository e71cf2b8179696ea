#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "io/IFileSystem.h"
#include "io/IStorageService.h"

namespace abacor {

// The storage service on disk: one file per slot, "<directory>/<path>/<name>.slot" (path
// optional), in the byte form of SlotFile.
//
// A flush never leaves a broken slot: the record is written to a new temporary file in the
// same folder, forced to the disk, and renamed over the old file in one step, then the
// folder is forced to the disk. A crash or a full disk at any moment leaves the old or the
// new record. A failed flush removes its temporary file and raises a StorageError.
//
// A slot file that cannot be read or decoded is reported by the slot's readError(); the
// file stays untouched until the slot is next flushed, which first keeps a damaged file
// aside as "<name>.slot.damaged" (then ".damaged.2", …) and never writes over a file that
// could not be opened or is no regular file (see FileSlot). Folders it creates are private
// to the user (0700) whatever the umask.
//
// The directory defaults to the per-user data folder, $XDG_DATA_HOME/abacor, else
// ~/.local/share/abacor; tests and the command line give their own. Flushes never wait.
//
// Without a directory ("": no home folder was found) nothing is read or stored: every slot
// starts empty with the readError NO_DATA_FOLDER, and every flush raises a StorageError with
// that message. A folder everyone may write to (such as one under /tmp) is never used in its
// place, since another user could plant files or links there first.
class FileStorageService final : public IStorageService {
 public:
  static constexpr const char* NO_DATA_FOLDER =
      "No data folder: neither XDG_DATA_HOME nor HOME is set and the password database names no home "
      "folder.";

  explicit FileStorageService(std::string directory = defaultDirectory(),
                              std::shared_ptr<IFileSystem> fileSystem = nullptr);

  // $XDG_DATA_HOME/abacor when XDG_DATA_HOME is an absolute path, else ~/.local/share/abacor
  // with the home folder of HOME or, when HOME is unset or empty, of the password database;
  // "" when neither names one.
  static std::string defaultDirectory();
  // The same for given values (null: unset), the password database's home folder last.
  static std::string dataDirectoryFor(const char* xdgDataHome, const char* home, const char* passwordHome);

  const std::string& directory() const { return directory_; }
  // Slots opened afterwards live there; slots opened before keep their files.
  void setDirectory(std::string directory) { directory_ = std::move(directory); }

  std::shared_ptr<IStorageSlot> open(const std::string& name, const std::optional<std::string>& path,
                                     bool secure) override;

  // The file that holds a slot.
  std::string slotFilePath(const std::string& name, const std::optional<std::string>& path) const;
  // The same below another directory; an invalid name or path raises a StorageError.
  static std::string slotFilePathIn(const std::string& directory, const std::string& name,
                                    const std::optional<std::string>& path);

 private:
  std::string directory_;
  std::shared_ptr<IFileSystem> fileSystem_;
  std::map<std::string, std::weak_ptr<IStorageSlot>> open_;
};

}  // namespace abacor
