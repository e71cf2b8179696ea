/*
 * Defines the three mode objects and the list through which the enumeration type reaches them;
 * constant initialisation makes them usable from static initialisers elsewhere.
 */
#include "calculator/data/constants/CalcMode.h"

namespace abacor {

constinit const EnumLock CalcMode::LOCK{};
constinit const EnumType CalcMode::TYPE{"CalcMode", &CalcMode::LOCK, &CalcMode::tagged};
constinit const CalcMode CalcMode::COMPUTE{"COMPUTE", -1};
constinit const CalcMode CalcMode::STANDARD_DEVIATION{"STANDARD_DEVIATION", -1};
constinit const CalcMode CalcMode::REGRESSION{"REGRESSION", -1};

std::span<const EnumBase* const> CalcMode::tagged() {
  static const EnumBase* const VALUES[] = {&COMPUTE, &STANDARD_DEVIATION, &REGRESSION};
  return VALUES;
}

}  // namespace abacor
