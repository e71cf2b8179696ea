#pragma once

#include "math/AngleUnit.h"
#include "utils/EventDispatcher.h"
#include "utils/objectParser/IObjectParserTarget.h"

namespace abacor {

// The math section of the settings: the default angle unit and the three lexer options.
// Each setter stores and announces its MathSettingsEventType notification, also when the
// value did not change. Until the defaults are applied the unit is none and the options false.
class MathSettings final : public EventDispatcher, public IObjectParserTarget {
 public:
  const AngleUnit* defaultAngleUnit() const { return defaultAngleUnit_; }
  // None (a stored name that names no unit) keeps the settings sound: DEGREE is set.
  void setDefaultAngleUnit(const AngleUnit* unit);

  bool lenientBracketChecking() const { return lenientBracketChecking_; }
  void setLenientBracketChecking(bool value);
  bool numberAllowLeadingExp() const { return numberAllowLeadingExp_; }
  void setNumberAllowLeadingExp(bool value);
  bool numberAllowSoloRadix() const { return numberAllowSoloRadix_; }
  void setNumberAllowSoloRadix(bool value);

  const ClassInfo& classInfo() const override;

 private:
  const AngleUnit* defaultAngleUnit_ = nullptr;
  bool lenientBracketChecking_ = false;
  bool numberAllowLeadingExp_ = false;
  bool numberAllowSoloRadix_ = false;
};

}  // namespace abacor
