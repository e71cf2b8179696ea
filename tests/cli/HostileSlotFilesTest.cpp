// abacor-cli on a data folder whose "settings" slot file was crafted to hurt: nested deeper
// than any stack, a decompression bomb, a link to an endless device, a FIFO that would block
// an ordinary open, a folder, a file nobody may read, a newer format, a second damaged file.
// Each run ends by itself with the default settings, in little memory, and the file is still
// there byte for byte; a save keeps a damaged file aside and never writes over a file that
// could not be opened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <lzma.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/support/CliRunner.h"
#include "io/support/SlotFiles.h"
#include "io/support/TempDir.h"

namespace abacor {
namespace {

namespace fs = std::filesystem;

constexpr long MAX_RSS_KB = 100 * 1024;

// Whether peak memory can be compared with MAX_RSS_KB. A child's peak includes the copy of
// this process it was forked from, and under AddressSanitizer that copy alone (shadow memory,
// freed blocks in quarantine) is a few hundred megabytes; the plain build checks memory.
constexpr bool measuresMemory() {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return false;
#else
  return true;
#endif
#else
  return true;
#endif
}

void expectLittleMemory(long maxRssKb, const char* step) {
  if (measuresMemory()) {
    EXPECT_LT(maxRssKb, MAX_RSS_KB) << step;
  }
}
// A run that has not ended by then hangs: it is stopped, and the case fails.
constexpr unsigned HANG_SECONDS = 60;
// The exit status of a child that may not run the program (another user, a private folder).
constexpr int NOT_RUNNABLE = 123;

struct MeasuredRun {
  int status = -1;  // the exit status, or -1 when a signal ended the run
  std::string out;
  std::string err;
  long maxRssKb = 0;
};

// Runs abacor-cli as its own child, so that its peak memory is its own; `asUser` (root
// only) runs it as that user.
MeasuredRun runMeasured(const TempDir& dir, const std::string& data, const std::vector<std::string>& args,
                        const passwd* asUser = nullptr) {
  const std::string outFile = dir.file("run-out.txt"), errFile = dir.file("run-err.txt");
  std::vector<std::string> argv{cliPath(), "--data-dir", data};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    ::alarm(HANG_SECONDS);
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0 || err < 0) ::_exit(120);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (asUser != nullptr && (::setgid(asUser->pw_gid) != 0 || ::setuid(asUser->pw_uid) != 0)) ::_exit(121);
    if (::access(pointers[0], X_OK) != 0) ::_exit(NOT_RUNNABLE);
    ::execv(pointers[0], pointers.data());
    ::_exit(122);
  }
  MeasuredRun run;
  int status = 0;
  rusage usage = {};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.maxRssKb = usage.ru_maxrss;
  run.out = TempDir::read(outFile);
  run.err = TempDir::read(errFile);
  return run;
}

std::string uint32Bytes(std::uint32_t value) {
  std::string out(4, '\0');
  for (int k = 0; k < 4; ++k) out[k] = static_cast<char>(value >> (8 * k));
  return out;
}

// A slot file around any payload, with a valid header and checksum.
std::string slotFileAround(const std::string& payload) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(payload.data());
  return "ABACSLT1" + uint32Bytes(static_cast<std::uint32_t>(payload.size())) +
         uint32Bytes(lzma_crc32(bytes, payload.size(), 0)) + payload;
}

std::string settingsFile(const std::string& text) {
  return SlotFiles::fileBytes(SlotFiles::compressedTextRecord(text));
}

std::string deepJson() {
  return std::string(300000, '[') + std::string(300000, ']');
}

// {"data": [[[…null…]]]} in CBOR, 200,000 arrays deep.
std::string deepCbor() {
  std::string payload =
      "\xA1\x64"
      "data";
  payload.append(200000, '\x81');
  payload.push_back('\xF6');
  return slotFileAround(payload);
}

// A valid record whose compressed text expands to 64 MB.
std::string decompressionBomb() {
  const std::string text(64 << 20, ' ');
  std::vector<std::uint8_t> out(lzma_stream_buffer_bound(text.size()));
  std::size_t size = 0;
  lzma_easy_buffer_encode(0, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const std::uint8_t*>(text.data()),
                          text.size(), out.data(), &size, out.size());
  out.resize(size);
  return SlotFiles::fileBytes(
      {{"data", nlohmann::json::binary(out)}, {"__dataType", "String"}, {"__compression", "lzma"}});
}

enum class Kind { DAMAGED, UNREADABLE };

struct Hostile {
  const char* what;
  Kind kind;
  // Makes data/settings.slot; gives the bytes it holds (empty for what is no file).
  std::function<std::string(const std::string& file)> make;
};

std::string writeFile(const std::string& file, const std::string& bytes) {
  TempDir::write(file, bytes);
  return bytes;
}

std::vector<Hostile> hostileFiles() {
  return {
      {"deep JSON", Kind::DAMAGED,
       [](const std::string& f) { return writeFile(f, settingsFile(deepJson())); }},
      {"deep CBOR", Kind::DAMAGED, [](const std::string& f) { return writeFile(f, deepCbor()); }},
      {"decompression bomb", Kind::DAMAGED,
       [](const std::string& f) { return writeFile(f, decompressionBomb()); }},
      {"newer format", Kind::DAMAGED,
       [](const std::string& f) {
         return writeFile(f,
                          settingsFile(R"({"formatVersion":3005,"ui":{"theme":{"colorSchemeName":"x"}}})"));
       }},
      {"too large", Kind::DAMAGED,
       [](const std::string& f) { return writeFile(f, std::string(3 << 20, 'x')); }},
      {"link to /dev/zero", Kind::UNREADABLE,
       [](const std::string& f) {
         fs::create_symlink("/dev/zero", f);
         return std::string();
       }},
      {"FIFO", Kind::UNREADABLE,
       [](const std::string& f) {
         EXPECT_EQ(::mkfifo(f.c_str(), 0600), 0);
         return std::string();
       }},
      {"folder", Kind::UNREADABLE,
       [](const std::string& f) {
         fs::create_directory(f);
         return std::string();
       }},
  };
}

