#pragma once

#include <cstdint>
#include <string_view>

#include "app/Version.h"

namespace abacor {

// The app's name, version and build date (milliseconds since 1970-01-01 UTC). The build date
// is the date of the commit built, or SOURCE_DATE_EPOCH when set (cmake/BuildDate.cmake
// generates its definition), so two builds of one commit carry the same date.
//   DateUtil::format("%F %T %z", AppConst::BUILD_DATE, true) → "2026-12-25 05:02:10 +0000"
struct AppConst {
  static constexpr std::string_view NAME = "Abacor";
  static inline const Version VERSION{"0.3.9.94"};
  static const std::int64_t BUILD_DATE;
};

}  // namespace abacor
