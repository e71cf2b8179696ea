/*
 * Defines the rounding modes as constant-initialized objects and lists them for the enumeration
 * type. They carry no behaviour: MathExt::round compares their addresses and picks the arithmetic,
 * treating a mode it does not name as UNNECESSARY, so a new mode needs a branch there as well.
 */
#include "math/RoundingMode.h"

namespace abacor {

constinit const EnumLock RoundingMode::LOCK{};
constinit const EnumType RoundingMode::TYPE{"RoundingMode", &RoundingMode::LOCK, &RoundingMode::tagged};
// The ordinal -1 marks a mode whose number is not declared but follows from its name.
constinit const RoundingMode RoundingMode::AWAY_FROM_ZERO{"AWAY_FROM_ZERO", -1};
constinit const RoundingMode RoundingMode::CEILING{"CEILING", -1};
constinit const RoundingMode RoundingMode::FLOOR{"FLOOR", -1};
constinit const RoundingMode RoundingMode::HALF_AWAY_FROM_ZERO{"HALF_AWAY_FROM_ZERO", -1};
constinit const RoundingMode RoundingMode::HALF_DOWN{"HALF_DOWN", -1};
constinit const RoundingMode RoundingMode::HALF_EVEN{"HALF_EVEN", -1};
constinit const RoundingMode RoundingMode::HALF_ODD{"HALF_ODD", -1};
constinit const RoundingMode RoundingMode::HALF_TOWARDS_ZERO{"HALF_TOWARDS_ZERO", -1};
constinit const RoundingMode RoundingMode::HALF_UP{"HALF_UP", -1};
constinit const RoundingMode RoundingMode::NONE{"NONE", -1};
constinit const RoundingMode RoundingMode::TOWARDS_ZERO{"TOWARDS_ZERO", -1};
constinit const RoundingMode RoundingMode::UNNECESSARY{"UNNECESSARY", -1};

std::span<const EnumBase* const> RoundingMode::tagged() {
  // The array is static because the returned span only points into it. Keep the entries in
  // alphabetical order, which the ordinals follow.
  static const EnumBase* const VALUES[] = {&AWAY_FROM_ZERO, &CEILING,   &FLOOR,        &HALF_AWAY_FROM_ZERO,
                                           &HALF_DOWN,      &HALF_EVEN, &HALF_ODD,     &HALF_TOWARDS_ZERO,
                                           &HALF_UP,        &NONE,      &TOWARDS_ZERO, &UNNECESSARY};
  return VALUES;
}

}  // namespace abacor
