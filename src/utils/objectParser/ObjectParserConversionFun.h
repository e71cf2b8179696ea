#pragma once

#include <vector>

#include "utils/objectParser/ObjectParser.h"

namespace abacor {

// Registers the by-name conversions of enumerations on a parser: a JSON text becomes the
// value of that name (EnumUtil::getValueByName), anything else or an unknown name none.
//   extend(parser, {&AngleUnit::TYPE}); "RADIAN" → &AngleUnit::RADIAN, "degree" → none
class ObjectParserConversionFun {
 public:
  static ObjectParser& extend(ObjectParser& parser, const std::vector<const EnumType*>& enumClasses = {});
};

}  // namespace abacor
