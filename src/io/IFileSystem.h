#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace abacor {

// The few file operations the slot files need, behind an interface so that tests can make
// any single step fail or stop (a full disk, a crash between two steps).
// Every operation raises a StorageError when it fails.
class IFileSystem {
 public:
  using Handle = int;

  // What tells one version of a file from another: a file replaced by a rename, or
  // written in place, gets a new stamp.
  struct Stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const Stamp&) const = default;
  };

  struct Entry {
    std::string name;
    bool regular = false;
    // Seconds since the entry last changed.
    double ageSeconds = 0;
  };

  virtual ~IFileSystem() = default;

  // The whole content of a regular file (a link is followed), or no value when the file
  // does not exist. Opening never waits (a FIFO does not block). What cannot be opened, or
  // is no regular file, raises an UnreadableFileError; a file longer than `maxSize` bytes
  // raises a StorageError "The slot file is too large." after reading at most maxSize + 1.
  virtual std::optional<std::string> readFile(const std::string& path, std::size_t maxSize) = 0;
  // The stamp of the file a path names (a link is followed), or no value when there is none.
  virtual std::optional<Stamp> stamp(const std::string& path) = 0;
  // Creates the folder and its missing parents, each readable only by the user.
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
  // Gives the file `from` a second name `to` (the file stays under `from`); false when
  // `to` exists already, which is never replaced.
  virtual bool keepAs(const std::string& from, const std::string& to) = 0;
  // Removes a file; a missing file is not an error.
  virtual void remove(const std::string& path) = 0;
  // Forces the directory's entries (a rename) to the disk.
  virtual void syncDirectory(const std::string& dir) = 0;
  // The entries of a folder (none when it does not exist).
  virtual std::vector<Entry> list(const std::string& dir) = 0;
  // Waits for the advisory lock of a folder, which every writer of its slots takes, and
  // gives the handle that `unlock` releases. The wait is limited: a lock another program
  // keeps too long throws, as a failed open does.
  virtual Handle lock(const std::string& dir) = 0;
  virtual void unlock(Handle lock) = 0;
};

}  // namespace abacor
