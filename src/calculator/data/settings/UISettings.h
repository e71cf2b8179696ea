#pragma once

#include "calculator/data/settings/ThemeUISettings.h"

namespace abacor {

// The user-interface section of the settings; it holds the theme section.
class UISettings final : public EventDispatcher, public IObjectParserTarget {
 public:
  ThemeUISettings& theme() { return theme_; }
  const ThemeUISettings& theme() const { return theme_; }

  const ClassInfo& classInfo() const override;

 private:
  ThemeUISettings theme_;
};

}  // namespace abacor
