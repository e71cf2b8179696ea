// The shared formatter of StrUtil.
#include "utils/StrUtil.h"
#include "utils/formatter/FormatterConversionFun.h"
#include "utils/formatter/FormatterHandlerFun.h"

namespace abacor {

namespace {

std::unique_ptr<Formatter>& sharedFormatter() {
  static std::unique_ptr<Formatter> formatter;
  return formatter;
}

}  // namespace

Formatter& StrUtil::formatter() {
  std::unique_ptr<Formatter>& shared = sharedFormatter();
  // Null means not built yet, so after setFormatter(nullptr) the next call builds a new formatter
  // with the standard extensions.
  if (!shared) {
    shared = std::make_unique<Formatter>(0);
    FormatterConversionFun::extend(*shared);
    FormatterHandlerFun::extend(*shared);
  }
  return *shared;
}

// The formatter held before is destroyed here, so references taken earlier from formatter() become
// invalid.
void StrUtil::setFormatter(std::unique_ptr<Formatter> formatter) {
  sharedFormatter() = std::move(formatter);
}

}  // namespace abacor
