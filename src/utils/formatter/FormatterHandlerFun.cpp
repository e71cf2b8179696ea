/*
 * Registers a handler that turns a date value with a non-empty spec into text and declines every
 * other field by returning no value.
 */
#include "utils/formatter/FormatterHandlerFun.h"

#include "utils/DateUtil.h"

namespace abacor {

Formatter& FormatterHandlerFun::extend(Formatter& formatter) {
  formatter.addHandler(formatDate);
  return formatter;
}

std::optional<std::string> FormatterHandlerFun::formatDate(std::string_view spec, const FormatValue& value) {
  if (!value.isDate() || spec.empty()) return std::nullopt;
  return DateUtil::format(spec, value.time());
}

}  // namespace abacor
