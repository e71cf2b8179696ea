#pragma once

#include <span>

#include "utils/enum/EnumBase.h"

namespace abacor {

// The display format of results. Each value carries a digit count whose meaning depends on
// the format (the app applies it when it picks the number formatter):
//   NORMAL_1     below 10^-digits numbers switch to scientific notation   default 3
//   NORMAL_2     not used                                                 0
//   FIXED        number of fraction digits                                default 3
//   SCIENTIFIC   number of significant digits                             default 7
//   ENGINEERING  number of significant digits                             default 4
// The five values are process-wide objects, so a change of `digits` is seen by every holder
// at once. No ordinal is declared, so the ordinals follow the names' order: ENGINEERING 0,
// FIXED 1, NORMAL_1 2, NORMAL_2 3, SCIENTIFIC 4.
class ResultDisplayFormat final : public EnumBase {
 public:
  static const ResultDisplayFormat NORMAL_1;
  static const ResultDisplayFormat NORMAL_2;
  static const ResultDisplayFormat FIXED;
  static const ResultDisplayFormat SCIENTIFIC;
  static const ResultDisplayFormat ENGINEERING;

  // Class-wide defaults, themselves variables; resetDigits() applies them.
  static inline unsigned defaultDigitsNormal = 3;
  static inline unsigned defaultDigitsFixed = 3;
  static inline unsigned defaultDigitsScientific = 7;
  static inline unsigned defaultDigitsEngineering = 4;

  static const EnumType TYPE;
  static const ResultDisplayFormat& defaultValue() { return NORMAL_1; }

  unsigned digits() const { return digits_; }
  // The digit count is state of the shared value, not of the enumeration's identity.
  void setDigits(unsigned digits) const { digits_ = digits; }

  // Puts the digit counts of NORMAL_1, FIXED, SCIENTIFIC and ENGINEERING back to the
  // class-wide defaults (NORMAL_2 keeps its unused count).
  static void resetDigits();

 private:
  static const EnumLock LOCK;
  constexpr ResultDisplayFormat(const char* name, unsigned digits)
      : EnumBase(LOCK, TYPE, name, -1), digits_(digits) {}
  static std::span<const EnumBase* const> tagged();

  mutable unsigned digits_;
};

}  // namespace abacor
