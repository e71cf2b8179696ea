/*
 * Stores the theme texts, sends an event for each set call, and lists the same texts for the
 * object parser. Getters and setters serve both the parser's table and direct callers.
 */
#include "calculator/data/settings/ThemeUISettings.h"

#include "calculator/events/ThemeUISettingsEventType.h"
#include "utils/objectParser/PropertyTable.h"

namespace abacor {

void ThemeUISettings::setName(const std::string& value) {
  // Stored first, then announced, here and in the setters below, so listeners already read the new
  // text.
  name_ = value;
  dispatchEvent(ThemeUISettingsEventType::NAME_CHANGE);
}

void ThemeUISettings::setStyleName(const std::string& value) {
  styleName_ = value;
  dispatchEvent(ThemeUISettingsEventType::STYLE_NAME_CHANGE);
}

void ThemeUISettings::setColorSchemeName(const std::string& value) {
  colorSchemeName_ = value;
  dispatchEvent(ThemeUISettingsEventType::COLOR_SCHEME_NAME_CHANGE);
}

const ClassInfo& ThemeUISettings::classInfo() const {
  using T = ThemeUISettings;
  // Built once, on the first call; the quoted names are the keys in the stored settings.
  static const ClassInfo INFO("ThemeUISettings", "abacor::ThemeUISettings",
                              PropertyTable<T>()
                                  .text("name", &T::name, &T::setName)
                                  .text("styleName", &T::styleName, &T::setStyleName)
                                  .text("colorSchemeName", &T::colorSchemeName, &T::setColorSchemeName)
                                  .build());
  return INFO;
}

}  // namespace abacor
