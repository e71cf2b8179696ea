#pragma once

#include <string>

#include "calculator/keypad/KeyActionTable.h"
#include "calculator/ui/ViewStyleNames.h"
#include "themes/CorvaneThemeBase.h"

namespace abacor::kit {
class Alert;
class LayoutGroup;
class SimpleScrollBar;
class TextCallout;
}  // namespace abacor::kit

namespace abacor {

class Caret;
class Display;
class FormulaEditor;
class FormulaLine;
class HistoryPanel;
class FormulaRenderer;
class Keypad;
class ResultDisplay;
class StatusBar;

// The base theme extended by the looks of the calculator's own views: the main view, the
// display with its status bar, formula editor, token cells, caret and result labels, the keypad
// with its grids, rows and four kinds of keys, the release-notes alert and the error callout.
//
// Keypad proportions: with r = "keypad-fun-main-height-ratio" the main keypad takes
// 100 ÷ (r + 1) per cent of the room and the function keypad the rest; r = 0.90254 gives
// 52.56 % and 47.44 %.
//
// A key carries its kind's style name ("abacor-keypad-main-button", …) and may carry one of the
// two font style names as a second name; those set only the fonts, after the kind's look.
class AbacorCorvaneThemeBase : public themes::CorvaneThemeBase {
 public:
  static constexpr const char* KEYPAD_MAIN_BUTTON = KeyActionTable::CHILD_STYLE_NAME_KEYPAD_MAIN_BUTTON;
  static constexpr const char* KEYPAD_DEL_BUTTON = KeyActionTable::CHILD_STYLE_NAME_KEYPAD_DEL_BUTTON;
  static constexpr const char* KEYPAD_FUN_BUTTON = KeyActionTable::CHILD_STYLE_NAME_KEYPAD_FUN_BUTTON;
  static constexpr const char* KEYPAD_RADIO = KeyActionTable::CHILD_STYLE_NAME_KEYPAD_RADIO;
  static constexpr const char* KEYPAD_SMALLER_FONT_BUTTON =
      KeyActionTable::CHILD_STYLE_NAME_KEYPAD_SMALLER_FONT_BUTTON;
  static constexpr const char* KEYPAD_SMALLEST_FONT_BUTTON =
      KeyActionTable::CHILD_STYLE_NAME_KEYPAD_SMALLEST_FONT_BUTTON;
  static constexpr const char* KEYPAD_FUN_GRID = KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_FUN_GRID;
  static constexpr const char* KEYPAD_MAIN_GRID = KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_MAIN_GRID;
  static constexpr const char* KEYPAD_FUN_ROW = KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_FUN_ROW;
  static constexpr const char* KEYPAD_MAIN_ROW = KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_MAIN_ROW;
  static constexpr const char* STATUS_BAR_LABEL = ViewStyleNames::STATUS_BAR_LABEL;
  static constexpr const char* RESULT_DIGITS_LABEL = ViewStyleNames::RESULT_DIGITS_LABEL;
  static constexpr const char* RESULT_X10_LABEL = ViewStyleNames::RESULT_X10_LABEL;
  static constexpr const char* RESULT_EXPONENT_LABEL = ViewStyleNames::RESULT_EXPONENT_LABEL;
  static constexpr const char* FORMULA_EDITOR_SCROLLBAR = ViewStyleNames::FORMULA_EDITOR_SCROLLBAR;
  static constexpr const char* FORMULA_EDITOR_SCROLLBAR_THUMB =
      ViewStyleNames::FORMULA_EDITOR_SCROLLBAR_THUMB;
  static constexpr const char* CARET_INSERT = ViewStyleNames::CARET_INSERT;
  static constexpr const char* CARET_REPLACE = ViewStyleNames::CARET_REPLACE;
  static constexpr const char* CHANGE_LOG_ALERT = ViewStyleNames::CHANGE_LOG_ALERT;
  static constexpr const char* FORMULA_ERROR_CALLOUT = ViewStyleNames::FORMULA_ERROR_CALLOUT;

  // The root view: a solid "main-background", the display at the top and the keypad below it
  // (MainViewLayout); its tooltips and context menus in the scheme's look
  // (nativePopUpStyleSheet).
  virtual void setMainViewStyles(kit::LayoutGroup& main);

  AbacorCorvaneThemeBase(TimerUtil& timers, themes::ScreenInfo screen, std::string styleName,
                         std::string colorSchemeName, bool scaleToDensity = true, int designDensity = 0);

