/*
 * Stamps a record with the running app's own version code; saving does not consult the model's
 * lastAppVersion.
 */
#include "calculator/data/dto/StateConverter.h"

#include "app/AppConst.h"

namespace abacor {

StateDTO& StateConverter::saveState(StateDTO& record) const {
  record.setAppVersion(AppConst::VERSION.versionCode());
  return record;
}

StateDTO StateConverter::saveState() const {
  StateDTO record;
  saveState(record);
  return record;
}

}  // namespace abacor
