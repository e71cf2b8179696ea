#pragma once

#include <optional>
#include <string>

namespace abacor {

// The few file operations the slot files need, behind an interface so that tests can make
// any single step fail or stop (a full disk, a crash between two steps).
// Every operation raises a StorageError when it fails.
class IFileSystem {
 public:
  using Handle = int;

  virtual ~IFileSystem() = default;

  // The whole content of a file, or no value when the file does not exist.
  virtual std::optional<std::string> readFile(const std::string& path) = 0;
  virtual void createDirectories(const std::string& path) = 0;
  // Creates a new file with a unique name starting with `prefix` in `dir`, readable only
  // by the user; `path` receives its name.
  virtual Handle createTemporary(const std::string& dir, const std::string& prefix, std::string& path) = 0;
  virtual void write(Handle file, const std::string& bytes) = 0;
  // Forces the file's content to the disk.
  virtual void sync(Handle file) = 0;
  virtual void close(Handle file) = 0;
  // Replaces `to` by `from` in one step.
  virtual void rename(const std::string& from, const std::string& to) = 0;
  // Removes a file; a missing file is not an error.
  virtual void remove(const std::string& path) = 0;
  // Forces the directory's entries (a rename) to the disk.
  virtual void syncDirectory(const std::string& dir) = 0;
};

}  // namespace abacor
