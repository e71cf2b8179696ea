#pragma once

#include <map>
#include <string>

#include "utils/objectParser/ClassInfo.h"

namespace abacor {

// Class names and property tables of typed objects.
//   getClassName(settings.math()) → "MathSettings"
class ClassUtil {
 public:
  static const std::string& getClassName(const ITypedObject& value) { return value.classInfo().name(); }
  static const std::string& getClassName(const ClassInfo& type) { return type.name(); }
  // The value's class, or nullptr for none.
  static const ClassInfo* getClass(const ITypedObject* value) {
    return value ? &value->classInfo() : nullptr;
  }
  // The property table, built once per class and kept for the run.
  static const std::map<std::string, PropertyInfo>& getClassPropertyInfo(const ClassInfo& type) {
    return type.propertyInfo();
  }
};

}  // namespace abacor