// What a file looks like from outside: its type (a link is not followed) and its bytes.
std::string fingerprint(const std::string& file) {
  const fs::file_status status = fs::symlink_status(file);
  switch (status.type()) {
    case fs::file_type::symlink:
      return "link to " + fs::read_symlink(file).string();
    case fs::file_type::fifo:
      return "fifo";
    case fs::file_type::directory:
      return "folder";
    case fs::file_type::regular:
      return "file " + TempDir::read(file);
    default:
      return "other";
  }
}

void expectDefaultsInLittleMemory(const MeasuredRun& run, const char* step) {
  ASSERT_EQ(run.status, 0) << step << ": " << run.err;
  const nlohmann::json shown = nlohmann::json::parse(run.out);
  EXPECT_EQ(shown["value"], "2") << step;
  EXPECT_EQ(shown["colorScheme"], "solarized-dark") << step << ": the default settings";
  expectLittleMemory(run.maxRssKb, step);
}

TEST(HostileSlotFiles, StartWithTheDefaultsInLittleMemoryAndKeepTheFile) {
  for (const Hostile& hostile : hostileFiles()) {
    SCOPED_TRACE(hostile.what);
    TempDir dir;
    const std::string data = dir.file("data");
    fs::create_directories(data);
    const std::string file = data + "/settings.slot";
    hostile.make(file);
    const std::string before = fingerprint(file);

    expectDefaultsInLittleMemory(runMeasured(dir, data, {"--json", "1+1"}), "a calculation");
    EXPECT_EQ(fingerprint(file), before) << "a load changes nothing";

    // The colour scheme key saves the settings.
    const MeasuredRun save = runMeasured(dir, data, {"--json", "<F12>1+1"});
    expectLittleMemory(save.maxRssKb, "a save");
    if (hostile.kind == Kind::DAMAGED) {
      EXPECT_EQ(save.status, 0) << save.err;
      EXPECT_EQ(fingerprint(file + ".damaged"), before) << "kept aside byte for byte";
      EXPECT_NE(SlotFiles::storedText(file), "(unreadable)");
    } else {
      EXPECT_EQ(save.status, 1) << "the failed save is an error";
      EXPECT_NE(save.err.find("was not saved"), std::string::npos) << save.err;
      EXPECT_EQ(fingerprint(file), before) << "never written over";
      EXPECT_FALSE(fs::exists(file + ".damaged")) << "nor renamed";
    }
  }
}

// Each damaged file is kept: a second one goes beside the first, never over it.
TEST(HostileSlotFiles, ASecondDamagedFileIsKeptBesideTheFirst) {
  TempDir dir;
  const std::string data = dir.file("data");
  fs::create_directories(data);
  const std::string file = data + "/settings.slot";
  TempDir::write(file, "first damage");
  ASSERT_EQ(runMeasured(dir, data, {"--json", "<F12>"}).status, 0);
  TempDir::write(file, "second damage");
  const MeasuredRun second = runMeasured(dir, data, {"--json", "<F12>1+1"});
  ASSERT_EQ(second.status, 0) << second.err;
  expectLittleMemory(second.maxRssKb, "the second save");
  EXPECT_EQ(TempDir::read(file + ".damaged"), "first damage");
  EXPECT_EQ(TempDir::read(file + ".damaged.2"), "second damage");
}

// A valid file the user may not read is not damaged: it stays, the defaults apply, nothing
// is saved over it. Root reads any file, so there the run is made as the user "nobody".
TEST(HostileSlotFiles, AFileThatCannotBeOpenedIsLeftAsItIs) {
  const passwd* nobody = ::getuid() == 0 ? ::getpwnam("nobody") : nullptr;
  if (::getuid() == 0 && nobody == nullptr) GTEST_SKIP() << "running as root without a user \"nobody\"";
  TempDir dir;
  const std::string data = dir.file("data");
  fs::create_directories(data);
  const std::string file = data + "/settings.slot";
  const std::string bytes =
      settingsFile(R"({"formatVersion":3004,"ui":{"theme":{"colorSchemeName":"solarized-light"}}})");
  TempDir::write(file, bytes);
  if (nobody != nullptr) {
    // The runs need the folders and their output files, but not the slot file.
    fs::permissions(dir.path(), fs::perms::all);
    ASSERT_EQ(::chown(data.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  ::chmod(file.c_str(), 0);

  const MeasuredRun calculation = runMeasured(dir, data, {"--json", "1+1"}, nobody);
  if (calculation.status == NOT_RUNNABLE) GTEST_SKIP() << "the user \"nobody\" may not run " << cliPath();
  expectDefaultsInLittleMemory(calculation, "a calculation");
  const MeasuredRun save = runMeasured(dir, data, {"--json", "<F12>1+1"}, nobody);
  EXPECT_EQ(save.status, 1);
  EXPECT_NE(save.err.find("was not saved"), std::string::npos) << save.err;
  ::chmod(file.c_str(), 0600);
  EXPECT_EQ(TempDir::read(file), bytes);
  EXPECT_FALSE(fs::exists(file + ".damaged"));
}

}  // namespace
}  // namespace abacor
