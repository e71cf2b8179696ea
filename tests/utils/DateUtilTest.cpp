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
  ZoneGuard zone("EST5");
  EXPECT_EQ(DateUtil::format("%F %T %z", BUILD), "2018-04-25 07:30:09 -0500");
  EXPECT_EQ(DateUtil::format("%a %d", 1524614400000), "Tue 24");  // 2018-04-25 00:00 UTC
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