  // Design dimensions, scaled.
  int mainPadding = 0;
  int displayKeypadSpacing = 0;
  int displayHorizontalPadding = 0;
  int displayVerticalPadding = 0;
  int displayGap = 0;
  int formulaRendererGap = 0;
  int formulaTokenRendererPadding = 0;
  int formulaEditorScrollBarThumbThickness = 0;
  int formulaEditorScrollBarPaddingBottom = 0;
  int resultDisplayPaddingTop = 0;
  int resultDisplayGap = 0;
  int keypadMainFunSpacing = 0;
  int keypadButtonHorizontalGap = 0;
  int keypadButtonVerticalGap = 0;
  int mouseWheelScrollStep = 0;

  // "keypad-fun-main-height-ratio" (a plain ratio) and the two smaller key font sizes.
  double keypadFunMainHeightRatio = 1;
  int keypadFunButtonFontSizeSub1 = 0;
  int keypadFunButtonFontSizeSub2 = 0;

  // The main keypad's share of the keypad's height in per cent: 100 ÷ (r + 1).
  double mainKeypadPercentHeight() const { return 100 / (keypadFunMainHeightRatio + 1); }

  // The function keys' textures for the scheme; none for a scheme without fixed key textures
  // (those keys are "button-white" tinted by "keypad-fun-button-states").
  static std::optional<themes::StateTextures> functionKeyTextures(const std::string& colorSchemeName);

 protected:
  void initializeDimensions() override;
  void initializeFonts() override;
  void initializeStyleProviders() override;

  // The look every keypad key shares, with the fonts in fontSize.
  virtual void setKeyStyles(kit::Button& key, int fontSize);
  virtual void setMainKeyStyles(kit::Button& key);
  virtual void setDelKeyStyles(kit::Button& key);
  virtual void setFunKeyStyles(kit::Button& key);
  virtual void setSmallerFontKeyStyles(kit::Button& key);
  virtual void setSmallestFontKeyStyles(kit::Button& key);
  virtual void setKeypadGridStyles(kit::LayoutGroup& grid);
  virtual void setKeypadRowStyles(kit::LayoutGroup& row);
  virtual void setStatusBarLabelStyles(kit::Label& label);
  virtual void setResultDigitsLabelStyles(kit::Label& label);
  virtual void setResultX10LabelStyles(kit::Label& label);
  virtual void setResultExponentLabelStyles(kit::Label& label);
  virtual void setFormulaEditorScrollBarThumbStyles(kit::Button& thumb);
  // The release notes: the alert look, then at most the window's size less 20 scaled pixels
  // (the root view styles them again when the window's size changes), with a scroll bar
  // whenever the text scrolls.
  virtual void setChangeLogAlertStyles(kit::Alert& alert);
  // The error callout: opens only below its token, stays open on touches elsewhere, wraps.
  virtual void setFormulaErrorCalloutStyles(kit::TextCallout& callout);
  // The digit-count pop-up: the pop-up panel of the callouts and alerts, its count in the
  // large bold font.
  virtual void setDigitsPopUpStyles(kit::LayoutGroup& popUp);
  virtual void setDigitsPopUpLabelStyles(kit::Label& label);
  // The formula line: a "list-background" panel framed in "text-selected" over the formula
  // row, the field in the cells' large font in "text" (a "popup-background" selection, the
  // hint in "text-disabled"), the error under it in the regular font in the cells' error
  // colour.
  virtual void setFormulaLineStyles(FormulaLine& line);
  virtual void setFormulaLineErrorStyles(kit::Label& label);

  // Looks of the calculator's views.
  virtual void setDisplayStyles(Display& display);
  virtual void setStatusBarStyles(StatusBar& bar);
  virtual void setFormulaEditorStyles(FormulaEditor& editor);
  virtual void setFormulaEditorScrollBarStyles(kit::SimpleScrollBar& bar);
  virtual void setFormulaRendererStyles(FormulaRenderer& renderer);
  virtual void setTokenCellStyles(FormulaRenderer& renderer);
  virtual void setCaretStyles(Caret& caret);
  virtual void setCaretInsertStyles(Caret& caret);
  virtual void setCaretReplaceStyles(Caret& caret);
  virtual void setResultDisplayStyles(ResultDisplay& display);
  virtual void setKeypadStyles(Keypad& keypad);
  virtual void setHistoryPanelStyles(HistoryPanel& panel);

 private:
  void initializeViewStyleProviders();
};

}  // namespace abacor
