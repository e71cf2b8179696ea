#pragma once

#include <string_view>
#include <vector>

#include "utils/enum/EnumBase.h"

namespace abacor {

// The process-wide registry of enumerations: class → values in ordinal order, value → name,
// value → ordinal. Filled once per class (on first use or by registerClass), then only read.
//
// Ordinals: a value may declare one; the others, sorted by name in ascending character
// order, follow the largest declared ordinal (0, 1, 2 … when none is declared), so
// DisplayState's INPUT, RESULT, ERROR become ERROR 0, INPUT 1, RESULT 2.
class EnumUtil {
 public:
  // Registers the enumeration; a second call does nothing. Raises EnumError
  // "The class ([class X]) doesn't contain tagged enum values." when it has none.
  static void registerClass(const EnumType& type);
  static bool isRegistered(const EnumType& type);

  // The value whose name equals the text exactly, or nullptr. An unregistered class raises
  // EnumError "The class ([class X]) is not a registered enum class.".
  static const EnumBase* getValueByName(const EnumType& type, std::string_view name);
  static const EnumBase* getValueByOrdinal(const EnumType& type, int ordinal);
  // All values of the classes; for more than one class, sorted by ordinal.
  static std::vector<const EnumBase*> getValues(const std::vector<const EnumType*>& types);
  static const std::vector<const EnumBase*>& getValues(const EnumType& type);

  static std::string_view getName(const EnumBase& value) { return value.name(); }
  static int getOrdinal(const EnumBase& value);

  // Typed lookups: getValueByName<AngleUnit>("GRAD") → &AngleUnit::GRAD.
  template <class E>
  static const E* getValueByName(std::string_view name) {
    return static_cast<const E*>(getValueByName(E::TYPE, name));
  }
  template <class E>
  static const E* getValueByOrdinal(int ordinal) {
    return static_cast<const E*>(getValueByOrdinal(E::TYPE, ordinal));
  }
};

}  // namespace abacor
