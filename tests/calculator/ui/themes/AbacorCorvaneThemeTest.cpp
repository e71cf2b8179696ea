/*
 * Loads the calculator's theme with a chosen style and colour scheme and checks what it gives to
 * real widgets: sizes, fonts, colours, textures and pop-up behaviour. A widget gets the theme's
 * style providers and style names, is shown and validated, and is then read back. Changes of
 * scheme or style name wait for the scheduler, which the tests advance by hand, while a new screen
 * takes effect within the call. Either way the theme announces VALIDATE; it does not restyle
 * widgets itself here, so tests apply the styles to their tree again, directly or from a listener.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/ui/controls/Caret.h"
#include "calculator/ui/controls/FormulaRenderer.h"
#include "calculator/ui/themes/AbacorCorvaneTheme.h"
#include "kit/Alert.h"
#include "kit/Button.h"
#include "kit/ImageSkin.h"
#include "kit/LayoutGroup.h"
#include "kit/LinearLayout.h"
#include "kit/PopUpManager.h"
#include "kit/SkinPixmapCache.h"
#include "kit/StyleProviders.h"
#include "kit/TextCallout.h"
#include "kit/ToggleButton.h"
#include "kit/ValidationQueue.h"
#include "support/LogCapture.h"
#include "themes/ApplyStylesToTree.h"
#include "utils/timer/ManualScheduler.h"
#include "utils/timer/TimerUtil.h"

namespace abacor {
namespace {

using Base = AbacorCorvaneThemeBase;

class AbacorCorvaneThemeTest : public testing::Test {
 protected:
  // The scheduler stands before the timers because members are initialised in the order of
  // declaration and the timers are built on it.
  ManualScheduler scheduler;
  TimerUtil timers{scheduler};
  LogCapture log{{LogLevel::ERR}};

  // The result must outlive the widgets, which are handed the address of its style providers. The
  // tests therefore make the theme first, so that it is destroyed last.
  std::unique_ptr<AbacorCorvaneTheme> loaded(const std::string& style, const std::string& scheme) {
    auto theme = std::make_unique<AbacorCorvaneTheme>(timers, themes::ScreenInfo{}, style, scheme);
    theme->load();
    return theme;
  }
  // Styles, layout and skins are in place when this returns, since validation runs after the
  // window is exposed. Reading a widget's look before that would be too early.
  static void show(QWidget& w, int width, int height) {
    w.resize(width, height);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    kit::validateNow();
  }
  // For keys that have been styled, as the skin is dereferenced. A skin of another type makes the
  // reference cast throw std::bad_cast, which fails the test.
  static const kit::ImageSkin& skinOf(const kit::Button& key) {
    return dynamic_cast<const kit::ImageSkin&>(*key.defaultSkin());
  }
};

TEST_F(AbacorCorvaneThemeTest, UnknownNamesLogAndFallBackOnlyWhileNothingIsInUse) {
  auto theme = loaded("flat", "sepia");
  // With nothing loaded yet, both names are reported and replaced by defaults, so the theme is
  // still usable.
  EXPECT_EQ(log.take(), (std::vector<std::string>{"AbacorCorvaneTheme: Unknown style: flat",
                                                  "AbacorCorvaneTheme: Unknown color scheme: sepia"}));
  EXPECT_EQ(theme->stageColor(), QColor(0x00, 0x2b, 0x36));  // the dark fallback
  EXPECT_EQ(theme->getStyle("font-size-large"), 32);         // the rounded fallback over the base

  theme->setColorSchemeName("solarized-light");
  // Setting a name only schedules the change; it takes effect when the scheduler moves on.
  scheduler.advance(20);
  EXPECT_EQ(theme->stageColor(), QColor(0xfd, 0xf6, 0xe3));
  theme->setColorSchemeName("mauve");
  theme->setStyleName("square");
  scheduler.advance(20);
  // The style's message comes first although the scheme was set first: both names are taken up in
  // one deferred pass with its own order. The list holds just these two, so the first take()
  // emptied the log.
  EXPECT_EQ(log.take(), (std::vector<std::string>{"AbacorCorvaneTheme: Unknown style: square",
                                                  "AbacorCorvaneTheme: Unknown color scheme: mauve"}));
  EXPECT_EQ(theme->stageColor(), QColor(0xfd, 0xf6, 0xe3));  // the scheme in use stays
}

TEST_F(AbacorCorvaneThemeTest, DimensionsAndKeypadProportions) {
  auto theme = loaded("rounded", "solarized-dark");
  EXPECT_EQ(theme->mainPadding, 2);
  EXPECT_EQ(theme->displayKeypadSpacing, 6);
  EXPECT_EQ(theme->formulaTokenRendererPadding, 4);
  EXPECT_EQ(theme->mouseWheelScrollStep, 8);
  EXPECT_EQ(theme->keypadButtonHorizontalGap, 0);
  EXPECT_DOUBLE_EQ(theme->keypadFunMainHeightRatio, 0.90254);
  // The main keypad is slightly taller than the function keypad: 52.56 % against 47.44 %.
  EXPECT_NEAR(theme->mainKeypadPercentHeight(), 52.56, 0.01);
  // Two steps down in size, for labels that grow with the modes, such as "sin⁻¹" and "sinh⁻¹".
  EXPECT_EQ(theme->keypadFunButtonFontSizeSub1, 11);
  EXPECT_EQ(theme->keypadFunButtonFontSizeSub2, 9);
}

TEST_F(AbacorCorvaneThemeTest, ABiggerWindowRestylesAtOnceWithKeysTextAndSkinsScaledTogether) {
  using themes::ScreenInfo;
  auto theme = std::make_unique<AbacorCorvaneTheme>(timers, ScreenInfo::forWindow(480, 760), "rounded",
                                                    "solarized-dark");
  theme->load();
  int validates = 0;
  theme->addEventListener(themes::ITheme::VALIDATE, [&](const Event&) { ++validates; });
  // Sizes and slices are copied before the screen changes, because the theme's own values are
  // replaced in place.
  const int grid = theme->gridSize, font = theme->extraLargeFontSize;
  const QRectF slices = *theme->getTexture("button-white")->scale9Grid();
  kit::Button key("7");
  key.setStyleProviders(&theme->styleProviders());
  key.addStyleName(Base::KEYPAD_MAIN_BUTTON);
  show(key, 90, 90);
  EXPECT_EQ(key.fontStylesFor(kit::ControlState::Up).font.pixelSize(), font);

  // Exactly twice the first size in both directions, so the scale and all that hangs on it should
  // double.
  theme->setScreen(ScreenInfo::forWindow(960, 1520));
  // Announced before setScreen returns: the resize and the re-style share a frame.
  EXPECT_EQ(validates, 1);
  EXPECT_DOUBLE_EQ(theme->scale(), 2 * 125.0 / 264);
  // Sizes are whole pixels, so doubling can miss by one: 10.4 rounds to 10 and doubles to 20,
  // while 20.8 rounds to 21. The slices are fractional and have to match exactly.
  EXPECT_NEAR(theme->gridSize, 2 * grid, 1);
  EXPECT_NEAR(theme->extraLargeFontSize, 2 * font, 1);
  // Fetched again after the change, as the texture has to carry the new scale together with the
  // new slices.
  const kit::Texture& white = *theme->getTexture("button-white");
  EXPECT_DOUBLE_EQ(white.scale9Grid()->width(), 2 * slices.width());
  EXPECT_DOUBLE_EQ(white.scale(), theme->scale());
  // No listener here restyles the key, so it still has its old font until the styles are applied
  // by hand.
  themes::applyStylesToTree(key);
  EXPECT_EQ(key.fontStylesFor(kit::ControlState::Up).font.pixelSize(), theme->extraLargeFontSize);

  // The same scale again (a wider window that is no taller) re-styles nothing.
  theme->setScreen(ScreenInfo::forWindow(1400, 1520));
  EXPECT_EQ(validates, 1);
  // A window below five inches is phone-sized: the phone's design density, never below 1×.
  theme->setScreen(ScreenInfo::forWindow(300, 460));
  // The scale differs this time, so there is one more announcement, again without advancing the
  // scheduler.
  EXPECT_EQ(validates, 2);
  EXPECT_DOUBLE_EQ(theme->scale(), 125.0 / 326);
}

TEST_F(AbacorCorvaneThemeTest, TheMainGridIsSlightlyTallerThanTheFunctionGrid) {
  auto theme = loaded("rounded", "solarized-dark");
  kit::LayoutGroup keypad;
  keypad.setStyleProviders(&theme->styleProviders());
  // The column stretches both grids to the full width and leaves the theme's spacing between them.
  // Their heights are left to the theme's styles.
  auto column = std::make_shared<kit::VerticalLayout>();
  column->setHorizontalAlign(kit::HorizontalAlign::Justify);
  column->setGap(theme->keypadMainFunSpacing);
  keypad.setLayout(column);
  kit::LayoutGroup* grids[2];
  // Indexed like the grids, 0 for the function keys and 1 for the main keys; each entry holds the
  // name of the grid and that of its rows.
  const char* names[2][2] = {{Base::KEYPAD_FUN_GRID, Base::KEYPAD_FUN_ROW},
                             {Base::KEYPAD_MAIN_GRID, Base::KEYPAD_MAIN_ROW}};
  for (int g = 0; g < 2; ++g) {
    grids[g] = new kit::LayoutGroup;
    grids[g]->addStyleName(names[g][0]);
    // Both grids get two rows of three keys, so a difference in height can come from the theme
    // alone and not from the number of rows.
    for (int r = 0; r < 2; ++r) {
      auto* row = new kit::LayoutGroup;
      row->addStyleName(names[g][1]);
      for (int k = 0; k < 3; ++k) {
        auto* key = new kit::Button("1");
        key->addStyleName(g == 0 ? Base::KEYPAD_FUN_BUTTON : Base::KEYPAD_MAIN_BUTTON);
        row->addChild(key);
      }
      grids[g]->addChild(row);
    }
    keypad.addChild(grids[g]);
  }
  show(keypad, 300, 402);
  const double fun = grids[0]->height(), main = grids[1]->height();
  EXPECT_GT(main, fun);
  // Heights are whole pixels, so the ratio is met only nearly: 190 against 210, for example, gives
  // 0.9048, within 0.01 of 0.90254.
  EXPECT_NEAR(fun / main, 0.90254, 0.01);
  // Together with the spacing the two grids fill the column, with no strip left over or cut off.
  EXPECT_NEAR(fun + main + theme->keypadMainFunSpacing, 402, 1);
}

TEST_F(AbacorCorvaneThemeTest, SchemeToggleTurnsFunctionKeysToLightTexturesAndMainKeysToLightTints) {
  auto theme = loaded("rounded", "solarized-dark");
  kit::LayoutGroup row;
  row.setStyleProviders(&theme->styleProviders());
  row.addStyleName(Base::KEYPAD_MAIN_ROW);
  auto* fun = new kit::Button("sin");
  fun->addStyleName(Base::KEYPAD_FUN_BUTTON);
  auto* toggle = new kit::ToggleButton("hyp");
  toggle->addStyleName(Base::KEYPAD_FUN_BUTTON);
  auto* digit = new kit::Button("7");
  digit->addStyleName(Base::KEYPAD_MAIN_BUTTON);
  auto* equals = new kit::Button("=");
  equals->addStyleName(Base::KEYPAD_DEL_BUTTON);
  for (QWidget* key : std::initializer_list<QWidget*>{fun, toggle, digit, equals}) row.addChild(key);
  show(row, 320, 60);

  // Function keys change their look by texture, one per scheme and state. Main keys are compared
  // by tint instead, which is why the checks below ask for colours.
  EXPECT_EQ(skinOf(*fun).textureFor(kit::ControlState::Up), *theme->getTexture("_button-base02"));
  EXPECT_EQ(skinOf(*fun).textureFor(kit::ControlState::Down), *theme->getTexture("_button-base01"));
  EXPECT_EQ(skinOf(*toggle).textureFor(kit::ControlState::UpSelected),
            *theme->getTexture("_button-base02-selected"));
  EXPECT_EQ(skinOf(*digit).colorFor(kit::ControlState::Up), QColor(0x58, 0x6e, 0x75));
  EXPECT_EQ(skinOf(*equals).colorFor(kit::ControlState::Down), QColor(0xe5, 0x57, 0x19));
  // Reads a rendered pixel near the left edge at half height, away from the centred label, so it
  // shows the fill of the skin. This catches a tint that is set but not drawn.
  EXPECT_EQ(digit->grab().toImage().pixelColor(6, 30), QColor(0x58, 0x6e, 0x75));

  // Must be registered before the scheduler advances, as VALIDATE is sent during that step. It
  // restyles the row as an application would its tree.
  theme->addEventListener(themes::ITheme::VALIDATE, [&](const Event&) { themes::applyStylesToTree(row); });
  theme->setColorSchemeName("solarized-light");
  scheduler.advance(20);
  kit::validateNow();
  // The textures are looked up again by their light names; the same widgets must have switched,
  // with the selected state of the toggle included.
  EXPECT_EQ(skinOf(*fun).textureFor(kit::ControlState::Up), *theme->getTexture("_button-base2"));
  EXPECT_EQ(skinOf(*toggle).textureFor(kit::ControlState::DownSelected),
            *theme->getTexture("_button-base1-selected"));
  EXPECT_EQ(skinOf(*digit).colorFor(kit::ControlState::Up), QColor(0x93, 0xa1, 0xa1));
  EXPECT_EQ(digit->grab().toImage().pixelColor(6, 30), QColor(0x93, 0xa1, 0xa1));
  EXPECT_EQ(fun->grab().toImage().pixelColor(6, 30), QColor(0xee, 0xe8, 0xd5));
  // Restyling must not level the fonts: main keys keep the extra large size and function keys the
  // large one.
  EXPECT_EQ(digit->fontStylesFor(kit::ControlState::Up).font.pixelSize(), theme->extraLargeFontSize);
  EXPECT_EQ(fun->fontStylesFor(kit::ControlState::Up).font.pixelSize(), theme->largeFontSize);
}

TEST_F(AbacorCorvaneThemeTest, ASmallerFontKeyKeepsItsKindsSkinAndColours) {
  auto theme = loaded("rounded", "solarized-dark");
  kit::Button key("sin⁻¹");
  key.setStyleProviders(&theme->styleProviders());
  key.addStyleName(Base::KEYPAD_FUN_BUTTON);
  // The font name is added to the name of the key's kind and may change the size alone. Texture,
  // bold face and colours must still be those of a function key.
  key.addStyleName(Base::KEYPAD_SMALLER_FONT_BUTTON);
  show(key, 80, 60);
  EXPECT_EQ(skinOf(key).textureFor(kit::ControlState::Up), *theme->getTexture("_button-base02"));
  const kit::TextFormat& up = key.fontStylesFor(kit::ControlState::Up);
  EXPECT_EQ(up.font.pixelSize(), theme->keypadFunButtonFontSizeSub1);
  EXPECT_TRUE(up.font.bold());
  EXPECT_EQ(up.color, QColor(0xee, 0xe8, 0xd5));
  EXPECT_EQ(key.fontStylesFor(kit::ControlState::Disabled).color, QColor(0x58, 0x6e, 0x75));
  key.removeStyleName(Base::KEYPAD_SMALLER_FONT_BUTTON);
  key.addStyleName(Base::KEYPAD_SMALLEST_FONT_BUTTON);
  // Changed style names take effect at the next validation, so the font is read after it.
  kit::validateNow();
  EXPECT_EQ(key.fontStylesFor(kit::ControlState::Up).font.pixelSize(), theme->keypadFunButtonFontSizeSub2);
}

TEST_F(AbacorCorvaneThemeTest, TokenCellsAndTheCaretTakeTheirLookFromTheirStyleNames) {
  auto theme = loaded("rounded", "solarized-dark");
  using Cell = FormulaTokenCellText;
  struct Row {
    const char* styleName;
    QColor color;
    // The first row has no style name and stands for plain tokens. The others differ from it in
    // colour, and two of them also in italic or bold.
    bool italic, bold;
  } rows[] = {{nullptr, QColor(0x93, 0xa1, 0xa1), false, false},
              {Cell::SYNTAX_STYLE_NAME_CONSTANT, QColor(0x6c, 0x71, 0xc4), true, false},
              {Cell::SYNTAX_STYLE_NAME_MISMATCHED_BRACKET, QColor(0x26, 0x8b, 0xd2), false, true},
              {Cell::SYNTAX_STYLE_NAME_NUMBER, QColor(0x2a, 0xa1, 0x98), false, false}};
  FormulaRenderer row;
  row.setStyleProviders(&theme->styleProviders());
  show(row, 40, 40);
  EXPECT_EQ(row.cellPadding().top, theme->formulaTokenRendererPadding);
  EXPECT_EQ(row.cellPadding().bottom, theme->formulaTokenRendererPadding);
  for (const Row& r : rows) {
    const kit::TextFormat& f = row.cellTextFormat(r.styleName ? QString::fromLatin1(r.styleName) : QString());
    EXPECT_EQ(f.color, r.color) << (r.styleName ? r.styleName : "none");
    EXPECT_EQ(f.font.italic(), r.italic);
    EXPECT_EQ(f.font.bold(), r.bold);
    // The size is the same for all kinds of token; only colour and face set them apart.
    EXPECT_EQ(f.font.pixelSize(), theme->largeFontSize);
  }
  Caret caret;
  caret.setStyleProviders(&theme->styleProviders());
  show(caret, 20, 40);
  EXPECT_EQ(caret.text(), QString::fromUtf8("\u258F"));
  EXPECT_EQ(caret.textFormat().color, QColor(0xee, 0xe8, 0xd5));
  // The caret has the same lower padding as the token cells, which keeps it level with the text
  // beside it.
  EXPECT_EQ(caret.padding().bottom, theme->formulaTokenRendererPadding);
  // Outside insert mode the caret is an underscore instead of the thin bar. The text changes with
  // the next validation, not in the setter.
  caret.setInsertMode(false);
  kit::validateNow();
  EXPECT_EQ(caret.text(), "_");
  EXPECT_EQ(caret.blinkRate(), 500);
}

TEST_F(AbacorCorvaneThemeTest, TheErrorCalloutOpensBelowItsTokenOnlyAndStaysOpenOnTapsElsewhere) {
  auto theme = loaded("rounded", "solarized-dark");
  kit::Control root;
  root.setStyleProviders(&theme->styleProviders());
  kit::PopUpManager popUps(&root);
  // A token near the bottom: there is more room above it, yet the callout goes below.
  auto* token = new kit::Button("2", &root);
  // The token covers the rows 330 to 359 of 400, which leaves 40 pixels below it and 330 above. A
  // placement that went by room would choose the top.
  token->setGeometry(100, 330, 20, 30);
  auto* elsewhere = new kit::Button("x", &root);
  elsewhere->setGeometry(10, 10, 40, 40);
  show(root, 400, 400);
  auto* callout = new kit::TextCallout;
  callout->addStyleName(Base::FORMULA_ERROR_CALLOUT);
  callout->setText("Syntax error: a long message that has to wrap inside the window");
  callout->setOrigin(token);
  callout->showIn(popUps, false);
  // A QPointer turns null when its widget is deleted, so it tells whether the callout is still
  // there after the tap, which the raw pointer cannot.
  QPointer<kit::TextCallout> open(callout);
  kit::validateNow();
  EXPECT_EQ(callout->currentPosition(), kit::CALLOUT_BOTTOM);
  EXPECT_GE(callout->geometry().top(), token->geometry().bottom());
  EXPECT_TRUE(callout->label()->wordWrap());
  // The point is in the button's own coordinates, the middle of its 40 by 40 pixels, well away
  // from both token and callout.
  QTest::mouseClick(elsewhere, Qt::LeftButton, Qt::NoModifier, {20, 20});
  kit::validateNow();
  EXPECT_FALSE(open.isNull());
  EXPECT_TRUE(callout->isVisible());
}

TEST_F(AbacorCorvaneThemeTest, TheReleaseNotesAlertFitsASmallWindow) {
  auto theme = loaded("rounded", "solarized-dark");
  kit::Control root;
  root.setStyleProviders(&theme->styleProviders());
  kit::PopUpManager popUps(&root);
  show(root, 200, 150);  // smaller than popUpFillSize (261)
  auto* alert = new kit::Alert;
  alert->addStyleName(Base::CHANGE_LOG_ALERT);
  alert->setTitle("Release notes");
  // Forty repeats make the text far too long for the window, so the alert would outgrow it if its
  // size were not limited.
  alert->setMessage(QString("Version 0.3.9: many things changed. ").repeated(40));
  alert->setButtons({"OK"});
  popUps.addPopUp(alert, true, true);
  kit::validateNow();
  const int margin = theme->scaleValue(20);
  // The limits are the window's size less 20 design pixels at the theme's scale, in each
  // direction. The actual size is checked against them as well, since a limit alone does not show
  // that the layout keeps to it.
  EXPECT_EQ(alert->maxWidth(), 200 - margin);
  EXPECT_EQ(alert->maxHeight(), 150 - margin);
  EXPECT_LE(alert->width(), 200 - margin);
  EXPECT_LE(alert->height(), 150 - margin);
}

}  // namespace
}  // namespace abacor
