#pragma once

#include "io/IFileSystem.h"

namespace abacor {

// The real file system, through the POSIX calls.
class PosixFileSystem final : public IFileSystem {
 public:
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
};

}  // namespace abacor
