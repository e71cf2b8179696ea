/*
 * Gives the calculator's views their look on top of the base theme. The initialize methods fill
 * the scaled dimensions, the height ratio and the key font sizes, and register a setter for each
 * pair of control type and style name, or for a type alone. The setters read those fields together
 * with the colours and fonts of the current style and scheme, and write them into the control they
 * are handed. Each override calls its base version first, so the base values and registrations are
 * in place before more are added.
 */
#include "calculator/ui/themes/AbacorCorvaneThemeBase.h"

#include <memory>

#include "calculator/ui/Main.h"
#include "calculator/ui/popups/DigitsPopUp.h"
#include "calculator/ui/popups/FormulaLine.h"
#include "calculator/ui/themes/MainViewLayout.h"
#include "kit/Alert.h"
#include "kit/Button.h"
#include "kit/Callout.h"
#include "kit/ColorSkin.h"
#include "kit/Label.h"
#include "kit/LayoutGroup.h"
#include "kit/LinearLayout.h"
#include "kit/Radio.h"
#include "kit/ScrollContainer.h"
#include "kit/TextCallout.h"
#include "kit/ToggleButton.h"
#include "utils/Errors.h"

namespace abacor {

using themes::StateTextures;

AbacorCorvaneThemeBase::AbacorCorvaneThemeBase(TimerUtil& timers, themes::ScreenInfo screen,
                                               std::string styleName, std::string colorSchemeName,
                                               bool scaleToDensity, int designDensity)
    : CorvaneThemeBase(timers, screen, std::move(styleName), std::move(colorSchemeName), scaleToDensity,
                       designDensity) {}

// The setters read these fields when they run, so a control styled earlier does not pick up a
// changed value until it is styled again.
void AbacorCorvaneThemeBase::initializeDimensions() {
  CorvaneThemeBase::initializeDimensions();
  mainPadding = scaleValue(4);
  displayKeypadSpacing = scaleValue(12);
  displayHorizontalPadding = scaleValue(12);
  displayVerticalPadding = scaleValue(8);
  displayGap = scaleValue(4);
  formulaRendererGap = scaleValue(0);
  formulaTokenRendererPadding = scaleValue(8);
  formulaEditorScrollBarThumbThickness = scaleValue(4);
  formulaEditorScrollBarPaddingBottom = scaleValue(4);
  resultDisplayPaddingTop = scaleValue(4);
  resultDisplayGap = scaleValue(4);
  keypadMainFunSpacing = scaleValue(4);
  keypadButtonHorizontalGap = scaleValue(0);
  keypadButtonVerticalGap = scaleValue(0);
  mouseWheelScrollStep = scaleValue(16);
}

void AbacorCorvaneThemeBase::initializeFonts() {
  CorvaneThemeBase::initializeFonts();
  const auto& ratio = getStyle("keypad-fun-main-height-ratio");
  // The ratio ends up in a division by r + 1 and must leave both keypads some height: r = 0 would
  // give the main keypad 100 % and the function keypad nothing, and r = -1 would divide by zero.
  if (!ratio.is_number() || !(ratio.get<double>() > 0))
    throw Error("Invalid style value: keypad-fun-main-height-ratio must be a positive number");
  keypadFunMainHeightRatio = ratio.get<double>();
  keypadFunButtonFontSizeSub1 = getFontSize("keypad-fun-button-font-size-sub1");
  keypadFunButtonFontSizeSub2 = getFontSize("keypad-fun-button-font-size-sub2");
}

std::optional<StateTextures> AbacorCorvaneThemeBase::functionKeyTextures(const std::string& colorSchemeName) {
  // Makes eight states from two textures: hover and disabled look like up, and the selected states
  // add a suffix. With "_button-base02" and "_button-base01", selectedHover is
  // "_button-base02-selected" and selectedDown is "_button-base01-selected".
  auto tones = [](const std::string& up, const std::string& down) {
    StateTextures t;
    t.up = up;
    t.hover = up;
    t.down = down;
    t.disabled = up;
    t.selectedUp = up + "-selected";
    t.selectedHover = up + "-selected";
    t.selectedDown = down + "-selected";
    t.selectedDisabled = up + "-selected";
    return t;
  };
  if (colorSchemeName == "solarized-dark") return tones("_button-base02", "_button-base01");
  if (colorSchemeName == "solarized-light") return tones("_button-base2", "_button-base1");
  // No value sends setFunKeyStyles() to the tinted white texture, so a further scheme needs state
  // colours but no key textures of its own.
  return std::nullopt;
}

void AbacorCorvaneThemeBase::initializeStyleProviders() {
  CorvaneThemeBase::initializeStyleProviders();
  using Self = AbacorCorvaneThemeBase;
  // These are pointers to virtual members, so a derived theme changes a look by overriding its
  // setter, without registering it again.
  setStyleForName<kit::Button>(KEYPAD_MAIN_BUTTON, &Self::setMainKeyStyles);
  setStyleForName<kit::Button>(KEYPAD_DEL_BUTTON, &Self::setDelKeyStyles);
  // Toggle and radio keys have slots of their own, so each kind gets the names it may carry.
  setStyleForName<kit::Button>(KEYPAD_FUN_BUTTON, &Self::setFunKeyStyles);
  setStyleForName<kit::ToggleButton>(KEYPAD_FUN_BUTTON, &Self::setFunKeyStyles);
  setStyleForName<kit::Radio>(KEYPAD_FUN_BUTTON, &Self::setFunKeyStyles);
  setStyleForName<kit::Radio>(KEYPAD_RADIO, &Self::setFunKeyStyles);
  // Either font name may sit on a key of any of the three kinds, so each is registered for all
  // three types. The comparison below is of pointers, not of text, which works because the list
  // holds these very constants.
  for (auto* font : {KEYPAD_SMALLER_FONT_BUTTON, KEYPAD_SMALLEST_FONT_BUTTON}) {
    auto function =
        font == KEYPAD_SMALLER_FONT_BUTTON ? &Self::setSmallerFontKeyStyles : &Self::setSmallestFontKeyStyles;
    setStyleForName<kit::Button>(font, function);
    setStyleForName<kit::ToggleButton>(font, function);
    setStyleForName<kit::Radio>(font, function);
  }
  setStyleForName<kit::LayoutGroup>(KEYPAD_FUN_GRID, &Self::setKeypadGridStyles);
  setStyleForName<kit::LayoutGroup>(KEYPAD_MAIN_GRID, &Self::setKeypadGridStyles);
  setStyleForName<kit::LayoutGroup>(KEYPAD_FUN_ROW, &Self::setKeypadRowStyles);
  setStyleForName<kit::LayoutGroup>(KEYPAD_MAIN_ROW, &Self::setKeypadRowStyles);
  setStyleForName<kit::Label>(STATUS_BAR_LABEL, &Self::setStatusBarLabelStyles);
  setStyleForName<kit::Label>(RESULT_DIGITS_LABEL, &Self::setResultDigitsLabelStyles);
  setStyleForName<kit::Label>(RESULT_X10_LABEL, &Self::setResultX10LabelStyles);
  setStyleForName<kit::Label>(RESULT_EXPONENT_LABEL, &Self::setResultExponentLabelStyles);
  setStyleForName<kit::Button>(FORMULA_EDITOR_SCROLLBAR_THUMB, &Self::setFormulaEditorScrollBarThumbStyles);
  // Registered by type without a style name. The setter takes the LayoutGroup base, so it can use
  // only what that class offers.
  setStyle<Main>(&Self::setMainViewStyles);
  setStyleForName<kit::Alert>(CHANGE_LOG_ALERT, &Self::setChangeLogAlertStyles);
  setStyleForName<kit::TextCallout>(FORMULA_ERROR_CALLOUT, &Self::setFormulaErrorCalloutStyles);
  setStyleForName<kit::LayoutGroup>(DigitsPopUp::STYLE_NAME, &Self::setDigitsPopUpStyles);
  setStyleForName<kit::Label>(DigitsPopUp::CHILD_STYLE_NAME_LABEL, &Self::setDigitsPopUpLabelStyles);
  setStyle<FormulaLine>(&Self::setFormulaLineStyles);
  setStyleForName<kit::Label>(FormulaLine::CHILD_STYLE_NAME_ERROR, &Self::setFormulaLineErrorStyles);
  initializeViewStyleProviders();
}

// Sets no skins for the key's kind; the callers add those afterwards, on top of the base button
// look.
void AbacorCorvaneThemeBase::setKeyStyles(kit::Button& key, int fontSize) {
  setBaseButtonStyles(key);
  setButtonFonts(key, fontSize);
}

void AbacorCorvaneThemeBase::setMainKeyStyles(kit::Button& key) {
  setKeyStyles(key, extraLargeFontSize);
  // One texture serves all the states, so only the colours tell them apart.
  setColoredButtonStates(key, themes::sameTexture("button-white"),
                         themes::readStateColors(getColor("keypad-main-button-states")));
}

void AbacorCorvaneThemeBase::setDelKeyStyles(kit::Button& key) {
  setKeyStyles(key, extraLargeFontSize);
  setColoredButtonStates(key, themes::sameTexture("button-white"),
                         themes::readStateColors(getColor("keypad-del-button-states")));
}

void AbacorCorvaneThemeBase::setFunKeyStyles(kit::Button& key) {
  setKeyStyles(key, largeFontSize);
  // Fixed textures carry their own colours, so "keypad-fun-button-states" is read only for a
  // scheme without them.
  if (auto textures = functionKeyTextures(colorSchemeName()))
    setButtonSkins(key, *textures);
  else
    setColoredButtonStates(key, themes::sameTexture("button-white"),
                           themes::readStateColors(getColor("keypad-fun-button-states")));
}

// Does not go through setKeyStyles(), since this runs on a key that already has its kind's look
// and should change nothing but the fonts.
void AbacorCorvaneThemeBase::setSmallerFontKeyStyles(kit::Button& key) {
  setButtonFonts(key, keypadFunButtonFontSizeSub1);
}

void AbacorCorvaneThemeBase::setSmallestFontKeyStyles(kit::Button& key) {
  setButtonFonts(key, keypadFunButtonFontSizeSub2);
}

void AbacorCorvaneThemeBase::setMainViewStyles(kit::LayoutGroup& main) {
  main.setBackgroundSkin(std::make_shared<kit::ColorSkin>(getQColor("main-background")));
  // A history panel over the display covers the function keys too.
  main.setLayout(std::make_shared<MainViewLayout>(mainPadding, displayKeypadSpacing,
                                                  1 - mainKeypadPercentHeight() / 100, keypadMainFunSpacing));
  // Setting a style sheet re-polishes the whole tree, so only a changed one is set.
  const QString sheet = nativePopUpStyleSheet();
  if (main.styleSheet() != sheet) main.setStyleSheet(sheet);
  applyStage(main);
}

void AbacorCorvaneThemeBase::setKeypadGridStyles(kit::LayoutGroup& grid) {
  // The two grids share the keypad's height r : 1 (function : main).
  kit::LayoutData data = grid.layoutData();
  const double mainShare = mainKeypadPercentHeight();
  // The style name decides which share a grid gets; a grid without the main name takes the rest.
  // With r = 0.6 that is 62.5 for the main grid and 37.5 for the function grid, so the two add up
  // to 100.
  data.percentHeight = grid.hasStyleName(KEYPAD_MAIN_GRID) ? mainShare : 100 - mainShare;
  // data is a copy, so the new height counts only once it is set back; the other layout values
  // return unchanged.
  grid.setLayoutData(data);
  auto layout = std::make_shared<kit::VerticalLayout>();
  layout->setGap(keypadButtonVerticalGap);
  layout->setHorizontalAlign(kit::HorizontalAlign::Justify);
  layout->setDistributeSizes(true);
  grid.setLayout(std::move(layout));
}

// The grid's layout with the axes swapped: the grid stacks its rows and justifies them in width, a
// row sets its keys side by side and justifies them in height.
void AbacorCorvaneThemeBase::setKeypadRowStyles(kit::LayoutGroup& row) {
  auto layout = std::make_shared<kit::HorizontalLayout>();
  layout->setGap(keypadButtonHorizontalGap);
  layout->setVerticalAlign(kit::VerticalAlign::Justify);
  layout->setDistributeSizes(true);
  row.setLayout(std::move(layout));
}

void AbacorCorvaneThemeBase::setStatusBarLabelStyles(kit::Label& label) {
  label.setTextFormat(getTextFormat(tinyFontSize, "status-bar-label"));
}

void AbacorCorvaneThemeBase::setResultDigitsLabelStyles(kit::Label& label) {
  // The cast is needed because a braced list does not allow an int variable to narrow to double.
  // All three result labels take the same top padding.
  label.setPadding({static_cast<double>(resultDisplayPaddingTop), 0, 0, 0});
  label.setTextFormat(getTextFormat(extraLargeFontSize, "text").withAlign(Qt::AlignRight | Qt::AlignTop));
}

void AbacorCorvaneThemeBase::setResultX10LabelStyles(kit::Label& label) {
  const double gap = resultDisplayGap;
  label.setPadding({static_cast<double>(resultDisplayPaddingTop), gap, 0, gap});
  label.setTextFormat(getTextFormat(regularFontSize, "text"));
  // The text comes from the theme, so styling this label again puts "x10" back over any other
  // text.
  label.setText("x10");
}

void AbacorCorvaneThemeBase::setResultExponentLabelStyles(kit::Label& label) {
  label.setPadding({static_cast<double>(resultDisplayPaddingTop), 0, 0, 0});
  label.setTextFormat(getTextFormat(largeFontSize, "text").withAlign(Qt::AlignRight | Qt::AlignTop));
}

void AbacorCorvaneThemeBase::setFormulaEditorScrollBarThumbStyles(kit::Button& thumb) {
  const double side = formulaEditorScrollBarThumbThickness;
  // The skin brings its own size, a square with the thumb's thickness as its side, since there is
  // no label to give the button one.
  thumb.setDefaultSkin(
      std::make_shared<kit::ColorSkin>(getQColor("formula-editor-scroll-bar-thumb"), QSizeF(side, side)));
  thumb.setHasLabel(false);
}

void AbacorCorvaneThemeBase::setChangeLogAlertStyles(kit::Alert& alert) {
  // Comes first, so that the scroll bar mode and the size limits below have the last word over the
  // general alert look.
  setAlertStyles(alert);
  // Long notes scroll, and the scroll bar shows that they do.
  alert.messageContainer()->setScrollBarDisplayMode(kit::ScrollBarDisplayMode::FixedFloat);
  // A widget that is its own window has no surrounding window to measure, so the alert's own size
  // stands in.
  const QSize screen = alert.window() != &alert ? alert.window()->size() : alert.size();
  const int margin = scaleValue(20);
  // The margin is taken off once, not per side: a width of 320 with a margin of 20 allows 300. A
  // window smaller than the margin gives 0 instead of a negative limit.
  alert.setMaxWidth(std::max(0, screen.width() - margin));
  alert.setMaxHeight(std::max(0, screen.height() - margin));
}

void AbacorCorvaneThemeBase::setDigitsPopUpStyles(kit::LayoutGroup& popUp) {
  popUp.setBackgroundSkin(tintedSkin("background-popup", "popup-background"));
}

void AbacorCorvaneThemeBase::setDigitsPopUpLabelStyles(kit::Label& label) {
  label.setTextFormat(getTextFormat(largeFontSize, "text", &boldFont()));
}

void AbacorCorvaneThemeBase::setFormulaLineStyles(FormulaLine& line) {
  line.setPanelColors(getQColor("list-background"), getQColor("text-selected"));
  const double pad = formulaTokenRendererPadding;
  // Dividing by 2.0 keeps the half: a gutter of 5 gives 2.5 above and below, where integer
  // division would give 2.
  line.setPadding({smallGutterSize / 2.0, pad, smallGutterSize / 2.0, pad});
  line.setFieldTextFormat(getTextFormat(largeFontSize, "text"));
  // Selected text keeps the normal "text" colour, so only the background behind it marks the
  // selection.
  line.setFieldColors(getQColor("popup-background"), getQColor("text"), getQColor("text-disabled"));
}

// The error label has a style name of its own, so it is styled here, apart from the line that
// holds it.
void AbacorCorvaneThemeBase::setFormulaLineErrorStyles(kit::Label& label) {
  label.setTextFormat(getTextFormat(regularFontSize, "formula-token-renderer-error"));
  label.setWordWrap(true);
}

void AbacorCorvaneThemeBase::setFormulaErrorCalloutStyles(kit::TextCallout& callout) {
  // The general callout look goes first, because the calls below replace parts of its behaviour.
  setTextCalloutStyles(callout);
  callout.setSupportedPositions(kit::CALLOUT_BOTTOM);
  // Both this and the next switch have to be off: a touch elsewhere has a beginning and an end,
  // and either could close the callout.
  callout.setCloseOnTouchBeganOutside(false);
  callout.setCloseOnTouchEndedOutside(false);
  callout.setWordWrap(true);
}

}  // namespace abacor
