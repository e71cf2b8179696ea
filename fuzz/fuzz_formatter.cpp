// Bytes split into a format text and up to four arguments for format and sprintf.
//
// Input: byte 0 picks the call (bit 0: format or sprintf; bit 1: the shared formatter of
// StrUtil or one with exponent width 2), the rest is split at NUL bytes: the format text,
// then one part per argument whose first byte picks its kind (see argument()).
//
// Checks: nothing crashes and the only errors that escape are the formatter's own:
// FormatterError, FormatterSyntaxError, FormatterArgumentError and the plain Error of a
// format spec that does not parse.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "support/FuzzCheck.h"
#include "utils/NumUtil.h"
#include "utils/StrUtil.h"
#include "utils/formatter/Formatter.h"
#include "utils/formatter/FormatterConversionFun.h"
#include "utils/formatter/FormatterHandlerFun.h"

namespace abacor {
namespace {

// Widths and precisions are copied into the result; a field asking for a text of gigabytes
// is a request, not a fault, so digit runs in the format text are kept short.
constexpr std::size_t MAX_DIGIT_RUN = 4;
constexpr std::size_t MAX_ARGUMENTS = 4;

double rawNumber(std::string_view bytes) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, bytes.data(), std::min(bytes.size(), sizeof bits));
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// A number that a nested field may turn into a width keeps fewer than five integer digits.
double number(double x, bool nested) {
  return nested && std::isfinite(x) && std::fabs(x) >= 1e4 ? std::fmod(x, 1e4) : x;
}

FormatValue argument(std::string_view part, bool nested) {
  if (part.empty()) return FormatValue();
  const std::string_view rest = part.substr(1);
  const double read = number(NumUtil::parseNumber(rest), nested);
  switch (static_cast<unsigned char>(part[0]) % 9) {
    case 0:
      return FormatValue();
    case 1:
      return FormatValue(rest.size() % 2 == 1);
    case 2:
      return FormatValue(read);
    case 3:
      return FormatValue(number(rawNumber(rest), nested));
    case 4:
      return FormatValue(std::string(rest));
    case 5:
      return FormatValue::list({read, std::string(rest), nullptr});
    case 6:
      return FormatValue::object(
          {{"name", std::string(rest)}, {"n", read}, {"items", FormatValue::list({1, "two", true})}});
    case 7: {
      const double t = NumUtil::parseNumber(rest);
      return FormatValue::date(std::isfinite(t) && std::fabs(t) < 1e15 ? static_cast<std::int64_t>(t) : 0);
    }
    default:
      return FormatValue(static_cast<double>(static_cast<unsigned char>(rest.empty() ? 0 : rest[0])));
  }
}

// Whether a "{" follows a ":" before the next "}": a nested field in a format spec.
bool hasNestedField(std::string_view text) {
  for (std::size_t colon = text.find(':'); colon != std::string_view::npos;
       colon = text.find(':', colon + 1)) {
    const std::size_t open = text.find('{', colon), close = text.find('}', colon);
    if (open != std::string_view::npos && open < close) return true;
  }
  return false;
}

bool hasLongDigitRun(std::string_view text) {
  std::size_t run = 0;
  for (char c : text) {
    run = c >= '0' && c <= '9' ? run + 1 : 0;
    if (run > MAX_DIGIT_RUN) return true;
  }
  return false;
}

Formatter& widthTwoFormatter() {
  static Formatter formatter = [] {
    Formatter f(2);
    FormatterConversionFun::extend(f);
    FormatterHandlerFun::extend(f);
    return f;
  }();
  return formatter;
}

}  // namespace
}  // namespace abacor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace abacor;
  if (size == 0) return 0;
  const unsigned mode = data[0];
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t cut = input.find('\0');
    parts.push_back(input.substr(0, cut));
    if (cut == std::string_view::npos || parts.size() > MAX_ARGUMENTS) break;
    input.remove_prefix(cut + 1);
  }
  const std::string_view text = parts[0];
  if (hasLongDigitRun(text)) return 0;
  const bool nested = hasNestedField(text);
  std::vector<FormatValue> args;
  for (std::size_t k = 1; k < parts.size(); ++k) {
    if (nested && hasLongDigitRun(parts[k])) return 0;
    args.push_back(argument(parts[k], nested));
  }

  Formatter& formatter = (mode & 2) ? widthTwoFormatter() : StrUtil::formatter();
  try {
    if (mode & 1) {
      formatter.sprintfValues(text, args);
    } else {
      formatter.formatValues(text, args);
    }
  } catch (const FormatterError&) {
  } catch (const FormatterSyntaxError&) {
  } catch (const FormatterArgumentError&) {
  } catch (const Error& e) {
    fuzzCheck(typeid(e) == typeid(Error), "an error of another class escaped the formatter",
              std::string(typeid(e).name()) + ": " + e.what());
  } catch (const std::exception& e) {
    fuzzFail("a standard exception escaped the formatter", std::string(typeid(e).name()) + ": " + e.what());
  }
  return 0;
}
