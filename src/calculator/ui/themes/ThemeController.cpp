/*
 * Keeps the theme manager's theme in step with the theme settings. A change of name goes through a
 * table of factories and ends in a new theme object, while style and colour scheme names are
 * handed to the theme already there. The load listener is swapped after the first load, which
 * separates the one-time start signal from later theme changes.
 */
#include "calculator/ui/themes/ThemeController.h"

#include "calculator/data/settings/SettingsModel.h"
#include "calculator/events/ThemeUISettingsEventType.h"
#include "calculator/ui/themes/AbacorCorvaneTheme.h"
#include "debug/Logger.h"
#include "themes/ThemeManager.h"

namespace abacor {

ThemeController::ThemeController(Model& model, SettingsModel& settings, themes::ThemeManager& manager,
                                 TimerUtil& timers, themes::ScreenInfo screen)
    : model_(model), settings_(settings), manager_(manager), timers_(timers), screen_(screen) {
  // Registered by name and as the fallback. It reads screen_ when called, so a setScreen before
  // initialize reaches the first theme.
  auto corvane = [this](const ThemeUISettings& s) { return createCorvaneTheme(s); };
  factories_[CORVANE] = corvane;
  fallbackFactory_ = corvane;
}

// The listeners capture this, so they must go first; the manager and the settings have to outlive
// the controller.
ThemeController::~ThemeController() {
  removeListeners();
}

void ThemeController::setThemeFactories(std::map<std::string, ThemeFactory> factories,
                                        ThemeFactory fallback) {
  factories_ = std::move(factories);
  fallbackFactory_ = std::move(fallback);
}

std::unique_ptr<themes::ITheme> ThemeController::createCorvaneTheme(const ThemeUISettings& settings) const {
  return std::make_unique<AbacorCorvaneTheme>(timers_, screen_, settings.styleName(),
                                              settings.colorSchemeName());
}

void ThemeController::setScreen(const themes::ScreenInfo& screen) {
  screen_ = screen;
  if (auto* theme = manager_.theme()) theme->setScreen(screen_);
}

ThemeUISettings& ThemeController::themeSettings() const {
  return settings_.ui().theme();
}

void ThemeController::initialize() {
  // Calling initialize again must not leave two sets of listeners.
  removeListeners();
  loadListener_ = manager_.addEventListener(themes::ITheme::LOAD, [this](const Event&) { onFirstLoad(); });
  auto& theme = themeSettings();
  settingsListeners_ = {
      theme.addEventListener(ThemeUISettingsEventType::NAME_CHANGE, [this](const Event&) { onNameChange(); }),
      theme.addEventListener(ThemeUISettingsEventType::STYLE_NAME_CHANGE,
                             [this](const Event&) { onStyleNameChange(); }),
      theme.addEventListener(ThemeUISettingsEventType::COLOR_SCHEME_NAME_CHANGE,
                             [this](const Event&) { onColorSchemeNameChange(); }),
  };
  // Comes last, so that the load listener is already in place when the first theme is installed.
  onNameChange();
}

void ThemeController::onNameChange() {
  const auto& settings = themeSettings();
  const std::string& name = settings.name();
  // themeName_ is empty before the first call and then differs from every name, so the first call
  // always goes on.
  if (themeName_ == name) return;
  themeName_ = name;
  ThemeFactory factory;
  if (auto it = factories_.find(name); it != factories_.end()) factory = it->second;
  // A name whose table entry holds an empty function is treated as unknown too. themeName_ already
  // has the requested name by now, so it can differ from the theme that stays installed.
  if (!factory) {
    Logger::error(this, "Unknown theme:", name);
    if (manager_.theme() != nullptr) return;
    factory = fallbackFactory_;
  }
  manager_.setTheme(factory(settings));
}

void ThemeController::onFirstLoad() {
  manager_.removeEventListener(loadListener_);
  loadListener_ = manager_.addEventListener(themes::ITheme::LOAD, [this](const Event&) { onLaterLoad(); });
  dispatchEvent(INIT);
}

void ThemeController::onLaterLoad() {
  if (auto* theme = manager_.theme()) theme->dispatchEvent(themes::ITheme::VALIDATE);
}

void ThemeController::onStyleNameChange() {
  // Without a theme nothing needs passing on: createCorvaneTheme reads both names from the
  // settings when it runs.
  if (auto* theme = manager_.theme()) theme->setStyleName(themeSettings().styleName());
}

void ThemeController::onColorSchemeNameChange() {
  if (auto* theme = manager_.theme()) theme->setColorSchemeName(themeSettings().colorSchemeName());
}

void ThemeController::removeListeners() {
  manager_.removeEventListener(loadListener_);
  loadListener_ = 0;
  auto& theme = themeSettings();
  for (ListenerId id : settingsListeners_) theme.removeEventListener(id);
  settingsListeners_.clear();
}

}  // namespace abacor
