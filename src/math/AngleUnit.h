#pragma once

#include <span>

#include "utils/enum/EnumBase.h"

namespace abacor {

// The unit in which angles are read and written: DEGREE 0, RADIAN 1, GRAD 2 (declared).
class AngleUnit final : public EnumBase {
 public:
  static const AngleUnit DEGREE;
  static const AngleUnit RADIAN;
  static const AngleUnit GRAD;

  static const EnumType TYPE;
  static const AngleUnit& defaultValue() { return DEGREE; }

 private:
  static const EnumLock LOCK;
  constexpr AngleUnit(const char* name, int ordinal) : EnumBase(LOCK, TYPE, name, ordinal) {}
  static std::span<const EnumBase* const> tagged();
};

}  // namespace abacor
