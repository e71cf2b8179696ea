#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace abacor {

// The version of the app and of release-notes entries: four numbers, a text form and one
// code by which versions are compared and stored; the build number takes no part in it.
//   versionCode = major × 1000000 + minor × 1000 + patch   (wrapped into 32 bits)
//
//   Version("0.3.9.94") → code 3009, prints "0.3.9.94" (a text keeps its own form)
//   Version(3009)       → 0.3.9        Version(2002) → 0.2.2
//   Version(1, 2)       → 1.2.0        Version(1, 2, 3, 4) → 1.2.3.4
class Version {
 public:
  Version() : Version(0, 0, 0, 0) {}
  // Split at "."; each piece read as an integer (leading blanks, a sign and digits; no digits
  // give 0) becomes major, minor, patch and build in turn; missing pieces are 0.
  explicit Version(std::string_view text);
  // From a version code.
  explicit Version(std::int32_t versionCode);
  Version(std::int32_t major, std::int32_t minor, std::int32_t patch = 0, std::int32_t build = 0);

  std::int32_t major() const { return major_; }
  std::int32_t minor() const { return minor_; }
  std::int32_t patch() const { return patch_; }
  std::int32_t build() const { return build_; }
  std::int32_t versionCode() const { return versionCode_; }
  const std::string& versionNumber() const { return versionNumber_; }
  const std::string& toString() const { return versionNumber_; }

  // a's code − b's code, and the reverse; sorting by them orders versions by code.
  static std::int64_t compareAsc(const Version& a, const Version& b);
  static std::int64_t compareDesc(const Version& a, const Version& b);

  // The versions with code 0 (0.0.0) and code 2147483647 (2147.483.647).
  static const Version MIN_VALUE;
  static const Version MAX_VALUE;

 private:
  void computeCode();

  std::int32_t major_ = 0;
  std::int32_t minor_ = 0;
  std::int32_t patch_ = 0;
  std::int32_t build_ = 0;
  std::int32_t versionCode_ = 0;
  std::string versionNumber_;
};

}  // namespace abacor
