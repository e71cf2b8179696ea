#include "io/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "io/StorageError.h"

namespace abacor {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
  throw StorageError("Cannot " + what + " " + path + ": " + std::strerror(error) + ".");
}

}  // namespace

std::optional<std::string> PosixFileSystem::readFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    fail("open", path, errno);
  }
  std::string content;
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      fail("read", path, error);
    }
    if (n == 0) break;
    content.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

void PosixFileSystem::createDirectories(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throw StorageError("Cannot create the folder " + path + ": " + error.message() + ".");
}

IFileSystem::Handle PosixFileSystem::createTemporary(const std::string& dir, const std::string& prefix,
                                                     std::string& path) {
  std::string pattern = dir + "/" + prefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);  // mode 0600
  if (fd < 0) fail("create a file in", dir, errno);
  path = name.data();
  return fd;
}

void PosixFileSystem::write(Handle file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(file, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("write", "file", errno);
    done += static_cast<std::size_t>(n);
  }
}

void PosixFileSystem::sync(Handle file) {
  if (::fsync(file) != 0) fail("flush", "file", errno);
}

void PosixFileSystem::close(Handle file) {
  if (::close(file) != 0) fail("close", "file", errno);
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) fail("replace", to, errno);
}

void PosixFileSystem::remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("remove", path, errno);
}

void PosixFileSystem::syncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail("open", dir, errno);
  int result = ::fsync(fd);
  int error = errno;
  ::close(fd);
  if (result != 0) fail("flush", dir, error);
}

}  // namespace abacor
