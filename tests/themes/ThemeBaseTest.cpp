/*
 * Drives a theme through loading, name changes, screen changes and table parsing, and compares
 * what ran with what was announced. A subclass counts hook runs and a hand-advanced scheduler
 * replaces the clock, so a test changes something, moves the time on and reads the counters.
 * Loading already runs the style and colour hooks once without an announcement, so tests that load
 * first expect totals of 2 after one further change. The later tests need no timer: they check
 * scale arithmetic, window measures, and how style, colour and texture texts become tables that
 * survive a failed parse.
 */
#include <gtest/gtest.h>

#include "themes/ThemeBase.h"
#include "utils/Errors.h"
#include "utils/timer/ManualScheduler.h"
#include "utils/timer/TimerUtil.h"

namespace abacor::themes {
namespace {

// A theme whose hooks count their runs and which loads synchronously like the real one.
class CountingTheme : public ThemeBase {
 public:
  using ThemeBase::ThemeBase;
  int styleRuns = 0, schemeRuns = 0, themeRuns = 0;
  // Runs inside validateStyle() when set, which lets a test change the theme in the middle of a
  // validation. Empty means the hook just counts.
  std::function<void()> onValidateStyle;

  // LOAD goes out after setLoaded(), so a listener that asks isLoaded() during the event already
  // gets true.
  void load() override {
    initialize();
    setLoaded();
    dispatchEvent(LOAD);
  }
  using ThemeBase::getFontSize;
  using ThemeBase::parseColorSchemeJSON;
  using ThemeBase::parseStyleJSON;
  using ThemeBase::parseTextureMetadataJSON;
  using ThemeBase::setBaseStyle;

 protected:
  void validateStyle() override {
    ++styleRuns;
    if (onValidateStyle) onValidateStyle();
  }
  void validateColorScheme() override { ++schemeRuns; }
  void validateTheme() override { ++themeRuns; }
};

// The order of the members matters: timers refers to the scheduler and theme to timers, so they
// are built in this order and destroyed in reverse. A theme that cancels its timer while being
// destroyed still finds both alive.
class ThemeBaseTest : public testing::Test {
 protected:
  ManualScheduler scheduler;
  TimerUtil timers{scheduler};
  // The default screen has 125 dpi, so with a design density of 264 this theme's scale is 125 ÷
  // 264, about 0.473.
  CountingTheme theme{timers, ScreenInfo{}, "rounded", "solarized-dark", true, 264};
  int validates = 0;

