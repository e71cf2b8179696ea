#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/AppConst.h"
#include "app/Version.h"

namespace abacor {
namespace {

TEST(Version, FromText) {
  struct Row {
    const char* text;
    int major, minor, patch, build, code;
  } rows[] = {
      {"0.3.9.94", 0, 3, 9, 94, 3009},
      {"1.2", 1, 2, 0, 0, 1002000},
      {"7", 7, 0, 0, 0, 7000000},
      {"", 0, 0, 0, 0, 0},
      {"1.x.3", 1, 0, 3, 0, 1000003},
      {" 2.10b.1", 2, 10, 1, 0, 2010001},
      {"1.2.3.4.5", 1, 2, 3, 4, 1002003},
      {"3000.0.0", 3000, 0, 0, 0, -1294967296},  // the code wraps into 32 bits
  };
  for (const auto& r : rows) {
    Version v(r.text);
    EXPECT_EQ(v.major(), r.major) << r.text;
    EXPECT_EQ(v.minor(), r.minor) << r.text;
    EXPECT_EQ(v.patch(), r.patch) << r.text;
    EXPECT_EQ(v.build(), r.build) << r.text;
    EXPECT_EQ(v.versionCode(), r.code) << r.text;
    EXPECT_EQ(v.toString(), r.text);
  }
}

TEST(Version, FromNumbers) {
  struct Row {
    Version version;
    const char* text;
    int code;
  } rows[] = {
      {Version(3009), "0.3.9", 3009},
      {Version(2002), "0.2.2", 2002},
      {Version(), "0.0.0", 0},
      {Version(1, 2), "1.2.0", 1002000},
      {Version(1, 2, 3), "1.2.3", 1002003},
      {Version(1, 2, 3, 4), "1.2.3.4", 1002003},
      {Version::MIN_VALUE, "0.0.0", 0},
      {Version::MAX_VALUE, "2147.483.647", 2147483647},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.version.toString(), r.text);
    EXPECT_EQ(r.version.versionCode(), r.code) << r.text;
  }
  EXPECT_EQ(Version(3009).build(), 0);
}

TEST(Version, OrderByCodeOnly) {
  EXPECT_LT(Version::compareAsc(Version("0.3.9"), Version("0.4.0")), 0);
  EXPECT_GT(Version::compareDesc(Version("0.3.9"), Version("0.4.0")), 0);
  EXPECT_EQ(Version::compareAsc(Version("0.3.9.94"), Version("0.3.9.1")), 0);
  EXPECT_GT(Version::compareAsc(Version::MAX_VALUE, Version(-2147483647 - 1)), 0);  // no overflow
  std::vector<Version> versions{Version("1.0.0"), Version("0.3.9.94"), Version("0.10.0"), Version("0.3.10")};
  std::stable_sort(versions.begin(), versions.end(),
                   [](const Version& a, const Version& b) { return Version::compareAsc(a, b) < 0; });
  std::vector<std::string> texts;
  for (const auto& v : versions) texts.push_back(v.toString());
  EXPECT_EQ(texts, (std::vector<std::string>{"0.3.9.94", "0.3.10", "0.10.0", "1.0.0"}));
}

TEST(AppConst, NameVersionAndBuildDate) {
  EXPECT_EQ(AppConst::NAME, "Abacor");
  EXPECT_EQ(AppConst::VERSION.versionCode(), 3009);
  EXPECT_EQ(AppConst::VERSION.build(), 94);
  EXPECT_EQ(AppConst::VERSION.toString(), "0.3.9.94");
}

TEST(AppConst, BuildDateIsACommitsDateNotTheClocks) {
  // Commit dates and SOURCE_DATE_EPOCH are whole seconds, and lie before the test runs.
  EXPECT_EQ(AppConst::BUILD_DATE % 1000, 0);
  EXPECT_GT(AppConst::BUILD_DATE, 0);
  auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  EXPECT_LE(AppConst::BUILD_DATE, now.count());
}

}  // namespace
}  // namespace abacor
