// abacor-cli keeps the session slot only when asked to: scripts stay deterministic by default.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/support/CliRunner.h"
#include "io/support/TempDir.h"

namespace abacor {
namespace {

TEST(SessionCli, continuesTheSessionOnlyWithTheOption) {
  TempDir dir;
  const std::string data = dir.file("data");
  std::filesystem::create_directory(data);
  EXPECT_EQ(runCli(dir, data, {"--session", "5<Ctrl+S>"}).status, 0);
  CliRun withSession = runCli(dir, data, {"--session", "M*2"});
  EXPECT_EQ(withSession.out, "M×2\n= 10\n");
  CliRun without = runCli(dir, data, {"M*2"});
  EXPECT_EQ(without.out, "M×2\n= 0\n");
}

}  // namespace
}  // namespace abacor
