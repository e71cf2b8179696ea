#pragma once

#include <span>

#include "utils/enum/EnumBase.h"

namespace abacor {

// What the display shows: INPUT while the formula is edited, RESULT while an evaluated
// formula and its value are shown, ERROR while an evaluated formula and its error are shown.
// No ordinal is declared, so the ordinals follow the names' order: ERROR 0, INPUT 1, RESULT 2.
class DisplayState final : public EnumBase {
 public:
  static const DisplayState INPUT;
  static const DisplayState RESULT;
  static const DisplayState ERROR;

  static const EnumType TYPE;
  static const DisplayState& defaultValue() { return INPUT; }

 private:
  static const EnumLock LOCK;
  constexpr DisplayState(const char* name, int ordinal) : EnumBase(LOCK, TYPE, name, ordinal) {}
  static std::span<const EnumBase* const> tagged();
};

}  // namespace abacor
