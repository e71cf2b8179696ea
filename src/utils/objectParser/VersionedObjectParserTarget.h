#pragma once

#include <cstdint>

#include "utils/objectParser/IObjectParserTarget.h"

namespace abacor {

// A parser target whose records carry a "formatVersion". Before the parser copies a
// record's keys, parseObject reads that version as an integer (absent or not a number: 0),
// removes the key and brings the record to the current version: an older record goes
// through upgradeObject (nothing changes unless a subclass says so), a newer one through
// downgradeObject, which refuses:
//   current 3004, record 3005 → Error "Downgrading object format (3005->3004) is not implemented."
// The read-only property "formatVersion" gives the current version, so it is written with
// the record; subclasses start their property tables with versionedProperties().
class VersionedObjectParserTarget : public IObjectParserCustomTarget {
 public:
  explicit VersionedObjectParserTarget(std::int32_t formatVersion) : formatVersion_(formatVersion) {}

  std::int32_t formatVersion() const { return formatVersion_; }
  bool parseObject(nlohmann::json& object) override;

 protected:
  virtual void upgradeObject(nlohmann::json& object, std::int32_t version);
  virtual void downgradeObject(nlohmann::json& object, std::int32_t version);
  static const ClassInfo& versionedProperties();

 private:
  std::int32_t formatVersion_;
};

}  // namespace abacor
