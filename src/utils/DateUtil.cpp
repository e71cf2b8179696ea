#include "utils/DateUtil.h"

#include <ctime>
#include <optional>

#include "utils/Errors.h"

namespace abacor {

namespace {

// The calendar components of one date in one mode.
struct Fields {
  long long year;
  int month;  // 0 = January
  int day;
  int hours;
  int minutes;
  int seconds;
  int weekday;         // 0 = Sunday
  long offsetMinutes;  // east of UTC
};

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The calendar of UTC by arithmetic on the days since 1970 (the proleptic Gregorian calendar
// in 400-year eras), so it does not depend on the width of time_t: where that is 32 bits,
// the C library would wrap dates outside 1901–2038.
Fields utcFieldsOf(std::int64_t seconds) {
  const std::int64_t days = floorDiv(seconds, 86400);
  const std::int64_t secondOfDay = seconds - days * 86400;
  const std::int64_t z = days + 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 = March
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 2 : shiftedMonth - 10);
  const long long year = yearOfEra + era * 400 + (month <= 1 ? 1 : 0);
  const int weekday = static_cast<int>(days + 4 - floorDiv(days + 4, 7) * 7);  // 1970-01-01 was a Thursday
  return Fields{year,
                month,
                day,
                static_cast<int>(secondOfDay / 3600),
                static_cast<int>(secondOfDay / 60 % 60),
                static_cast<int>(secondOfDay % 60),
                weekday,
                0};
}

Fields fieldsOf(std::int64_t date, bool utc) {
  // Whole seconds, rounded toward minus infinity so that dates before 1970 keep their second.
  std::int64_t seconds = date / 1000;
  if (date % 1000 < 0) --seconds;
  // Every 64-bit millisecond count has its year in range in UTC (about ±2.9e8).
  if (utc) return utcFieldsOf(seconds);
  const auto time = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // Where time_t has 32 bits, a date outside 1901–2038 has no local time rather than a wrong one.
  if (static_cast<std::int64_t>(time) != seconds || localtime_r(&time, &tm) == nullptr)
    throw RangeError("The date argument (" + std::to_string(date) + ") is outside the supported range.");
  return Fields{tm.tm_year + 1900LL, tm.tm_mon, tm.tm_mday, tm.tm_hour,
                tm.tm_min,           tm.tm_sec, tm.tm_wday, tm.tm_gmtoff / 60};
}

void two(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

void zone(std::string& out, const Fields& f) {
  long offset = f.offsetMinutes;
  out += offset < 0 ? '-' : '+';
  if (offset < 0) offset = -offset;
  two(out, static_cast<int>(offset / 60));
  two(out, static_cast<int>(offset % 60));
}

void clock(std::string& out, const Fields& f) {
  two(out, f.hours);
  out += ':';
  two(out, f.minutes);
  out += ':';
  two(out, f.seconds);
}

// The field letter after a "%" as written in the message: one whole UTF-8 character.
std::string letterAt(std::string_view format, std::size_t pos) {
  if (pos >= format.size()) return "";
  const auto lead = static_cast<unsigned char>(format[pos]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::string(format.substr(pos, length));
}

std::string_view dayShort(const Fields& f) {
  return DateUtil::DAY_NAMES_SHORT[static_cast<std::size_t>(f.weekday)];
}
std::string_view monthShort(const Fields& f) {
  return DateUtil::MONTH_NAMES_SHORT[static_cast<std::size_t>(f.month)];
}

// "%c": Wed Apr 25 2018 12:30:09 UTC+0000
void writeFull(std::string& out, const Fields& f) {
  out += dayShort(f);
  out += ' ';
  out += monthShort(f);
  out += ' ';
  two(out, f.day);
  out += ' ' + std::to_string(f.year) + ' ';
  clock(out, f);
  out += " UTC";
  zone(out, f);
}

// "%r": Wed, 25 Apr 2018 12:30:09 +0000
void writeMail(std::string& out, const Fields& f) {
  out += dayShort(f);
  out += ", ";
  two(out, f.day);
  out += ' ';
  out += monthShort(f);
  out += ' ' + std::to_string(f.year) + ' ';
  clock(out, f);
  out += ' ';
  zone(out, f);
}

// "%F": 2018-04-25
void writeDate(std::string& out, const Fields& f) {
  out += std::to_string(f.year) + '-';
  two(out, f.month + 1);
  out += '-';
  two(out, f.day);
}

// Writes one field; false for an unknown letter.
bool writeField(std::string& out, char letter, std::int64_t date, const Fields& f) {
  // clang-format off
  switch (letter) {
    case '%': out += '%'; break;
    case 'a': out += dayShort(f); break;
    case 'A': out += DateUtil::DAY_NAMES[static_cast<std::size_t>(f.weekday)]; break;
    case 'b': out += monthShort(f); break;
    case 'B': out += DateUtil::MONTH_NAMES[static_cast<std::size_t>(f.month)]; break;
    case 'c': writeFull(out, f); break;
    case 'd': two(out, f.day); break;
    case 'F': writeDate(out, f); break;
    case 'H': two(out, f.hours); break;
    case 'm': two(out, f.month + 1); break;
    case 'M': two(out, f.minutes); break;
    case 'r': writeMail(out, f); break;
    case 'R': two(out, f.hours); out += ':'; two(out, f.minutes); break;
    case 's': out += std::to_string(date); break;
    case 'S': two(out, f.seconds); break;
    case 'T': clock(out, f); break;
    case 'Y': out += std::to_string(f.year); break;
    case 'z': zone(out, f); break;
    default: return false;
  }
  // clang-format on
  return true;
}

}  // namespace

std::string DateUtil::format(std::string_view format, std::int64_t date, bool useUTC) {
  bool utc = useUTC;
  std::optional<Fields> utcFields;
  std::optional<Fields> localFields;
  std::string out;
  std::size_t pos = 0;
  while (pos < format.size()) {
    const std::size_t percent = format.find('%', pos);
    if (percent == std::string_view::npos) {
      out += format.substr(pos);
      break;
    }
    out += format.substr(pos, percent - pos);
    const char letter = percent + 1 < format.size() ? format[percent + 1] : '\0';
    if (letter == 'U' || letter == 'L') {
      utc = letter == 'U';
    } else {
      auto& fields = utc ? utcFields : localFields;
      if (letter != '\0' && letter != '%' && !fields) fields = fieldsOf(date, utc);
      if (letter == '\0' || !writeField(out, letter, date, fields ? *fields : Fields{})) {
        throw Error("Invalid replacement field at index " + std::to_string(percent) + ": \"" +
                    letterAt(format, percent + 1) + "\".");
      }
    }
    pos = percent + 2;
  }
  return out;
}

}  // namespace abacor
