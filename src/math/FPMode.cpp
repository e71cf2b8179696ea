/*
 * Defines both floating-point modes as constant-initialized objects, so they exist before any
 * dynamic initialization in the program can use them.
 */
#include "math/FPMode.h"

namespace abacor {

constinit const EnumLock FPMode::LOCK{};
constinit const EnumType FPMode::TYPE{"FPMode", &FPMode::LOCK, &FPMode::tagged};
constinit const FPMode FPMode::DIRECT{"DIRECT", 0};
constinit const FPMode FPMode::MATHIC{"MATHIC", 1};

std::span<const EnumBase* const> FPMode::tagged() {
  static const EnumBase* const VALUES[] = {&DIRECT, &MATHIC};
  return VALUES;
}

}  // namespace abacor
