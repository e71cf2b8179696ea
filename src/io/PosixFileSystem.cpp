/*
 * Carries out the steps of loading and saving slot files through POSIX calls. A failed step is
 * raised as an error with the system's reason, though stamp answers with no value instead. Files
 * and locks are plain descriptors: whoever gets one from createTemporary or lock gives it back
 * through close or unlock. The only state is the lock's time limit, so the order of a save (write,
 * sync, close, rename, syncDirectory) is up to the caller.
 */
#include "io/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include "io/StorageError.h"

namespace abacor {

namespace {

// The error number is passed in because a close on the way here may change errno.
[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
  throw StorageError("Cannot " + what + " " + path + ": " + std::strerror(error) + ".");
}

// Closes the descriptor on every path out of a read.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() { ::close(fd); }
};

}  // namespace

std::optional<std::string> PosixFileSystem::readFile(const std::string& path, std::size_t maxSize) {
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer forever.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // Only a missing file counts as no value; a refused permission, for one, must not look like an
    // empty slot.
    if (errno == ENOENT) return std::nullopt;
    throw UnreadableFileError("Cannot open " + path + ": " + std::strerror(errno) + ".");
  }
  FileDescriptor file{fd};
  struct stat info = {};
  // Examines the open descriptor, not the path, so the file checked is the file read even when a
  // rename comes in between.
  if (::fstat(fd, &info) != 0) fail("examine", path, errno);
  if (!S_ISREG(info.st_mode))
    throw UnreadableFileError("Cannot read " + path + ": it is not a regular file.");
  std::string content;
  char chunk[65536];
  // Reads up to one byte past the limit to tell a full file from a longer one. With maxSize 10, a
  // file of 10 bytes reaches its end and is returned; one of 11 makes the content 11 long, which
  // ends the loop and throws.
  while (content.size() <= maxSize) {
    std::size_t wanted = std::min(sizeof chunk, maxSize + 1 - content.size());
    ssize_t n = ::read(fd, chunk, wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("read", path, errno);
    if (n == 0) return content;
    content.append(chunk, static_cast<std::size_t>(n));
  }
  throw StorageError("The slot file is too large.");
}

std::optional<IFileSystem::Stamp> PosixFileSystem::stamp(const std::string& path) {
  struct stat info = {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  // The time is in whole nanoseconds: 2 s and 5 ns give 2000000005.
  return Stamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
               static_cast<std::int64_t>(info.st_size),
               static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Each folder made here is private whatever the umask: mkdir's mode is masked, chmod's is not.
void PosixFileSystem::createDirectories(const std::string& path) {
  std::size_t at = 0;
  while (at != std::string::npos) {
    // Starting at at + 1 skips a leading slash: "/a/b" gives "/a", then "/a/b", where no slash is
    // left and the loop ends. An empty path makes nothing and fails at the stat below.
    at = path.find('/', at + 1);
    std::string prefix = path.substr(0, at);
    if (prefix.empty()) continue;
    if (::mkdir(prefix.c_str(), 0700) == 0) {
      if (::chmod(prefix.c_str(), 0700) != 0) fail("protect the folder", prefix, errno);
      continue;
    }
    // A folder that exists already is passed over and keeps its mode.
    if (errno != EEXIST)
      throw StorageError("Cannot create the folder " + prefix + ": " + std::strerror(errno) + ".");
  }
  // EEXIST also comes when a plain file has the name, so the result is checked; a link to a folder
  // is accepted.
  struct stat info = {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    throw StorageError("Cannot create the folder " + path + ": " + std::strerror(ENOTDIR) + ".");
}

IFileSystem::Handle PosixFileSystem::createTemporary(const std::string& dir, const std::string& prefix,
                                                     std::string& path) {
  std::string pattern = dir + "/" + prefix + "XXXXXX";
  // mkostemp puts the unique letters over the six X in place, so it needs a writable buffer with a
  // closing zero.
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
    // A write may take only part of the bytes: after 4 of 10, the next call starts at byte 4 with
    // 6 left.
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
  // Some file systems report a failed write only here, so the result is checked, unlike for
  // descriptors opened just to read.
  if (::close(file) != 0) fail("close", "file", errno);
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
  // Works only within one file system, which is why the temporary file has to lie beside its
  // target.
  if (::rename(from.c_str(), to.c_str()) != 0) fail("replace", to, errno);
}

bool PosixFileSystem::keepAs(const std::string& from, const std::string& to) {
  // link refuses an existing name by itself, so no other program can slip in between a check and
  // the step.
  if (::link(from.c_str(), to.c_str()) == 0) return true;
  if (errno == EEXIST) return false;
    // A file system without hard links: the file moves instead, still never over another.
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
#else
  // Without renameat2 (WebAssembly's C library, whose in-memory files belong to this process
  // alone, so nothing can come between the look and the move).
  struct stat existing {};
  // lstat does not follow links, so even a link that leads nowhere counts as taken.
  if (::lstat(to.c_str(), &existing) == 0) return false;
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
#endif
  fail("keep a copy of", from, errno);
}

void PosixFileSystem::remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("remove", path, errno);
}

void PosixFileSystem::syncDirectory(const std::string& dir) {
  // A rename changes the folder, not the file, so syncing the file alone would not make the new
  // name last.
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail("open", dir, errno);
  int result = ::fsync(fd);
  int error = errno;
  ::close(fd);
  if (result != 0) fail("flush", dir, error);
}

std::vector<IFileSystem::Entry> PosixFileSystem::list(const std::string& dir) {
  std::vector<Entry> entries;
  DIR* folder = ::opendir(dir.c_str());
  if (folder == nullptr) {
    if (errno == ENOENT) return entries;
    fail("list", dir, errno);
  }
  timespec now = {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  while (dirent* entry = ::readdir(folder)) {
    struct stat info = {};
    // An entry removed since readdir is skipped. Links are not followed, so a link is listed as
    // not regular, as are "." and "..".
    if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // The nanosecond part may be negative: from 98.7 s to 100.2 s it is 2 - 0.5 = 1.5. A file time
    // ahead of the clock gives a negative age.
    double age = static_cast<double>(now.tv_sec - info.st_mtim.tv_sec) +
                 static_cast<double>(now.tv_nsec - info.st_mtim.tv_nsec) / 1e9;
    entries.push_back({entry->d_name, S_ISREG(info.st_mode), age});
  }
  ::closedir(folder);
  return entries;
}

IFileSystem::Handle PosixFileSystem::lock(const std::string& dir) {
  // The lock belongs to this opening of the folder, so a second lock in the same process waits as
  // well. O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor and holding
  // the lock on.
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail("open", dir, errno);
  // A waiting flock cannot be given a time limit, so the lock is tried until the patience
  // runs out.
  const auto deadline = std::chrono::steady_clock::now() + lockPatience_;
  constexpr std::chrono::milliseconds RETRY{5};
  // The first try comes before the deadline is looked at, so a free lock is taken even with a
  // patience of 0.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    if (error == EINTR) continue;
    if (error == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(RETRY);
      continue;
    }
    ::close(fd);
    // Only running out of time gets this message; other errors give the system's reason.
    if (error == EWOULDBLOCK)
      throw StorageError("Cannot lock " + dir + ": another program has held its lock for " +
                         std::to_string(lockPatience_.count()) + " ms.");
    fail("lock", dir, error);
  }
  return fd;
}

// The system closes the descriptors of a program that ends, so a crash leaves no lock behind.
void PosixFileSystem::unlock(Handle lock) {
  // Closing the descriptor releases the lock.
  ::close(lock);
}

}  // namespace abacor
