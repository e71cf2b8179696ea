/*
 * Describes the misc settings section to the object parser, with no properties.
 */
#include "calculator/data/settings/MiscSettings.h"

namespace abacor {

const ClassInfo& MiscSettings::classInfo() const {
  static const ClassInfo INFO("MiscSettings", "abacor::MiscSettings", {});
  return INFO;
}

}  // namespace abacor
