// End-to-end runs of abacor-cli in a temporary data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/support/CliRunner.h"
#include "io/support/TempDir.h"

namespace abacor {
namespace {

using nlohmann::json;

class AbacorCliTest : public ::testing::Test {
 protected:
  TempDir dir;

  // Runs the CLI with the data folder, the arguments and optional standard input.
  CliRun run(const std::vector<std::string>& args, const std::string& input = "") {
    return runCli(dir, dir.file("data"), args, input);
  }
  std::vector<json> jsonRun(const std::vector<std::string>& lines) {
    std::vector<std::string> args{"--json"};
    args.insert(args.end(), lines.begin(), lines.end());
    CliRun r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.objects();
  }
};

TEST_F(AbacorCliTest, EvaluationErrorsAndMemory) {
  auto out = jsonRun({"2+3*4", "sin30", "1/0", "(1+2", "2^3^2", "5<Ctrl+S>", "<Ctrl+R>"});
  ASSERT_EQ(out.size(), 7u);
  for (const auto& o : out) EXPECT_EQ(o.size(), 19u) << o.dump();
  EXPECT_EQ(out[0]["formula"], "2+3×4");
  EXPECT_EQ(out[0]["digits"], "14");
  EXPECT_EQ(out[0]["value"], "14");
  EXPECT_EQ(out[0]["state"], "RESULT");
  EXPECT_EQ(out[0]["exponent"], nullptr);
  EXPECT_EQ(out[1]["digits"], "0.5");
  EXPECT_EQ(out[2]["state"], "ERROR");
  EXPECT_EQ(out[2]["errorType"], 2);
  EXPECT_EQ(out[2]["errorName"], "Math error");
  EXPECT_EQ(out[2]["errorMessage"], "Division by zero.");
  EXPECT_EQ(out[2]["errorIndex"], 1);
  EXPECT_EQ(out[2]["callout"], "Division by zero");
  EXPECT_EQ(out[2]["value"], nullptr);
  EXPECT_EQ(out[2]["digits"], " ");
  EXPECT_EQ(out[3]["formula"], "(1+2");
  EXPECT_EQ(out[3]["value"], "3");
  EXPECT_EQ(out[4]["value"], "512");
  EXPECT_EQ(out[5]["formula"], "5→M");
  EXPECT_EQ(out[5]["memory"], "5");
  EXPECT_EQ(out[5]["status"].get<std::string>().substr(0, 1), "M");
  EXPECT_EQ(out[6]["formula"], "M");
  EXPECT_EQ(out[6]["value"], "5");
  EXPECT_EQ(out[6]["answer"], "5");
  EXPECT_EQ(out[6]["history"], "7/8");
}

TEST_F(AbacorCliTest, SyntaxErrorsPointAtTheirToken) {
  auto out = jsonRun({"2*(3+)", "1.2.3+1", "5<Ctrl+P><Ctrl+P>", "<Ctrl+C>"});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0]["errorName"], "Syntax error");
  EXPECT_EQ(out[0]["errorIndex"], 5);
  EXPECT_EQ(out[1]["errorType"], 1);
  EXPECT_EQ(out[1]["errorIndex"], 0);
  // M+ on a shown result replaces its assignment: 5 + 5.
  EXPECT_EQ(out[2]["memory"], "10");
  EXPECT_EQ(out[3]["memory"], "0");
  EXPECT_EQ(out[3]["status"].get<std::string>().substr(0, 1), " ");

  CliRun people = run({"1/0"});
  EXPECT_EQ(people.out, "1÷0\n ^\nMath error: Division by zero (token 1)\n");
}

TEST_F(AbacorCliTest, HistoryFormatsAndAngleUnits) {
  auto out =
      jsonRun({"1+1", "2+2", "<Up>", "<Down><Down>", "<F7>1/3", "<F6>2/3", "<F5>1e-5", "<F2>s(p/6)", "p"});
  ASSERT_EQ(out.size(), 9u);
  EXPECT_EQ(out[2]["formula"], "1+1");
  EXPECT_EQ(out[2]["history"], "1/3");
  EXPECT_EQ(out[3]["formula"], "");
  EXPECT_EQ(out[3]["state"], "INPUT");
  EXPECT_EQ(out[3]["history"], "3/3");
  EXPECT_EQ(out[4]["format"], "SCIENTIFIC");
  EXPECT_EQ(out[4]["digits"], "3.333333");
  EXPECT_EQ(out[4]["exponent"], "-01");
  EXPECT_EQ(out[4]["status"].get<std::string>().substr(18), "Sci:7 ");
  EXPECT_EQ(out[5]["format"], "FIXED");
  EXPECT_EQ(out[5]["digits"], "0.667");
  // F5 goes back to the last normal format.
  EXPECT_EQ(out[6]["format"], "NORMAL_1");
  EXPECT_EQ(out[6]["digits"], "1");
  EXPECT_EQ(out[6]["exponent"], "-05");
  EXPECT_EQ(out[7]["angleUnit"], "RADIAN");
  EXPECT_EQ(out[7]["digits"], "0.5");
  EXPECT_EQ(out[8]["formula"], "π");
  EXPECT_EQ(out[8]["digits"], "3.14159265359");
}

TEST_F(AbacorCliTest, TheColourSchemeKeyPersists) {
  auto first = jsonRun({"<F12>"});
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]["colorScheme"], "solarized-light");
  auto second = jsonRun({"1"});
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]["colorScheme"], "solarized-light");
  // Memory and history are not stored between runs.
  EXPECT_EQ(second[0]["history"], "1/2");
}

TEST_F(AbacorCliTest, UnknownChordsAndUsageErrors) {
  CliRun r = run({"--json", "1+1", "<Foo>2", "<Ctrl+>", "3"});
  EXPECT_EQ(r.status, 2);
  auto out = r.objects();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1]["value"], "3");
  EXPECT_NE(r.err.find("<Foo>"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("<Ctrl+>"), std::string::npos) << r.err;

  EXPECT_EQ(run({"--bogus"}).status, 2);
  EXPECT_EQ(run({"--data-dir"}).status, 2);
}

TEST_F(AbacorCliTest, LinesFromStandardInput) {
  CliRun r = run({"--json"}, "6*7\n\n<Ctrl+R>\n");
  EXPECT_EQ(r.status, 0) << r.err;
  auto out = r.objects();
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0]["value"], "42");
  // An empty line presses no key, and Enter only while a formula is being edited.
  EXPECT_EQ(out[1]["state"], "RESULT");
  EXPECT_EQ(out[1]["history"], "1/2");
  EXPECT_EQ(out[2]["value"], "0");
  EXPECT_EQ(r.out.find("> "), std::string::npos);
}

TEST_F(AbacorCliTest, VerboseWritesTheLogToStandardError) {
  CliRun quiet = run({"1"});
  EXPECT_EQ(quiet.err, "");
  CliRun verbose = run({"--verbose", "1"});
  EXPECT_EQ(verbose.status, 0);
  EXPECT_NE(verbose.err.find("AppController initialized."), std::string::npos) << verbose.err;
  EXPECT_EQ(verbose.out, quiet.out);
}

}  // namespace
}  // namespace abacor
