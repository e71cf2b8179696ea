/*
 * Checks the command line and the start line as text. Parsing gets its two output streams passed
 * in, so each case can compare exit code, output and errors without starting a process.
 */
#include <gtest/gtest.h>

#include <regex>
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
    // Only the beginning is compared, so a row need not repeat the whole usage text that follows
    // an error.
    EXPECT_EQ(err.str().substr(0, c.errStart.size()), c.errStart) << what;
  }
}

TEST(Abacor, StartLineHasTheVersionAndTheBuildDateInLocalTime) {
  // The build date is the commit's, so only its form and its zone are fixed.
  const char* saved = getenv("TZ");
  // The value is copied because a later setenv() may invalidate the pointer that getenv()
  // returned.
  std::string old = saved ? saved : "";
  // POSIX zone strings count westwards, so "UTC-2" lies two hours east of UTC and prints as +0200.
  // tzset() makes the C library take up the change.
  setenv("TZ", "UTC-2", 1);
  tzset();
  std::string line = Abacor::startLine();
  EXPECT_TRUE(std::regex_match(line, std::regex(R"(0\.3\.9\.94 \[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \+0200\])"))) << line;
  // An unset variable is restored as unset, since an empty TZ is not the same as none.
  if (saved)
    setenv("TZ", old.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace abacor::desktop
