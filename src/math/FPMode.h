#pragma once

#include <span>

#include "utils/enum/EnumBase.h"

namespace abacor {

// The floating-point mode: DIRECT compares reals exactly; MATHIC compares with the context's tolerances and
// gives exact circular functions on right angles.
class FPMode final : public EnumBase {
 public:
  static const FPMode DIRECT;
  static const FPMode MATHIC;

  static const EnumType TYPE;
  static const FPMode& defaultValue() { return DIRECT; }

 private:
  static const EnumLock LOCK;
  constexpr FPMode(const char* name, int ordinal) : EnumBase(LOCK, TYPE, name, ordinal) {}
  static std::span<const EnumBase* const> tagged();
};

}  // namespace abacor
