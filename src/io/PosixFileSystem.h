#pragma once

#include <chrono>

#include "io/IFileSystem.h"

namespace abacor {

// The real file system, through the POSIX calls.
class PosixFileSystem final : public IFileSystem {
 public:
  // Another program holds a folder's lock for the milliseconds of a save. One that holds it
  // far longer (stopped in the middle of a save, or hung) must not hang this one: after this
  // long, `lock` gives up and the save fails as any other failed save does.
  static constexpr std::chrono::milliseconds LOCK_PATIENCE{2000};

  explicit PosixFileSystem(std::chrono::milliseconds lockPatience = LOCK_PATIENCE)
      : lockPatience_(lockPatience) {}

  std::optional<std::string> readFile(const std::string& path, std::size_t maxSize) override;
  std::optional<Stamp> stamp(const std::string& path) override;
  void createDirectories(const std::string& path) override;
  Handle createTemporary(const std::string& dir, const std::string& prefix, std::string& path) override;
  void write(Handle file, const std::string& bytes) override;
  void sync(Handle file) override;
  void close(Handle file) override;
  void rename(const std::string& from, const std::string& to) override;
  bool keepAs(const std::string& from, const std::string& to) override;
  void remove(const std::string& path) override;
  void syncDirectory(const std::string& dir) override;
  std::vector<Entry> list(const std::string& dir) override;
  Handle lock(const std::string& dir) override;
  void unlock(Handle lock) override;

 private:
  std::chrono::milliseconds lockPatience_;
};

}  // namespace abacor
