/*
 * Acts as the version step of an object parse: parseObject changes the record in place, then lets
 * ObjectParser copy whatever keys remain.
 */
#include "utils/objectParser/VersionedObjectParserTarget.h"

#include <string>

#include "utils/Errors.h"
#include "utils/NumText.h"
#include "utils/objectParser/PropertyTable.h"

namespace abacor {

bool VersionedObjectParserTarget::parseObject(nlohmann::json& object) {
  std::int32_t version = 0;
  if (object.is_object()) {
    auto it = object.find("formatVersion");
    if (it != object.end()) {
      if (it->is_number()) version = toInt32(it->get<double>());
      // Left in, the key would meet the read-only property of the same name and count as a
      // problem, which ends a strict parse.
      object.erase(it);
    }
  }
  // A value that is not an object arrives here as version 0 too, so an upgradeObject override must
  // check the type before using keys.
  if (version < formatVersion_)
    upgradeObject(object, version);
  else if (version > formatVersion_)
    downgradeObject(object, version);
  return false;
}

void VersionedObjectParserTarget::upgradeObject(nlohmann::json&, std::int32_t) {}

void VersionedObjectParserTarget::downgradeObject(nlohmann::json&, std::int32_t version) {
  throw Error("Downgrading object format (" + std::to_string(version) + "->" +
              std::to_string(formatVersion_) + ") is not implemented.");
}

// Built on first use, so a subclass can inherit it while its own static table is being
// initialised.
const ClassInfo& VersionedObjectParserTarget::versionedProperties() {
  static const ClassInfo INFO(
      "VersionedObjectParserTarget", "abacor::VersionedObjectParserTarget",
      PropertyTable<VersionedObjectParserTarget>()
          .int32("formatVersion", &VersionedObjectParserTarget::formatVersion, nullptr)
          .build());
  return INFO;
}

}  // namespace abacor
