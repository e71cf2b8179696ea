/*
 * Loads the theme from the shipped resources and checks what reaches real widgets: sizes, tinted
 * skins, fonts and palettes. A control gets its look through the style providers of a theme, set
 * on it or on an ancestor, and the tests then read its properties or grab a pixel of what it
 * draws. State changes show only after a validation pass, so validateNow comes before each sample
 * that follows one. Timers run on a manual clock, which lets the scheme switch be tested without
 * waiting.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include "kit/Button.h"
#include "kit/ImageSkin.h"
#include "kit/Label.h"
#include "kit/LayoutGroup.h"
#include "kit/SkinPixmapCache.h"
#include "kit/Slider.h"
#include "kit/StyleProviders.h"
#include "kit/ToggleButton.h"
#include "kit/ValidationQueue.h"
#include "themes/ApplyStylesToTree.h"
#include "themes/CorvaneTestTheme.h"
#include "themes/CorvaneThemeBase.h"
#include "utils/timer/ManualScheduler.h"
#include "utils/timer/TimerUtil.h"

namespace abacor::themes {
namespace {

using test::CorvaneTestTheme;

// Holds the clock and timers that the themes of a test share. The scheduler is declared first
// because the timers are built on it and must be destroyed before it.
class CorvaneThemeBaseTest : public testing::Test {
 protected:
  ManualScheduler scheduler;
  TimerUtil timers{scheduler};

  static void show(QWidget& w, int width, int height) {
    w.resize(width, height);
    w.show();
    // A failed ASSERT leaves only this helper, not the test that called it; the helper has to
    // return void for it to compile.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    kit::validateNow();
  }
  // A pixel of the skin left of the label, clear of the rounded corners.
  static QColor skinPixel(QWidget& w) { return w.grab().toImage().pixelColor(6, w.height() / 2); }
};

TEST_F(CorvaneThemeBaseTest, TabletAndPhoneScreensScaleFromTheirDesignDensity) {
  ScreenInfo phone;
  phone.tabletSized = false;
  // A default ScreenInfo counts as tablet sized, which gives the density 264; only the phone has
  // to be set up.
  CorvaneTestTheme tablet(timers, ScreenInfo{}, "solarized-dark");
  CorvaneTestTheme small(timers, phone, "solarized-dark");
  tablet.load();
  small.load();
  EXPECT_EQ(tablet.designDensity(), 264);
  EXPECT_EQ(small.designDensity(), 326);
  struct Row {
    int tablet, phone, design;
  } rows[] = {
      {tablet.gridSize, small.gridSize, 88},           {tablet.controlSize, small.controlSize, 58},
      {tablet.gutterSize, small.gutterSize, 22},       {tablet.popUpFillSize, small.popUpFillSize, 552},
      {tablet.largeFontSize, small.largeFontSize, 32}, {tablet.tinyFontSize, small.tinyFontSize, 22}};
  for (const Row& r : rows) {
    // Each size is rounded on its own: the design size 88 gives 42 on the tablet (41.67) and 34 on
    // the phone (33.74).
    EXPECT_EQ(r.tablet, std::lround(r.design * 125.0 / 264)) << r.design;
    EXPECT_EQ(r.phone, std::lround(r.design * 125.0 / 326)) << r.design;
  }
  EXPECT_EQ(tablet.calloutArrowGap, -2);
  // Three grid cells and the two gutters between them, added up from sizes already rounded: 88
  // became 42 and 22 became 10, so the width is 146.
  EXPECT_EQ(tablet.wideControlSize, 3 * 42 + 2 * 10);
}

TEST_F(CorvaneThemeBaseTest, ButtonStatesAreTheWhiteTextureTintedByTheScheme) {
  // The theme is declared before the control in these tests, so the control is destroyed first and
  // does not outlive the providers it points to.
  CorvaneTestTheme theme(timers, ScreenInfo{}, "solarized-dark");
  theme.load();
  kit::Button button("7");
  button.setStyleProviders(&theme.styleProviders());
  show(button, 80, 60);
  // Tinting multiplies the texture by the colour, and white times a colour is that colour, so the
  // pixel can be compared exactly.
  EXPECT_EQ(skinPixel(button), QColor(0x07, 0x36, 0x42));
  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, {40, 30});
  kit::validateNow();
  EXPECT_EQ(skinPixel(button), QColor(0x83, 0x94, 0x96));
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, {40, 30});
  // Disabled only after the release, so that the pressed state is over before the next sample.
  button.setEnabled(false);
  kit::validateNow();
  // The disabled background equals the up colour in this scheme; the text colour checked next is
  // what sets the state apart.
  EXPECT_EQ(skinPixel(button), QColor(0x07, 0x36, 0x42));
  EXPECT_EQ(button.fontStylesFor(kit::ControlState::Disabled).color, QColor(0x58, 0x6e, 0x75));
  EXPECT_TRUE(button.fontStylesFor(kit::ControlState::Up).font.bold());
  EXPECT_DOUBLE_EQ(button.longPressDuration(), 0.3);
  EXPECT_EQ(button.minWidth(), theme.controlSize);
  // The touch area is a full grid cell, 42, although the button may be drawn as small as 27.
  EXPECT_EQ(button.minTouchWidth(), theme.gridSize);
}

TEST_F(CorvaneThemeBaseTest, ADownColourOfZeroLeavesThePressedStateInTheUpColour) {
  CorvaneTestTheme dark(timers, ScreenInfo{}, "solarized-dark");
  dark.load();
  std::string scheme(*EmbeddedResources::get("themes/corvane/colorSchemes/solarized-dark.json"));
  // Replaces the first match only; the 10 characters are the eight of the number and its two
  // quotes. If the colour were gone from the file, find would return npos and replace would throw,
  // so the test cannot pass on an unchanged scheme.
  scheme.replace(scheme.find("\"0x839496\""), 10, "\"0x000000\"");  // "button-states" down
  CorvaneTestTheme theme(timers, ScreenInfo{}, "custom", scheme);
  theme.load();
  kit::Button button("7");
  button.setStyleProviders(&theme.styleProviders());
  show(button, 80, 60);
  QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, {40, 30});
  kit::validateNow();
  // Shows that the press arrived, so the unchanged colour below comes from the missing down colour
  // and not from a missed click.
  EXPECT_TRUE(button.isDown());
  EXPECT_EQ(skinPixel(button), QColor(0x07, 0x36, 0x42));
  QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, {40, 30});
}

TEST_F(CorvaneThemeBaseTest, ToggleButtonsUseTheSelectedTextColour) {
  CorvaneTestTheme theme(timers, ScreenInfo{}, "solarized-dark");
  theme.load();
  kit::ToggleButton toggle("hyp");
  toggle.setStyleProviders(&theme.styleProviders());
  show(toggle, 80, 60);
  EXPECT_EQ(toggle.fontStylesFor(kit::ControlState::UpSelected).color, QColor(0x2a, 0xa1, 0x98));
  EXPECT_EQ(toggle.fontStylesFor(kit::ControlState::Up).color, QColor(0xee, 0xe8, 0xd5));
}

TEST_F(CorvaneThemeBaseTest, SliderTrackTexturesFollowTheSchemeName) {
  // Expected textures by scheme name; "sepia" is a name without textures of its own and falls back
  // to the plain white one.
  struct Row {
    const char* scheme;
    const char* up;
    const char* disabled;
  } rows[] = {{"solarized-dark", "_button-base02-selected", "_button-base01"},
              {"solarized-light", "_button-base2-selected", "_button-base1"},
              {"sepia", "button-white", "button-white"}};
  // All three rows load this same colour text, so a difference between their tracks can come from
  // the scheme name alone.
  const std::string lightScheme(*EmbeddedResources::get("themes/corvane/colorSchemes/solarized-light.json"));
  for (const Row& r : rows) {
    CorvaneTestTheme theme(timers, ScreenInfo{}, r.scheme, lightScheme);
    theme.load();
    kit::Slider slider;
    slider.setStyleProviders(&theme.styleProviders());
    slider.setDirection(Qt::Horizontal);
    show(slider, 200, 40);
    for (kit::Button* track : {slider.minimumTrack(), slider.maximumTrack()}) {
      auto* skin = dynamic_cast<const kit::ImageSkin*>(track->defaultSkin().get());
      // The cast gives null for a skin of another class, and the lines below dereference it.
      ASSERT_NE(skin, nullptr) << r.scheme;
      EXPECT_EQ(skin->textureFor(kit::ControlState::Up), *theme.getTexture(r.up)) << r.scheme;
      EXPECT_EQ(skin->textureFor(kit::ControlState::Disabled), *theme.getTexture(r.disabled)) << r.scheme;
      EXPECT_EQ(skin->size(), QSizeF(theme.wideControlSize, theme.controlSize));
    }
  }
}

TEST_F(CorvaneThemeBaseTest, SchemeSwitchRestylesTheTreeInOneValidation) {
  CorvaneTestTheme theme(timers, ScreenInfo{}, "solarized-dark");
  theme.load();
  EXPECT_EQ(theme.stageColor(), QColor(0x00, 0x2b, 0x36));
  // Kept to show at the end that applying the stage touched the palette of the root and not the
  // application's.
  const QColor applicationWindow = QGuiApplication::palette().color(QPalette::Window);
  kit::LayoutGroup root;
  root.setStyleProviders(&theme.styleProviders());
  theme.applyStage(root);
  EXPECT_EQ(root.palette().color(QPalette::Window), QColor(0x00, 0x2b, 0x36));
  auto* label = new kit::Label("1.5");
  auto* button = new kit::Button("=");
  root.addChild(label);
  root.addChild(button);
  show(root, 200, 100);
  button->setFixedSize(80, 60);  // keeps the sampled pixel inside the button
  kit::validateNow();
  const QColor before = skinPixel(*button);
  EXPECT_EQ(before, QColor(0x07, 0x36, 0x42));

  int validates = 0;
  // The theme only announces the change; this listener restyles the window, first the stage colour
  // and then the controls.
  theme.addEventListener(ITheme::VALIDATE, [&](const Event&) {
    ++validates;
    theme.applyStage(root);
    applyStylesToTree(root);
  });
  theme.setColorSchemeName("solarized-light");
  // The test theme reads the same style file whatever the style name is, so this call only adds a
  // second reason to validate.
  theme.setStyleName("rounded-again");
  // Both setters ran before the clock moved, so one VALIDATE has to cover them.
  scheduler.advance(20);
  kit::validateNow();
  EXPECT_EQ(validates, 1);
  EXPECT_EQ(theme.stageColor(), QColor(0xfd, 0xf6, 0xe3));
  EXPECT_EQ(root.palette().color(QPalette::Window), QColor(0xfd, 0xf6, 0xe3));
  // The label was given no palette here: Qt hands the root's window colour down to its children.
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0xfd, 0xf6, 0xe3));
  // The application's palette is no theme's.
  EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), applicationWindow);
  EXPECT_EQ(skinPixel(*button), QColor(0xee, 0xe8, 0xd5));
  EXPECT_EQ(label->textFormat().color, QColor(0x07, 0x36, 0x42));
}

// Each theme's skins draw through its own cache: a second theme's stays empty, a repaint makes
// nothing new, and disposing the theme lets its pixmaps go.
TEST_F(CorvaneThemeBaseTest, SkinsDrawThroughTheirThemesOwnPixmapCache) {
  CorvaneTestTheme theme(timers, ScreenInfo{}, "solarized-dark");
  CorvaneTestTheme other(timers, ScreenInfo{}, "solarized-dark");
  theme.load();
  other.load();
  kit::LayoutGroup root;
  root.setStyleProviders(&theme.styleProviders());
  root.addChild(new kit::Button("="));
  show(root, 200, 100);
  // pixmapsCreated counts what was ever made, so an equal count after the repaint means the
  // pixmaps were reused; size, checked after dispose, counts those still held.
  const std::size_t made = theme.skinPixmaps().pixmapsCreated();
  EXPECT_GT(made, 0u);
  EXPECT_EQ(other.skinPixmaps().pixmapsCreated(), 0u);
  root.grab();
  EXPECT_EQ(theme.skinPixmaps().pixmapsCreated(), made);
  theme.dispose();
  EXPECT_EQ(theme.skinPixmaps().size(), 0u);
}

TEST_F(CorvaneThemeBaseTest, ApplyStylesToTreeStylesChildrenBeforeTheirParent) {
  // The style functions write down the name of each control they are run on. The list and the
  // providers are declared before the root and so outlive the controls that use them.
  std::vector<QString> order;
  kit::StyleProviders styles;
  styles.forClass<kit::LayoutGroup>().setDefaultStyleFunction(
      [&](kit::Control& c) { order.push_back(c.objectName()); });
  styles.forClass<kit::Label>().setDefaultStyleFunction(
      [&](kit::Control& c) { order.push_back(c.objectName()); });
  kit::LayoutGroup root;
  // Set on the root alone; the controls below it find these providers through their ancestors.
  root.setStyleProviders(&styles);
  root.setObjectName("root");
  auto* group = new kit::LayoutGroup;
  group->setObjectName("group");
  auto* inner = new kit::Label("x");
  inner->setObjectName("inner");
  auto* plain = new QWidget;  // a plain widget between controls is walked through
  auto* deep = new kit::Label("y", plain);
  deep->setObjectName("deep");
  group->addChild(inner);
  root.addChild(group);
  root.addChild(plain);
  auto* last = new kit::Label("z");
  last->setObjectName("last");
  root.addChild(last);
  applyStylesToTree(root);
  // Siblings go in the order they were added, and each parent follows its own subtree. The plain
  // widget has no entry, and each name appears once, so adding the children ran no style function.
  EXPECT_EQ(order, (std::vector<QString>{"inner", "group", "deep", "last", "root"}));
}

}  // namespace
}  // namespace abacor::themes
