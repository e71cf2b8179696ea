/*
 * Stores the math options, sends an event for each set call, and describes the options to the
 * object parser. The property table ties each stored key to the getter and setter used by other
 * callers, so both ways share one path.
 */
#include "calculator/data/settings/MathSettings.h"

#include "calculator/events/MathSettingsEventType.h"
#include "debug/Logger.h"
#include "utils/objectParser/PropertyTable.h"

namespace abacor {

void MathSettings::setDefaultAngleUnit(const AngleUnit* unit) {
  // The fallback is chosen before storing, so once this has been called the unit is no longer
  // null.
  if (unit == nullptr) {
    Logger::warn(this, "No known angle unit given; using", AngleUnit::defaultValue().toString());
    unit = &AngleUnit::defaultValue();
  }
  // The value is stored before the event goes out, so a listener that asks the getter sees the new
  // one. The other setters keep this order.
  defaultAngleUnit_ = unit;
  dispatchEvent(MathSettingsEventType::DEFAULT_ANGLE_UNIT_CHANGE);
}

void MathSettings::setLenientBracketChecking(bool value) {
  lenientBracketChecking_ = value;
  dispatchEvent(MathSettingsEventType::LENIENT_BRACKET_CHECKING_CHANGE);
}

void MathSettings::setNumberAllowLeadingExp(bool value) {
  numberAllowLeadingExp_ = value;
  dispatchEvent(MathSettingsEventType::NUMBER_ALLOW_LEADING_EXP_CHANGE);
}

void MathSettings::setNumberAllowSoloRadix(bool value) {
  numberAllowSoloRadix_ = value;
  dispatchEvent(MathSettingsEventType::NUMBER_ALLOW_SOLO_RADIX_CHANGE);
}

const ClassInfo& MathSettings::classInfo() const {
  using T = MathSettings;
  // Built on the first call and shared by all instances. The strings are the stored keys: renaming
  // one would cut it off from values already saved.
  static const ClassInfo INFO(
      "MathSettings", "abacor::MathSettings",
      PropertyTable<T>()
          .enumeration<AngleUnit>("defaultAngleUnit", &T::defaultAngleUnit, &T::setDefaultAngleUnit)
          .boolean("lenientBracketChecking", &T::lenientBracketChecking, &T::setLenientBracketChecking)
          .boolean("numberAllowLeadingExp", &T::numberAllowLeadingExp, &T::setNumberAllowLeadingExp)
          .boolean("numberAllowSoloRadix", &T::numberAllowSoloRadix, &T::setNumberAllowSoloRadix)
          .build());
  return INFO;
}

}  // namespace abacor
