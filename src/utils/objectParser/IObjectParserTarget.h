#pragma once

#include <nlohmann/json.hpp>

#include "utils/objectParser/ClassInfo.h"

namespace abacor {

// Marks a nested section: a property whose value is such a target is filled in place by
// the object parser instead of being assigned, so sections may be read-only accessors.
class IObjectParserTarget : public ITypedObject {};

// A target that sees the parsed object first. parseObject returns true when it has handled
// the object completely; false lets the parser go on with its usual copy of the object,
// which the target may have changed.
class IObjectParserCustomTarget : public IObjectParserTarget {
 public:
  virtual bool parseObject(nlohmann::json& object) = 0;
};

}  // namespace abacor
