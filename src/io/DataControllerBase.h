#pragma once

#include <string_view>

#include "utils/EventDispatcher.h"
#include "utils/objectParser/ClassInfo.h"
#include "utils/objectParser/ObjectParser.h"

namespace abacor {

// What the storage and loader controllers share: parsing JSON text onto a typed model
// through the shared object parser, with failures announced and never passed on.
class DataControllerBase : public EventDispatcher {
 public:
  // Parses the text and copies it onto the target. A failure is announced as "parseError"
  // with a text payload and parsing stops there:
  //   an object-parser problem → "SettingsModel.math: Property is read-only."
  //   (the target's class, ".", the property, ": ", the message);
  //   any other error (JSON syntax, a refused format version) → its message.
  // Gives true when the text was applied without error.
  bool parseJSONTo(std::string_view text, ITypedObject& target, const JSONReviver& reviver = nullptr);
};

}  // namespace abacor
