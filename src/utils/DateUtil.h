#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace abacor {

// Date and time formatting with one-letter fields introduced by "%". A date is a whole
// number of milliseconds since 1970-01-01 00:00:00 UTC (std::int64_t), the form in which the
// clock and the build date are given.
//
//   format("%F %T %z", 1524659409832, true)  → "2018-04-25 12:30:09 +0000"
//   format("%a, %d %b %Y", date, true)       → "Wed, 25 Apr 2018"
//   format("%U%H", date)                     → the UTC hour, whatever useUTC says
//
// Fields: %% a A b B c d F H m M r R s S T Y z, and U / L, which write nothing and switch to
// UTC / local time for the rest of the format. Two-digit fields are filled with "0", the
// year is not. Any other letter, or a "%" at the end, raises an Error
// "Invalid replacement field at index 3: \"x\"." (the index of the "%").
class DateUtil {
 public:
  static constexpr std::array<std::string_view, 7> DAY_NAMES{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                             "Thursday", "Friday", "Saturday"};
  static constexpr std::array<std::string_view, 7> DAY_NAMES_SHORT{"Sun", "Mon", "Tue", "Wed",
                                                                   "Thu", "Fri", "Sat"};
  static constexpr std::array<std::string_view, 12> MONTH_NAMES{
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  static constexpr std::array<std::string_view, 12> MONTH_NAMES_SHORT{
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

  // The UTC flag starts as useUTC and is switched by the fields "U" and "L"; local time is
  // the process's time zone (TZ).
  static std::string format(std::string_view format, std::int64_t date, bool useUTC = false);
};

}  // namespace abacor
