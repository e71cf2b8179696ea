/*
 * Defines the display states and their enumeration type, all constant-initialised, so code that
 * runs during static initialisation can already point to them.
 */
#include "calculator/data/constants/DisplayState.h"

namespace abacor {

constinit const EnumLock DisplayState::LOCK{};
constinit const EnumType DisplayState::TYPE{"DisplayState", &DisplayState::LOCK, &DisplayState::tagged};
constinit const DisplayState DisplayState::INPUT{"INPUT", -1};
constinit const DisplayState DisplayState::RESULT{"RESULT", -1};
constinit const DisplayState DisplayState::ERROR{"ERROR", -1};

std::span<const EnumBase* const> DisplayState::tagged() {
  static const EnumBase* const VALUES[] = {&INPUT, &RESULT, &ERROR};
  return VALUES;
}

}  // namespace abacor
