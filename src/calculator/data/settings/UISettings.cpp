/*
 * Presents the theme to the object parser as a nested section, handing out a reference to the
 * member itself.
 */
#include "calculator/data/settings/UISettings.h"

#include "utils/objectParser/PropertyTable.h"

namespace abacor {

const ClassInfo& UISettings::classInfo() const {
  static const ClassInfo INFO(
      "UISettings", "abacor::UISettings",
      PropertyTable<UISettings>()
          .section("theme", "ThemeUISettings", [](UISettings& s) -> ThemeUISettings& { return s.theme(); })
          .build());
  return INFO;
}

}  // namespace abacor
