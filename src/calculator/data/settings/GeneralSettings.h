#pragma once

#include "utils/EventDispatcher.h"
#include "utils/objectParser/IObjectParserTarget.h"

namespace abacor {

// The general section of the settings. It holds no setting in this version; it is written
// as an empty object and read back like the other sections, so later versions can add keys.
class GeneralSettings final : public EventDispatcher, public IObjectParserTarget {
 public:
  const ClassInfo& classInfo() const override;
};

}  // namespace abacor
