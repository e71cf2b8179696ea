#pragma once

#include <cstdint>
#include <string_view>

#include "app/Version.h"

namespace abacor {

// The app's name, version and build date (milliseconds since 1970-01-01 UTC).
//   DateUtil::format("%F %T %z", AppConst::BUILD_DATE, true) → "2018-04-25 12:30:09 +0000"
struct AppConst {
  static constexpr std::string_view NAME = "Abacor";
  static inline const Version VERSION{"0.3.9.94"};
  static constexpr std::int64_t BUILD_DATE = 1524659409832;  // 2018-04-25 12:30:09.832 UTC
};

}  // namespace abacor
