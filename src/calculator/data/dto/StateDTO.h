#pragma once

#include <cstdint>

#include "utils/objectParser/VersionedObjectParserTarget.h"

namespace abacor {

// The saved-state record, format 3002: the version code of the app that saved it.
//   {"formatVersion": 3002, "appVersion": 3009}
// Older records are upgraded as they are (the upgrade is only logged); newer ones refused.
class StateDTO final : public VersionedObjectParserTarget {
 public:
  static constexpr std::int32_t FORMAT_VERSION = 3002;

  StateDTO() : VersionedObjectParserTarget(FORMAT_VERSION) {}

  std::int32_t appVersion() const { return appVersion_; }
  void setAppVersion(std::int32_t code) { appVersion_ = code; }

  const ClassInfo& classInfo() const override;

 protected:
  void upgradeObject(nlohmann::json& object, std::int32_t version) override;

 private:
  std::int32_t appVersion_ = 0;
};

}  // namespace abacor
