/*
 * Drives a ThemeController against a real SettingsModel and ThemeManager, with factories that make
 * recording themes. Those themes and two listeners write to one shared journal, so a test can
 * compare the order of loading, disposal and events as a single list. The fixture sets the
 * factories and the wanted names first. A test then calls initialize() and changes the settings,
 * and the controller reacts to these changes without a further call.
 */
#include <gtest/gtest.h>

#include "calculator/data/Model.h"
#include "calculator/data/settings/SettingsModel.h"
#include "calculator/ui/themes/ThemeController.h"
#include "support/LogCapture.h"
#include "themes/ThemeManager.h"
#include "utils/timer/ManualScheduler.h"
#include "utils/timer/TimerUtil.h"

namespace abacor {
namespace {

// A theme that records what the controller asks of it.
class RecordingTheme : public themes::ITheme {
 public:
  // Takes the style and scheme from the settings at creation, which lets a test see that the
  // factory was handed the configured names. The journal is held by reference and has to outlive
  // the theme.
  RecordingTheme(std::string kind, const ThemeUISettings& s, std::vector<std::string>& journal)
      : kind_(std::move(kind)), style_(s.styleName()), scheme_(s.colorSchemeName()), journal_(journal) {}
  bool isLoaded() const override { return loaded_; }
  double scale() const override { return 1; }
  const std::string& styleName() const override { return style_; }
  void setStyleName(const std::string& name) override { style_ = name; }
  const std::string& colorSchemeName() const override { return scheme_; }
  void setColorSchemeName(const std::string& name) override { scheme_ = name; }
  // The flag and the journal entry come before the event, so a LOAD listener finds isLoaded() true
  // and whatever it records lands after the "load" entry.
  void load() override {
    loaded_ = true;
    journal_.push_back(kind_ + " load");
    dispatchEvent(LOAD);
  }
  void dispose() override { journal_.push_back(kind_ + " dispose"); }
  const std::string& kind() const { return kind_; }

 private:
  std::string kind_, style_, scheme_;
  std::vector<std::string>& journal_;
  bool loaded_ = false;
};

class ThemeControllerTest : public testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the manager, whose theme writes to it when disposed
  ManualScheduler scheduler;
  TimerUtil timers{scheduler};
  Model model;
  SettingsModel settings;
  themes::ThemeManager manager;
  // Captures error messages; the tests rely on take() also emptying the capture, as a second call
  // returns just the newer message.
  LogCapture log{{LogLevel::ERR}};
  // Declared last and so destroyed first, while the objects it was built from still exist.
  ThemeController controller{model, settings, manager, timers, themes::ScreenInfo{}};

  void SetUp() override {
    auto factory = [this](std::string kind) {
      // Copies kind, because the returned factory is called long after factory() has returned.
      return [this, kind](const ThemeUISettings& s) {
        return std::make_unique<RecordingTheme>(kind, s, journal);
      };
    };
    controller.setThemeFactories({{"Corvane", factory("corvane")}, {"Other", factory("other")}},
                                 factory("fallback"));
    auto& theme = settings.ui().theme();
    theme.setName("Corvane");
    theme.setStyleName("rounded");
    theme.setColorSchemeName("solarized-dark");
    manager.addEventListener(themes::ITheme::VALIDATE,
                             [this](const Event&) { journal.push_back("validate"); });
    controller.addEventListener(ThemeController::INIT, [this](const Event&) { journal.push_back("init"); });
  }
  // The cast holds only for themes made by the fixture's factories; a test that uses the default
  // factory has to go through manager.theme(). With no theme the result is null.
  RecordingTheme* current() const { return static_cast<RecordingTheme*>(manager.theme()); }
};

TEST_F(ThemeControllerTest, FirstLoadAnnouncesInitOnceAndLaterLoadsAskForValidation) {
  controller.initialize();
  // The first load ends in "init" and not in "validate"; for a later switch it is the other way
  // round.
  EXPECT_EQ(journal, (std::vector<std::string>{"corvane load", "init"}));
  EXPECT_EQ(current()->styleName(), "rounded");
  EXPECT_EQ(current()->colorSchemeName(), "solarized-dark");
  journal.clear();
  settings.ui().theme().setName("Other");
  // The old theme is disposed of before its successor loads.
  EXPECT_EQ(journal, (std::vector<std::string>{"corvane dispose", "other load", "validate"}));
  journal.clear();
  settings.ui().theme().setName("Other");  // the same name again: nothing
  EXPECT_TRUE(journal.empty());
}

TEST_F(ThemeControllerTest, UnknownThemeNameLogsAndKeepsTheThemeOrFallsBackWhenThereIsNone) {
  // Set before initialize(), so the manager has no theme yet and the fallback factory has to
  // supply one.
  settings.ui().theme().setName("Nope");
  controller.initialize();
  EXPECT_EQ(log.take(), (std::vector<std::string>{"ThemeController: Unknown theme: Nope"}));
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->kind(), "fallback");
  journal.clear();
  settings.ui().theme().setName("Gone");
  EXPECT_EQ(log.take(), (std::vector<std::string>{"ThemeController: Unknown theme: Gone"}));
  EXPECT_EQ(current()->kind(), "fallback");
  // An empty journal shows that the fallback was neither disposed of nor loaded a second time.
  EXPECT_TRUE(journal.empty());
}

TEST_F(ThemeControllerTest, StyleAndSchemeNamesArePassedOnToTheSameThemeObject) {
  controller.initialize();
  // Kept to compare identity later: new style and scheme names must change this object, not build
  // another.
  auto* theme = current();
  settings.ui().theme().setColorSchemeName("solarized-light");
  settings.ui().theme().setStyleName("flat");
  EXPECT_EQ(current(), theme);
  EXPECT_EQ(theme->colorSchemeName(), "solarized-light");
  EXPECT_EQ(theme->styleName(), "flat");
}

TEST_F(ThemeControllerTest, TheDefaultFactoryMakesALoadedCorvaneTheme) {
  // A second controller on the same manager, without setThemeFactories(), so its built-in factory
  // is used. The fixture's own controller stays uninitialized here.
  ThemeController real{model, settings, manager, timers, themes::ScreenInfo{}};
  int inits = 0;
  real.addEventListener(ThemeController::INIT, [&](const Event&) { ++inits; });
  real.initialize();
  ASSERT_NE(manager.theme(), nullptr);
  EXPECT_TRUE(manager.theme()->isLoaded());
  EXPECT_EQ(manager.theme()->colorSchemeName(), "solarized-dark");
  EXPECT_DOUBLE_EQ(manager.theme()->scale(), 125.0 / 264);
  EXPECT_EQ(inits, 1);
}

}  // namespace
}  // namespace abacor
