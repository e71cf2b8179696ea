// abacor-cli on a data folder whose "settings" or "state" slot file is damaged: it starts,
// calculates with the defaults, reports the problem once (with --verbose), and leaves the
// damaged file as it was until a save of that slot replaces it.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/support/CliRunner.h"
#include "io/support/SlotFiles.h"
#include "io/support/TempDir.h"

namespace abacor {
namespace {

std::vector<std::string> errorLines(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line))
    if (line.find("[err]") != std::string::npos) lines.push_back(line);
  return lines;
}

struct Damage {
  const char* what;
  std::string bytes;
  bool unreadable;  // no slot record at all, as opposed to a record whose text fails to parse
};

std::vector<Damage> damages(const char* slot) {
  const bool settings = std::string(slot) == "settings";
  const std::string good = SlotFiles::fileBytes(SlotFiles::compressedTextRecord(
      settings ? R"({"formatVersion":3004,"ui":{"theme":{"colorSchemeName":"solarized-light"}}})"
               : R"({"formatVersion":3002,"appVersion":3009})"));
  std::mt19937 random(7);
  std::string noise(300, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  return {
      {"empty", "", true},
      {"truncated", good.substr(0, good.size() / 2), true},
      {"random", noise, true},
      {"compressed non-JSON", SlotFiles::fileBytes(SlotFiles::compressedTextRecord("colour=light")), false},
      {"newer format",
       SlotFiles::fileBytes(SlotFiles::compressedTextRecord(
           settings ? R"({"formatVersion":3005,"ui":{"theme":{"colorSchemeName":"solarized-light"}}})"
                    : R"({"formatVersion":3003,"appVersion":9999})")),
       false},
  };
}

class DamagedStorageCli : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedStorageCli, StartsCalculatesWithTheDefaultsAndReportsTheProblemOnce) {
  const std::string slot = GetParam();
  for (const Damage& damage : damages(GetParam())) {
    SCOPED_TRACE(slot + ": " + damage.what);
    TempDir dir;
    const std::string data = dir.file("data");
    std::filesystem::create_directories(data);
    const std::string file = data + "/" + slot + ".slot";
    TempDir::write(file, damage.bytes);

    const CliRun verbose = runCli(dir, data, {"--json", "--verbose", "2+3*4"});
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    const nlohmann::json shown = nlohmann::json::parse(verbose.out);
    EXPECT_EQ(shown["value"], "14");
    EXPECT_EQ(shown["colorScheme"], "solarized-dark") << "the default settings";
    const std::vector<std::string> errors = errorLines(verbose.err);
    ASSERT_EQ(errors.size(), 1u) << verbose.err;
    EXPECT_NE(errors[0].find(slot), std::string::npos) << errors[0];

    const CliRun quiet = runCli(dir, data, {"--json", "1+1"});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "") << "without --verbose nothing is reported";
    EXPECT_EQ(TempDir::read(file), damage.bytes) << "the damaged file is left as it was";
  }
}

INSTANTIATE_TEST_SUITE_P(Slots, DamagedStorageCli, ::testing::Values("settings", "state"));

// The colour scheme key saves the settings: the new slot replaces the damaged one, which is
// kept aside first (a file that held no slot record as well as a record that did not parse
// or has a newer format), and the next run loads the saved settings without a problem.
TEST(DamagedStorageCliSave, ASuccessfulSaveReplacesADamagedSettingsSlot) {
  for (const Damage& damage : damages("settings")) {
    SCOPED_TRACE(damage.what);
    TempDir dir;
    const std::string data = dir.file("data");
    std::filesystem::create_directories(data);
    const std::string file = data + "/settings.slot";
    TempDir::write(file, damage.bytes);

    const CliRun toggle = runCli(dir, data, {"--json", "<F12>"});
    ASSERT_EQ(toggle.status, 0) << toggle.err;
    EXPECT_EQ(nlohmann::json::parse(toggle.out)["colorScheme"], "solarized-light");
    EXPECT_NE(SlotFiles::storedText(file), "(unreadable)");
    EXPECT_EQ(TempDir::read(file + ".damaged"), damage.bytes) << "the unusable file is kept aside";

    const CliRun next = runCli(dir, data, {"--json", "--verbose", "1+1"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(nlohmann::json::parse(next.out)["colorScheme"], "solarized-light");
    EXPECT_TRUE(errorLines(next.err).empty()) << next.err;
  }
}

}  // namespace
}  // namespace abacor
