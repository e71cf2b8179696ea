// Bytes as JSON text, parsed onto the settings model and the saved-state record, by a
// lenient and by a strict object parser.
//
// Checks: nothing crashes; the only errors that escape are a JSON syntax error or a number
// out of range of the JSON reader (nothing is copied then), the plain Error of a refused downgrade or of
// a text nested too deep, and, from
// the strict parser only, ObjectParserError; settings that parsed are stored as a text that parses again,
// strictly, onto a fresh model, to the same settings.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeinfo>

#include "calculator/controllers/SettingsController.h"
#include "calculator/data/dto/StateDTO.h"
#include "calculator/data/settings/SettingsModel.h"
#include "debug/LogLevel.h"
#include "debug/Logger.h"
#include "math/AngleUnit.h"
#include "support/FuzzCheck.h"
#include "utils/objectParser/ObjUtil.h"
#include "utils/objectParser/ObjectParser.h"
#include "utils/objectParser/ObjectParserConversionFun.h"
#include "utils/objectParser/ObjectParserError.h"

namespace abacor {
namespace {

// Parsers with the conversions the application registers: enumerations by name.
ObjectParser makeParser(bool strict) {
  ObjectParser parser(strict);
  ObjectParserConversionFun::extend(parser, {&AngleUnit::TYPE});
  return parser;
}

const ObjectParser& parser(bool strict) {
  static const ObjectParser lenient = makeParser(false), strictParser = makeParser(true);
  return strict ? strictParser : lenient;
}

// Parses the text onto the target; true when it parsed.
bool parseOnto(std::string_view text, ITypedObject& target, bool strict) {
  try {
    parser(strict).parseJSONTo(text, target);
    return true;
  } catch (const nlohmann::json::parse_error&) {
  } catch (const nlohmann::json::out_of_range& e) {
    // The JSON reader refuses a number beyond the range of a double ("-1e400") this way.
    fuzzCheck(e.id == 406, "a foreign exception escaped the object parser", e.what());
  } catch (const ObjectParserError& e) {
    fuzzCheck(strict, "the lenient parser raised an ObjectParserError", e.what());
  } catch (const Error& e) {
    fuzzCheck(typeid(e) == typeid(Error), "an error of another class escaped the object parser",
              std::string(typeid(e).name()) + ": " + e.what());
  } catch (const std::exception& e) {
    fuzzFail("a foreign exception escaped the object parser",
             std::string(typeid(e).name()) + ": " + e.what());
  }
  return false;
}

// Both models start from the embedded defaults, as the settings controller's do.
void checkSettings(std::string_view text, bool strict) {
  SettingsModel model;
  SettingsController controller(model);
  controller.clear();
  if (!parseOnto(text, model, strict)) return;
  const std::string stored = controller.settingsText();
  SettingsModel again;
  SettingsController againController(again);
  againController.clear();
  fuzzCheck(parseOnto(stored, again, true), "stored settings do not parse again", stored);
  fuzzCheck(againController.settingsText() == stored, "stored settings change on a second parse",
            stored + "\n  became\n  " + againController.settingsText());
}

}  // namespace
}  // namespace abacor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace abacor;
  static const bool quiet = [] {
    Logger::setSeverityLevels(LogLevel::none());
    ObjectParserConversionFun::extend(ObjUtil::objectParser(), {&AngleUnit::TYPE});
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (bool strict : {false, true}) {
    checkSettings(text, strict);
    StateDTO state;
    parseOnto(text, state, strict);
  }
  return 0;
}
