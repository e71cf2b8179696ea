#pragma once

#include <span>

#include "utils/enum/EnumBase.h"

namespace abacor {

// The calculation mode. Only COMPUTE has behaviour; the other two values exist for saved
// states. No ordinal is declared, so the ordinals follow the names' order: COMPUTE 0,
// REGRESSION 1, STANDARD_DEVIATION 2.
class CalcMode final : public EnumBase {
 public:
  static const CalcMode COMPUTE;
  static const CalcMode STANDARD_DEVIATION;
  static const CalcMode REGRESSION;

  static const EnumType TYPE;
  static const CalcMode& defaultValue() { return COMPUTE; }

 private:
  static const EnumLock LOCK;
  constexpr CalcMode(const char* name, int ordinal) : EnumBase(LOCK, TYPE, name, ordinal) {}
  static std::span<const EnumBase* const> tagged();
};

}  // namespace abacor
