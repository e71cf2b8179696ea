/*
 * Ties the four sections into one versioned record and adapts the JSON of older records.
 */
#include "calculator/data/settings/SettingsModel.h"

#include "utils/objectParser/PropertyTable.h"

namespace abacor {

void SettingsModel::upgradeObject(nlohmann::json& object, std::int32_t version) {
  // Version 3002 is still upgraded; from 3003 on a stored RADIAN stays.
  if (version > 3002 || !object.is_object()) return;
  auto math = object.find("math");
  if (math == object.end() || !math->is_object()) return;
  auto unit = math->find("defaultAngleUnit");
  // Changes the value in place; a missing unit is not added.
  if (unit != math->end() && *unit == "RADIAN") *unit = "DEGREE";
}

const ClassInfo& SettingsModel::classInfo() const {
  using T = SettingsModel;
  static const ClassInfo INFO(
      "SettingsModel", "abacor::SettingsModel",
      PropertyTable<T>()
          .inherit(versionedProperties())
          .section("general", "GeneralSettings", [](T& s) -> GeneralSettings& { return s.general(); })
          .section("ui", "UISettings", [](T& s) -> UISettings& { return s.ui(); })
          .section("math", "MathSettings", [](T& s) -> MathSettings& { return s.math(); })
          .section("misc", "MiscSettings", [](T& s) -> MiscSettings& { return s.misc(); })
          .build());
  return INFO;
}

}  // namespace abacor
