/*
 * Gives a parser one by-name conversion per listed enumeration. The conversions keep the EnumType
 * pointers, so these types must outlive the parser.
 */
#include "utils/objectParser/ObjectParserConversionFun.h"

#include "utils/enum/EnumUtil.h"

namespace abacor {

ObjectParser& ObjectParserConversionFun::extend(ObjectParser& parser,
                                                const std::vector<const EnumType*>& enumClasses) {
  for (const EnumType* type : enumClasses) {
    EnumUtil::registerClass(*type);
    parser.addConversion(*type, [type](const nlohmann::json& value) -> std::any {
      // Typed as const EnumBase* on purpose: std::any_cast needs the exact type, and
      // PropertyTable's toEnum looks for this one.
      const EnumBase* found =
          value.is_string() ? EnumUtil::getValueByName(*type, value.get<std::string>()) : nullptr;
      return found;
    });
  }
  return parser;
}

}  // namespace abacor
