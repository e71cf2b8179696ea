#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "utils/DateUtil.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

constexpr std::int64_t BUILD = 1524659409832;  // Wed 2018-04-25 12:30:09.832 UTC

// emscripten's C library takes the local time zone from the JavaScript clock and never reads
// TZ, so the tests that set a zone skip there, named with that reason.
#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_TZ() GTEST_SKIP() << "sets TZ, which WebAssembly's C library does not read"
#else
#define SKIP_WITHOUT_TZ() static_cast<void>(0)
#endif

// Sets the process's time zone for one test and restores it afterwards.
class ZoneGuard {
 public:
  explicit ZoneGuard(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneGuard() {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST(DateUtil, FieldsInUtc) {
  struct Row {
    const char* format;
    std::int64_t date;
    const char* text;
  } rows[] = {
      {"%F %T %z", BUILD, "2018-04-25 12:30:09 +0000"},
      {"[%F %T %z]", BUILD, "[2018-04-25 12:30:09 +0000]"},
      {"%a %A %b %B", BUILD, "Wed Wednesday Apr April"},
      {"%d.%m.%Y %H:%M:%S", BUILD, "25.04.2018 12:30:09"},
      {"%R|%T", BUILD, "12:30|12:30:09"},
      {"%s", BUILD, "1524659409832"},
      {"%c", BUILD, "Wed Apr 25 2018 12:30:09 UTC+0000"},
      {"%r", BUILD, "Wed, 25 Apr 2018 12:30:09 +0000"},
      {"100%% at %H", BUILD, "100% at 12"},
      {"%Y-%m", 1519862400000, "2018-03"},
      {"%Y-%m-%d %a", -30636140277000, "999-03-07 Thu"},  // the year is not filled
      {"%F %T", -1, "1969-12-31 23:59:59"},               // before the epoch: the second it lies in
      {"%F %T %s", 0, "1970-01-01 00:00:00 0"},
      {"", BUILD, ""},
      {"no fields", BUILD, "no fields"},
      {"%U%L", BUILD, ""},
  };
  for (const auto& r : rows) EXPECT_EQ(DateUtil::format(r.format, r.date, true), r.text) << r.format;
}

TEST(DateUtil, LocalFieldsAndTheUtcSwitch) {
  SKIP_WITHOUT_TZ();
  ZoneGuard zone("IST-5:30");
  EXPECT_EQ(DateUtil::format("%F %T %z", BUILD), "2018-04-25 18:00:09 +0530");
  EXPECT_EQ(DateUtil::format("%c", BUILD), "Wed Apr 25 2018 18:00:09 UTC+0530");
  EXPECT_EQ(DateUtil::format("%r", BUILD), "Wed, 25 Apr 2018 18:00:09 +0530");
  EXPECT_EQ(DateUtil::format("%U%H", BUILD), "12");
  EXPECT_EQ(DateUtil::format("%H %U%H %z %L%H %z", BUILD), "18 12 +0000 18 +0530");
  EXPECT_EQ(DateUtil::format("%H %L%H", BUILD, true), "12 18");
  EXPECT_EQ(DateUtil::format("%s", BUILD), DateUtil::format("%s", BUILD, true));
  // Each call starts again from its own flag.
  EXPECT_EQ(DateUtil::format("%U", BUILD), "");
  EXPECT_EQ(DateUtil::format("%H", BUILD), "18");
}

TEST(DateUtil, ZoneWestOfUtc) {
  SKIP_WITHOUT_TZ();
  ZoneGuard zone("EST5");
  EXPECT_EQ(DateUtil::format("%F %T %z", BUILD), "2018-04-25 07:30:09 -0500");
  EXPECT_EQ(DateUtil::format("%a %d", 1524614400000), "Tue 24");  // 2018-04-25 00:00 UTC
}

// The calendar of UTC is our own arithmetic: it agrees with the C library's over forty
// thousand years, leap days and dates before 1970 included (where time_t has 64 bits).
TEST(DateUtil, UtcCalendarAgreesWithTheCLibrary) {
  if (sizeof(std::time_t) < 8) GTEST_SKIP() << "needs a 64-bit time_t for the C library's reference";
  std::uint64_t state = 12345;
  for (int i = 0; i < 5000; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // Seconds within ±20,000 years of 1970, every fifth one on a day boundary.
    const std::int64_t span = 20000LL * 366 * 86400;
    std::int64_t seconds = static_cast<std::int64_t>(state >> 11) % (2 * span) - span;
    if (i % 5 == 0) seconds -= seconds % 86400;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    ASSERT_NE(gmtime_r(&t, &tm), nullptr);
    char expected[96];
    std::snprintf(expected, sizeof expected, "%lld-%02d-%02d %02d:%02d:%02d %d", tm.tm_year + 1900LL,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday);
    const std::string ours =
        DateUtil::format("%Y-%m-%d %T ", seconds * 1000, true) +
        std::to_string(
            std::string("SunMonTueWedThuFriSat").find(DateUtil::format("%a", seconds * 1000, true)) / 3);
    EXPECT_EQ(ours, expected) << seconds;
  }
}

TEST(DateUtil, InvalidFields) {
  struct Row {
    const char* format;
    const char* message;
  } rows[] = {
      {"%x", "Invalid replacement field at index 0: \"x\"."},
      {"ab%q%F", "Invalid replacement field at index 2: \"q\"."},
      {"%F %", "Invalid replacement field at index 3: \"\"."},
      {"%%%", "Invalid replacement field at index 2: \"\"."},
      {"%u", "Invalid replacement field at index 0: \"u\"."},
      {"%é", "Invalid replacement field at index 0: \"é\"."},
  };
  for (const auto& r : rows) {
    try {
      DateUtil::format(r.format, BUILD, true);
      ADD_FAILURE() << r.format;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), r.message);
    }
  }
}

}  // namespace
}  // namespace abacor
