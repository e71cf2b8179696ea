#pragma once

#include <string>

#include "utils/EventDispatcher.h"
#include "utils/objectParser/IObjectParserTarget.h"

namespace abacor {

// The theme section of the settings: theme name, style variant and colour scheme. Each
// setter stores and announces its ThemeUISettingsEventType notification, also when the value
// did not change. Until the defaults are applied the texts are empty.
class ThemeUISettings final : public EventDispatcher, public IObjectParserTarget {
 public:
  const std::string& name() const { return name_; }
  void setName(const std::string& value);
  const std::string& styleName() const { return styleName_; }
  void setStyleName(const std::string& value);
  const std::string& colorSchemeName() const { return colorSchemeName_; }
  void setColorSchemeName(const std::string& value);

  const ClassInfo& classInfo() const override;

 private:
  std::string name_;
  std::string styleName_;
  std::string colorSchemeName_;
};

}  // namespace abacor
