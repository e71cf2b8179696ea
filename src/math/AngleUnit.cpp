/*
 * Defines the angle units as constant-initialized objects, ready before any dynamic
 * initialization; tagged() lists them in ordinal order, so a new unit must be added there too.
 */
#include "math/AngleUnit.h"

namespace abacor {

constinit const EnumLock AngleUnit::LOCK{};
constinit const EnumType AngleUnit::TYPE{"AngleUnit", &AngleUnit::LOCK, &AngleUnit::tagged};
constinit const AngleUnit AngleUnit::DEGREE{"DEGREE", 0};
constinit const AngleUnit AngleUnit::RADIAN{"RADIAN", 1};
constinit const AngleUnit AngleUnit::GRAD{"GRAD", 2};

std::span<const EnumBase* const> AngleUnit::tagged() {
  static const EnumBase* const VALUES[] = {&DEGREE, &RADIAN, &GRAD};
  return VALUES;
}

}  // namespace abacor
