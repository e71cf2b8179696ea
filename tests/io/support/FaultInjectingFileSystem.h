#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "io/PosixFileSystem.h"
#include "io/StorageError.h"

namespace abacor {

// The real file system with one step made to go wrong. Steps that change the disk are
// counted from 0 in the order they are asked for (the log names them):
//   crashAt(n): step n is never done and no later step is either, as if the process had
//               been killed just before it (nothing gets cleaned up);
//   failAt(n):  step n fails once with an error (a write first writes half its bytes, as
//               a full disk does); the caller may go on.
//   failFrom(n): step n and every later step fail so.
class FaultInjectingFileSystem final : public IFileSystem {
 public:
  struct Crash : std::runtime_error {
    Crash() : std::runtime_error("killed") {}
  };

  std::vector<std::string> log;

  void crashAt(int step) { crashAt_ = step; }
  void failAt(int step) { failAt_ = step; }
  void failFrom(int step) { failFrom_ = step; }
  int steps() const { return step_; }

  std::optional<std::string> readFile(const std::string& path, std::size_t maxSize) override {
    if (dead_) throw Crash();
    return real_.readFile(path, maxSize);
  }
  std::optional<Stamp> stamp(const std::string& path) override { return real_.stamp(path); }
  void createDirectories(const std::string& path) override {
    if (begin("createDirectories")) real_.createDirectories(path);
  }
  Handle createTemporary(const std::string& dir, const std::string& prefix, std::string& path) override {
    begin("createTemporary");
    return real_.createTemporary(dir, prefix, path);
  }
  void write(Handle file, const std::string& bytes) override {
    if (!begin("write")) {
      real_.write(file, bytes.substr(0, bytes.size() / 2));
      throw StorageError("No space left on device.");
    }
    real_.write(file, bytes);
  }
  void sync(Handle file) override {
    if (begin("sync")) real_.sync(file);
  }
  void close(Handle file) override {
    if (begin("close")) real_.close(file);
  }
  void rename(const std::string& from, const std::string& to) override {
    if (begin("rename")) real_.rename(from, to);
  }
  bool keepAs(const std::string& from, const std::string& to) override {
    begin("keepAs");
    return real_.keepAs(from, to);
  }
  void remove(const std::string& path) override {
    if (begin("remove")) real_.remove(path);
  }
  void syncDirectory(const std::string& dir) override {
    if (begin("syncDirectory")) real_.syncDirectory(dir);
  }
  // Reading a folder and taking its lock change nothing on the disk: they are not steps.
  std::vector<Entry> list(const std::string& dir) override {
    if (dead_) throw Crash();
    return real_.list(dir);
  }
  Handle lock(const std::string& dir) override {
    if (dead_) throw Crash();
    return real_.lock(dir);
  }
  void unlock(Handle lock) override { real_.unlock(lock); }

 private:
  PosixFileSystem real_;
  int step_ = 0;
  int crashAt_ = -1;
  int failAt_ = -1;
  int failFrom_ = -1;
  bool dead_ = false;

  // True when the step is to be done; false when it is to fail (failAt, for write only:
  // the other steps throw here).
  bool begin(const char* name) {
    if (dead_ || step_ == crashAt_) {
      dead_ = true;
      throw Crash();
    }
    log.push_back(name);
    const int step = step_++;
    if (step == failAt_ || (failFrom_ >= 0 && step >= failFrom_)) {
      if (std::string(name) == "write") return false;
      throw StorageError(std::string(name) + " failed.");
    }
    return true;
  }
};

}  // namespace abacor