  void SetUp() override {
    // Registered before any test calls load(), so an announcement made while loading would be
    // counted too.
    theme.addEventListener(ITheme::VALIDATE, [this](const Event&) { ++validates; });
  }
};

TEST_F(ThemeBaseTest, FirstValidationInsideLoadReadsBothTablesAndAnnouncesNothing) {
  EXPECT_EQ(theme.invalidationFlags(), 3u);
  int loads = 0;
  theme.addEventListener(ITheme::LOAD, [&](const Event&) { ++loads; });
  theme.load();
  EXPECT_EQ(theme.styleRuns, 1);
  EXPECT_EQ(theme.schemeRuns, 1);
  EXPECT_EQ(theme.themeRuns, 0);
  EXPECT_EQ(validates, 0);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(theme.isLoaded());
}

// The first change starts the 20 ms and the second does not restart them: changes at 0 and 10 ms,
// nothing at 19, one validation at 20. A restarted timer would fire at 30 and fail the check.
TEST_F(ThemeBaseTest, NameChangesWithin20MsCoalesceIntoOneValidation) {
  theme.load();
  theme.setStyleName("flat");
  scheduler.advance(10);
  theme.setColorSchemeName("solarized-light");
  EXPECT_EQ(scheduler.pendingCount(), 1u);
  scheduler.advance(9);
  EXPECT_EQ(validates, 0);
  scheduler.advance(1);
  EXPECT_EQ(validates, 1);
  EXPECT_EQ(theme.styleRuns, 2);
  EXPECT_EQ(theme.schemeRuns, 2);
  EXPECT_EQ(theme.themeRuns, 1);
  // A long further wait shows that the timer fires once and does not repeat.
  scheduler.advance(100);
  EXPECT_EQ(validates, 1);
}

TEST_F(ThemeBaseTest, AnEqualNameSchedulesNothing) {
  theme.load();
  theme.setStyleName("rounded");
  theme.setColorSchemeName("solarized-dark");
  EXPECT_FALSE(theme.isValidationPending());
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

// A direct call announces even when no hook has work. styleRuns stays at the 1 that came from
// load().
TEST_F(ThemeBaseTest, DirectValidateWithNothingPendingAnnouncesButSkipsValidateTheme) {
  theme.load();
  theme.validate();
  EXPECT_EQ(validates, 1);
  EXPECT_EQ(theme.themeRuns, 0);
  EXPECT_EQ(theme.styleRuns, 1);
}

TEST_F(ThemeBaseTest, DirectValidateRunsWhatIsPendingAndCancelsTheTimer) {
  theme.load();
  // Only the colour scheme becomes pending, so the style hook must not run again: schemeRuns goes
  // from 1 to 2 while styleRuns stays at 1.
  theme.setColorSchemeName("solarized-light");
  theme.validate();
  EXPECT_EQ(theme.schemeRuns, 2);
  EXPECT_EQ(theme.styleRuns, 1);
  EXPECT_EQ(validates, 1);
  // Goes well past the 20 ms delay. A timer left running by validate() would announce a second
  // time here.
  scheduler.advance(50);
  EXPECT_EQ(validates, 1);
}

TEST_F(ThemeBaseTest, AHookThatChangesANameAgainDefersTheAnnouncementToTheNextValidation) {
  theme.load();
  // The hook changes the other name while the validation at 20 ms is running. That makes new work
  // pending, so listeners hear nothing until the pass at 40 ms has dealt with it.
  theme.onValidateStyle = [this] { theme.setColorSchemeName("solarized-light"); };
  theme.setStyleName("flat");
  scheduler.advance(20);
  EXPECT_EQ(validates, 0);
  theme.onValidateStyle = nullptr;
  scheduler.advance(20);
  EXPECT_EQ(validates, 1);
  // One run from load() and one for the name set in the hook: the colour scheme is not read twice
  // for a single change.
  EXPECT_EQ(theme.schemeRuns, 2);
}

TEST_F(ThemeBaseTest, DisposeAndDestructionCancelThePendingValidation) {
  theme.load();
  theme.setStyleName("flat");
  theme.dispose();
  scheduler.advance(50);
  EXPECT_EQ(validates, 0);
  {
    // The scheduler and timers belong to the fixture and outlive this block, so the destructor
    // must withdraw the callback itself.
    CountingTheme other{timers, ScreenInfo{}, "a", "b"};
    other.setStyleName("c");
  }
  scheduler.advance(50);  // would run on a destroyed theme
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(ThemeBaseTest, LoadOfTheBaseClassIsAbstract) {
  ThemeBase base(timers, ScreenInfo{});
  EXPECT_THROW(
      {
        try {
          // The inner handler checks the message and rethrows, so that EXPECT_THROW can still
          // check the exact type.
          base.load();
        } catch (const Error& e) {
          EXPECT_STREQ(e.what(), "Illegal abstract method call.");
          throw;
        }
      },
      AbstractMethodError);
}

// One row of the scale table. scaled48 is 48 × scale rounded to the nearest integer, for example
// 48 × 125 ÷ 326 = 18.4, which gives 18.
struct ScaleCase {
  ScreenInfo screen;
  bool scaleToDensity;
  int designDensity;
  double scale;
  int scaled48;
};

TEST(ThemeBaseScaleTest, ScaleFromTheScreenDensityAndTheDesignDensity) {
  ScreenInfo retina;
  retina.dpi = 250;
  retina.contentScaleFactor = 2;
  ScreenInfo retinaHigh = retina;
  // With highResolution set, the 250 dpi are used undivided, so the scale is twice that of the
  // plain retina screen.
  retinaHigh.highResolution = true;
  const ScaleCase cases[] = {
      {ScreenInfo{}, true, 264, 125.0 / 264, 23},
      {ScreenInfo{}, true, 326, 125.0 / 326, 18},
      {ScreenInfo{}, false, 264, 1, 48},     // not scaled to density: reference = screen
      {ScreenInfo{}, true, 0, 1, 48},        // no design density given
      {retina, true, 264, 125.0 / 264, 23},  // 250 ÷ (2 ÷ 1) = 125
      {retinaHigh, true, 264, 250.0 / 264, 45},
  };
  ManualScheduler scheduler;
  TimerUtil timers(scheduler);
  for (const auto& c : cases) {
    CountingTheme theme(timers, c.screen, "", "", c.scaleToDensity, c.designDensity);
    theme.load();
    EXPECT_DOUBLE_EQ(theme.scale(), c.scale) << c.designDensity;
    EXPECT_EQ(theme.scaleValue(48), c.scaled48) << c.designDensity;
    // Negative values round by magnitude, like positive ones: at 125 ÷ 326, -4 becomes -1.53 and
    // then -2. Plain truncation would give -1.
    EXPECT_EQ(theme.scaleValue(-4), -static_cast<int>(std::lround(4 * c.scale)));
  }
}

// At 125 dpi, 500 × 400 has a diagonal of 640 pixels or 5.1 inches and counts as tablet sized,
// while 480 × 360 has 600 pixels or 4.8 inches and does not.
TEST(ScreenInfoTest, ADesktopWindowIsTabletSizedUnlessItsDiagonalIsBelowFiveInches) {
  EXPECT_TRUE(ScreenInfo::forWindow(800, 600).tabletSized);
  EXPECT_TRUE(ScreenInfo::forWindow(500, 400).tabletSized);
  EXPECT_FALSE(ScreenInfo::forWindow(480, 360).tabletSized);
  EXPECT_EQ(ScreenInfo::forWindow(320, 480).dpi, 125);
}

TEST(ScreenInfoTest, ContentScalesWithTheSmallerRatioToTheDesignWindowInSixteenthsFromOneToThree) {
  const struct {
    int width, height;
    double scale;
  } cases[] = {
      {480, 760, 1},   {360, 560, 1},      {960, 1520, 2},  {1280, 1024, 1.3125},  // 1024 ÷ 760 = 1.347
      {3000, 760, 1},  {960, 5000, 2},     {4000, 3000, 3}, {0, 0, 1},
      {509, 806, 1.0}, {510, 808, 1.0625},  // 510 ÷ 480 = 1.0625 and 808 ÷ 760 = 1.063
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ScreenInfo::windowScaleFor(c.width, c.height), c.scale) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(ScreenInfo::forWindow(c.width, c.height).windowScale, c.scale);
  }
}

TEST(ThemeBaseScaleTest, TheScaleFollowsTheScreenAndOnlyAChangeOfItValidates) {
  ManualScheduler scheduler;
  TimerUtil timers(scheduler);
  CountingTheme theme(timers, ScreenInfo{}, "", "", true, 264);
  int validates = 0;
  theme.addEventListener(ITheme::VALIDATE, [&](const Event&) { ++validates; });
  ScreenInfo big;
  big.windowScale = 2;
  theme.setScreen(big);  // before loading: load() builds at this scale, nothing is announced
  EXPECT_EQ(validates, 0);
  theme.load();
  EXPECT_DOUBLE_EQ(theme.scale(), 2 * 125.0 / 264);
  EXPECT_EQ(theme.scaleValue(48), 45);
  // The same screen again leaves the scale as it is, so nothing is announced even though the theme
  // is now loaded.
  theme.setScreen(big);
  EXPECT_EQ(validates, 0);
  // Going back to a window scale of 1 changes the scale, and the validation runs inside this call:
  // the scheduler is not advanced anywhere in this test.
  theme.setScreen(ScreenInfo{});
  EXPECT_EQ(validates, 1);
  EXPECT_EQ(theme.themeRuns, 1);
  EXPECT_EQ(theme.scaleValue(48), 23);
  EXPECT_FALSE(theme.isValidationPending());
}

TEST_F(ThemeBaseTest, StyleFileIsLaidOverTheBaseStyleWhichStaysUnchanged) {
  theme.setBaseStyle({{"font-size-small", 24}, {"font-size-large", 32}, {"nested", {{"a", 1}, {"b", 2}}}});
  theme.load();
  // Loading alone fills no style table here, because this subclass's validateStyle() just counts.
  EXPECT_FALSE(theme.isStyleInitialized());
  // Objects are merged key by key, so "a" inside "nested" survives although the file names just
  // "b".
  theme.parseStyleJSON(R"({"font-size-large": 40, "nested": {"b": 3}})");
  EXPECT_EQ(theme.getStyle("font-size-small"), 24);
  EXPECT_EQ(theme.getStyle("font-size-large"), 40);
  EXPECT_EQ(theme.getStyle("nested"), (nlohmann::json{{"a", 1}, {"b", 3}}));
  EXPECT_EQ(theme.baseStyle()["font-size-large"], 32);
  EXPECT_EQ(theme.getFontSize("font-size-large"), 19);  // 40 × 125 ÷ 264 = 18.9
  // A missing entry reads as null through getStyle(), but getFontSize() needs a number to scale
  // and throws.
  EXPECT_TRUE(theme.getStyle("missing").is_null());
  EXPECT_THROW(theme.getFontSize("missing"), Error);
  // A damaged file keeps the table in use.
  EXPECT_THROW(theme.parseStyleJSON("{\"font-size-large\": "), Error);
  // Well-formed JSON is not enough: the top level must be an object.
  EXPECT_THROW(theme.parseStyleJSON("[1]"), Error);
  EXPECT_EQ(theme.getStyle("font-size-large"), 40);
}

TEST_F(ThemeBaseTest, ColorSchemeTextsBecomeIntegersAndAlphasStay) {
  theme.parseColorSchemeJSON(
      R"({"black": "0x000000", "stage": "0x002b36", "decimal": "12", "alpha": 0.8,
          "states": {"up": "0x073642", "down": "0x839496"}})");
  EXPECT_EQ(theme.getColorNumber("black"), 0u);
  EXPECT_TRUE(theme.getColor("black").is_number_integer());
  EXPECT_EQ(theme.getColorNumber("stage"), 0x002b36u);
  EXPECT_EQ(theme.getColorNumber("decimal"), 12u);
  EXPECT_DOUBLE_EQ(theme.getAlpha("alpha"), 0.8);
  EXPECT_EQ(theme.getColor("states")["down"], 0x839496u);
  EXPECT_THROW(theme.getColorNumber("missing"), Error);
  // In order: a word that is no number, a prefix without digits inside a nested object, a number
  // wider than 32 bits, and text that is not JSON. The check after the loop shows that the earlier
  // table is still in use.
  for (const char* bad : {R"({"a": "red"})", R"({"a": {"up": "0x"}})", R"({"a": "0x1000000000"})", "nope"})
    EXPECT_THROW(theme.parseColorSchemeJSON(bad), Error) << bad;
  EXPECT_EQ(theme.getColorNumber("stage"), 0x002b36u);
}

TEST_F(ThemeBaseTest, TextureMetadataIsScaledAndAliasChainsEndAtTheObject) {
  theme.load();
  theme.parseTextureMetadataJSON(R"({
    "button-white": {"scale9Grid": [15, 15, 30, 30]},
    "arrow": {"pivotX": 264, "pivotY": 0},
    "tone": "button-white",
    "tone-selected": "tone",
    "tone-again": "tone-selected"})");
  // Held by reference through the failing parses below, so the final size check looks at the
  // theme's current table and not at a copy.
  const auto& table = theme.textureMetadata();
  const double s = 125.0 / 264;
  ASSERT_TRUE(table.at("button-white").scale9Grid);
  // Metadata keeps fractions, unlike scaleValue(): 30 × 125 ÷ 264 stays 14.2.
  EXPECT_DOUBLE_EQ((*table.at("button-white").scale9Grid)[2], 30 * s);
  EXPECT_DOUBLE_EQ(*table.at("arrow").pivotX, 125);
  EXPECT_FALSE(table.at("arrow").scale9Grid);
  for (const char* alias : {"tone", "tone-selected", "tone-again"})
    EXPECT_EQ(table.at(alias), table.at("button-white")) << alias;
  // In order: an alias without a target, two aliases that point at each other, a grid with two
  // numbers instead of four, and an entry that is neither object nor text. The cycle must end in
  // an error and not in an endless search.
  for (const char* bad :
       {R"({"a": "b"})", R"({"a": "b", "b": "a"})", R"({"a": {"scale9Grid": [1, 2]}})", R"({"a": 5})"})
    EXPECT_THROW(theme.parseTextureMetadataJSON(bad), Error) << bad;
  EXPECT_EQ(table.size(), 5u);
}

}  // namespace
}  // namespace abacor::themes
