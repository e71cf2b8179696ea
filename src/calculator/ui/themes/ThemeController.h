#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "themes/ITheme.h"
#include "themes/ScreenInfo.h"
#include "utils/EventDispatcher.h"

namespace abacor {

class Model;
class SettingsModel;
class ThemeUISettings;
class TimerUtil;
namespace themes {
class ThemeManager;
}

// Creates the theme named in the theme settings, installs it in the theme manager, announces
// "init" once the first theme has loaded, and passes later changes of the style and colour
// scheme names on to the installed theme.
//
//   settings name "Corvane"  → an AbacorCorvaneTheme with the settings' style and scheme names
//   settings name "Nope"     → "Unknown theme: Nope" logged; the installed theme stays, or the
//                              Corvane theme is made when none is installed yet
//
// A change of the theme name installs a new theme object (the manager disposes the old one);
// a change of the style or scheme name keeps the object and lets it validate 20 ms later.
class ThemeController : public EventDispatcher {
 public:
  static constexpr const char* INIT = "init";
  static constexpr const char* CORVANE = "Corvane";

  // Makes a theme from the theme settings; it is loaded by the manager.
  using ThemeFactory = std::function<std::unique_ptr<themes::ITheme>(const ThemeUISettings&)>;

  ThemeController(Model& model, SettingsModel& settings, themes::ThemeManager& manager, TimerUtil& timers,
                  themes::ScreenInfo screen);
  ~ThemeController() override;
  ThemeController(const ThemeController&) = delete;
  ThemeController& operator=(const ThemeController&) = delete;

  // Listens to the manager and the theme settings and installs the named theme.
  void initialize();

  // The screen the views are shown on, for themes made from now on and for the installed one
  // (which re-styles at once when its scale changes).
  void setScreen(const themes::ScreenInfo& screen);
  const themes::ScreenInfo& screen() const { return screen_; }

  // The factory table, by theme name, and the factory for names without one. Replaceable
  // before initialize.
  void setThemeFactories(std::map<std::string, ThemeFactory> factories, ThemeFactory fallback);
  std::unique_ptr<themes::ITheme> createCorvaneTheme(const ThemeUISettings& settings) const;

  Model& model() const { return model_; }
  const std::optional<std::string>& themeName() const { return themeName_; }

 private:
  ThemeUISettings& themeSettings() const;
  void onNameChange();
  void onFirstLoad();
  void onLaterLoad();
  void onStyleNameChange();
  void onColorSchemeNameChange();
  void removeListeners();

  Model& model_;
  SettingsModel& settings_;
  themes::ThemeManager& manager_;
  TimerUtil& timers_;
  themes::ScreenInfo screen_;
  std::optional<std::string> themeName_;
  std::map<std::string, ThemeFactory> factories_;
  ThemeFactory fallbackFactory_;
  ListenerId loadListener_ = 0;
  std::vector<ListenerId> settingsListeners_;
};

}  // namespace abacor
