#pragma once

#include <map>
#include <string>

#include "calculator/ui/themes/AbacorCorvaneThemeBase.h"

namespace abacor {

// The calculator's theme: the base theme's atlas, texture metadata and base style, the named
// style files and the two colour schemes, all embedded, with fallbacks for names without a
// file:
//
//   style "flat" on a new theme          → "Unknown style: flat" logged, "rounded" used
//   scheme "sepia" later                 → "Unknown color scheme: sepia" logged, the scheme in
//                                          use stays
//
// load() is synchronous: the theme is built and has announced "load" when it returns.
class AbacorCorvaneTheme : public AbacorCorvaneThemeBase {
 public:
  static constexpr const char* FALLBACK_STYLE_NAME = "rounded";
  static constexpr const char* FALLBACK_COLOR_SCHEME_NAME = "solarized-dark";

  // The embedded files by name (paths of EmbeddedResources).
  static const std::map<std::string, std::string>& styleFiles();
  static const std::map<std::string, std::string>& colorSchemeFiles();

  AbacorCorvaneTheme(TimerUtil& timers, themes::ScreenInfo screen, std::string styleName,
                     std::string colorSchemeName, bool scaleToDensity = true);

  void load() override;

 protected:
  void validateStyle() override;
  void validateColorScheme() override;
};

}  // namespace abacor
