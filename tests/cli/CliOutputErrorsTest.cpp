// abacor-cli tells what did not work even without --verbose: output that could not be
// written and a save that failed both go to standard error and make the exit status 1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/support/CliRunner.h"
#include "io/support/TempDir.h"

namespace abacor {
namespace {

// Runs the command line through the shell; gives the exit status.
int shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CliOutputErrors, AFullDiskOnStandardOutputIsAnError) {
  TempDir dir;
  const std::string err = dir.file("err.txt");
  const std::string base = shellQuoted(cliPath()) + " --data-dir " + shellQuoted(dir.file("data"));
  EXPECT_EQ(shell(base + " 1+1 >/dev/full 2>" + shellQuoted(err)), 1);
  EXPECT_EQ(TempDir::read(err), "abacor-cli: write error: No space left on device\n");
  EXPECT_EQ(shell("echo 1+1 | " + base + " >/dev/full 2>" + shellQuoted(err)), 1);
  EXPECT_NE(TempDir::read(err).find("write error"), std::string::npos);
}

// A pipe whose reader has gone, with SIGPIPE ignored as some shells and services do: the
// write fails with EPIPE instead of ending the program.
TEST(CliOutputErrors, AClosedPipeIsAnError) {
  TempDir dir;
  const std::string err = dir.file("err.txt"), data = dir.file("data");
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGPIPE, SIG_IGN);  // kept across exec
    const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(ends[1], 1);
    ::dup2(errFile, 2);
    ::execl(cliPath().c_str(), cliPath().c_str(), "--data-dir", data.c_str(), "1+1", "2+2", nullptr);
    ::_exit(122);
  }
  ::close(ends[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(TempDir::read(err), "abacor-cli: write error: Broken pipe\n");
}

TEST(CliOutputErrors, AFailedSaveIsToldWithoutVerbose) {
  TempDir dir;
  // A folder where the settings file should be: never written over, so the save fails.
  std::filesystem::create_directories(dir.file("data/settings.slot"));
  const CliRun run = runCli(dir, dir.file("data"), {"--json", "<F12>1+1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("abacor-cli: The slot \"settings\" was not saved: ", 0), 0u) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["value"], "2") << "the calculation is still shown";
}

}  // namespace
}  // namespace abacor
