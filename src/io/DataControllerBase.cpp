/*
 * Turns a std::exception thrown while parsing into one "parseError" notification and a false
 * result, so callers test the return value instead of catching.
 */
#include "io/DataControllerBase.h"

#include <string>

#include "io/CorvaneEventType.h"
#include "utils/objectParser/ObjUtil.h"

namespace abacor {

bool DataControllerBase::parseJSONTo(std::string_view text, ITypedObject& target,
                                     const JSONReviver& reviver) {
  std::string message;
  try {
    ObjUtil::parseJSONTo(text, target, reviver);
    return true;
  } catch (const ObjectParserError& e) {
    // The error may carry no target; the class name then comes from the outer object.
    const ITypedObject* failed = e.target() ? e.target() : &target;
    message = failed->classInfo().name() + "." + e.property() + ": " + e.what();
  } catch (const std::exception& e) {
    message = e.what();
  }
  dispatchEvent(CorvaneEventType::PARSE_ERROR, message);
  return false;
}

}  // namespace abacor
