/*
 * Describes the general settings section to the object parser, with no properties.
 */
#include "calculator/data/settings/GeneralSettings.h"

namespace abacor {

const ClassInfo& GeneralSettings::classInfo() const {
  static const ClassInfo INFO("GeneralSettings", "abacor::GeneralSettings", {});
  return INFO;
}

}  // namespace abacor
