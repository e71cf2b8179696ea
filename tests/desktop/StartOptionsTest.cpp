#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desktop/Abacor.h"
#include "desktop/StartOptions.h"

namespace abacor::desktop {
namespace {

TEST(StartOptions, OnlyVersionAndHelpExistAndBothPrintAndEnd) {
  struct Case {
    std::vector<std::string> args;
    bool run;
    int exitCode;
    std::string out;
    std::string errStart;
  };
  const Case cases[] = {
      {{}, true, 0, "", ""},
      {{"--version"}, false, 0, "Abacor 0.3.9.94\n", ""},
      {{"--help"}, false, 0, StartOptions::usageText(), ""},
      {{"--settings=x"}, false, 2, "", "abacor: unknown option: --settings=x\nUsage: abacor"},
      {{"-platform", "offscreen"}, false, 2, "", "abacor: unknown option: -platform\n"},
      {{"--version", "--help"}, false, 2, "", "abacor: give --version or --help alone\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    StartOptions options = StartOptions::parse(c.args, out, err);
    std::string what = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(options.run, c.run) << what;
    EXPECT_EQ(options.exitCode, c.exitCode) << what;
    EXPECT_EQ(out.str(), c.out) << what;
    EXPECT_EQ(err.str().substr(0, c.errStart.size()), c.errStart) << what;
  }
}

TEST(Abacor, StartLineHasTheVersionAndTheBuildDateInLocalTime) {
  const char* saved = getenv("TZ");
  std::string old = saved ? saved : "";
  setenv("TZ", "UTC-2", 1);
  tzset();
  EXPECT_EQ(Abacor::startLine(), "0.3.9.94 [2018-04-25 14:30:09 +0200]");
  if (saved)
    setenv("TZ", old.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace abacor::desktop
