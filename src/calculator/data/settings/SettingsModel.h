#pragma once

#include <cstdint>

#include "calculator/data/settings/GeneralSettings.h"
#include "calculator/data/settings/MathSettings.h"
#include "calculator/data/settings/MiscSettings.h"
#include "calculator/data/settings/UISettings.h"
#include "utils/objectParser/VersionedObjectParserTarget.h"

namespace abacor {

// The user's settings: four sections, created with the model and filled in place by the
// object parser. Its record is versioned, current format 3004:
//   {"formatVersion": 3004, "general": {}, "ui": {"theme": {…}}, "math": {…}, "misc": {}}
// Records of version 3002 or less are upgraded: a "math" / "defaultAngleUnit" of "RADIAN"
// becomes "DEGREE" (older versions wrote RADIAN where users never chose it). Newer records
// are refused.
class SettingsModel final : public VersionedObjectParserTarget {
 public:
  static constexpr std::int32_t FORMAT_VERSION = 3004;

  SettingsModel() : VersionedObjectParserTarget(FORMAT_VERSION) {}

  GeneralSettings& general() { return general_; }
  UISettings& ui() { return ui_; }
  MathSettings& math() { return math_; }
  MiscSettings& misc() { return misc_; }
  const GeneralSettings& general() const { return general_; }
  const UISettings& ui() const { return ui_; }
  const MathSettings& math() const { return math_; }
  const MiscSettings& misc() const { return misc_; }

  const ClassInfo& classInfo() const override;

 protected:
  void upgradeObject(nlohmann::json& object, std::int32_t version) override;

 private:
  GeneralSettings general_;
  UISettings ui_;
  MathSettings math_;
  MiscSettings misc_;
};

}  // namespace abacor
