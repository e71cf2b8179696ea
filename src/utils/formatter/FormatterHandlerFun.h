#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "utils/formatter/FormatValue.h"
#include "utils/formatter/Formatter.h"

namespace abacor {

// The standard handlers of the formatter (brace fields only).
//
// The date handler writes a date value through DateUtil::format in local time, with the
// field's format spec as the date format:
//   format("{0:%F %T}", FormatValue::date(1524659409832)) → "2018-04-25 12:30:09" (in UTC)
// A date field without a format spec ("{}") is left to the ordinary rules, which write
// the date's own text, so that a date never vanishes from the output.
class FormatterHandlerFun {
 public:
  static Formatter& extend(Formatter& formatter);
  static std::optional<std::string> formatDate(std::string_view spec, const FormatValue& value);
};

}  // namespace abacor
