#pragma once

#include <span>

#include "utils/enum/EnumBase.h"

namespace abacor {

// How the library's rounding functions round a real to an integer. No ordinal is declared, so the ordinals
// follow the names' alphabetical order: AWAY_FROM_ZERO 0 … UNNECESSARY 11.
class RoundingMode final : public EnumBase {
 public:
  static const RoundingMode AWAY_FROM_ZERO;
  static const RoundingMode CEILING;
  static const RoundingMode FLOOR;
  static const RoundingMode HALF_AWAY_FROM_ZERO;
  static const RoundingMode HALF_DOWN;
  static const RoundingMode HALF_EVEN;
  static const RoundingMode HALF_ODD;
  static const RoundingMode HALF_TOWARDS_ZERO;
  static const RoundingMode HALF_UP;
  static const RoundingMode NONE;
  static const RoundingMode TOWARDS_ZERO;
  static const RoundingMode UNNECESSARY;

  static const EnumType TYPE;
  static const RoundingMode& defaultValue() { return HALF_AWAY_FROM_ZERO; }

 private:
  static const EnumLock LOCK;
  constexpr RoundingMode(const char* name, int ordinal) : EnumBase(LOCK, TYPE, name, ordinal) {}
  static std::span<const EnumBase* const> tagged();
};

}  // namespace abacor
