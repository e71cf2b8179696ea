#pragma once

namespace abacor {

// Notification names of MathSettings. None carries a payload.
class MathSettingsEventType {
 public:
  static constexpr const char* DEFAULT_ANGLE_UNIT_CHANGE = "defaultAngleUnitChange";
  static constexpr const char* LENIENT_BRACKET_CHECKING_CHANGE = "lenientBracketCheckingChange";
  static constexpr const char* NUMBER_ALLOW_LEADING_EXP_CHANGE = "numberAllowLeadingExpChange";
  static constexpr const char* NUMBER_ALLOW_SOLO_RADIX_CHANGE = "numberAllowSoloRadixChange";
};

}  // namespace abacor
