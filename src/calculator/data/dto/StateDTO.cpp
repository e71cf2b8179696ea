/*
 * Describes the saved-state record to the object parser and logs upgrades from older formats.
 */
#include "calculator/data/dto/StateDTO.h"

#include "debug/Logger.h"
#include "utils/objectParser/PropertyTable.h"

namespace abacor {

void StateDTO::upgradeObject(nlohmann::json&, std::int32_t version) {
  Logger::debug(this, "Upgrading object format", version, "->", formatVersion());
}

const ClassInfo& StateDTO::classInfo() const {
  using T = StateDTO;
  // Built once, on the first call, and then shared by all records; the inherited versioned
  // properties come in before appVersion.
  static const ClassInfo INFO("StateDTO", "abacor::StateDTO",
                              PropertyTable<T>()
                                  .inherit(versionedProperties())
                                  .int32("appVersion", &T::appVersion, &T::setAppVersion)
                                  .build());
  return INFO;
}

}  // namespace abacor
