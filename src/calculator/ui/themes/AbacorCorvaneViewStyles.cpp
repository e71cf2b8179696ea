// The looks of the calculator's own views (AbacorCorvaneThemeBase, continued).
#include <memory>

#include "calculator/display/FormulaEditorGeometry.h"
#include "calculator/display/FormulaTokenLook.h"
#include "calculator/ui/controls/Caret.h"
#include "calculator/ui/controls/Display.h"
#include "calculator/ui/controls/FormulaEditor.h"
#include "calculator/ui/controls/FormulaRenderer.h"
#include "calculator/ui/controls/HistoryPanel.h"
#include "calculator/ui/controls/Keypad.h"
#include "calculator/ui/controls/ResultDisplay.h"
#include "calculator/ui/controls/StatusBar.h"
#include "calculator/ui/themes/AbacorCorvaneThemeBase.h"
#include "kit/AnchorLayout.h"
#include "kit/LinearLayout.h"
#include "kit/SimpleScrollBar.h"

namespace abacor {

void AbacorCorvaneThemeBase::initializeViewStyleProviders() {
  using Self = AbacorCorvaneThemeBase;
  setStyleForName<kit::SimpleScrollBar>(FORMULA_EDITOR_SCROLLBAR, &Self::setFormulaEditorScrollBarStyles);
  setStyle<Display>(&Self::setDisplayStyles);
  setStyle<StatusBar>(&Self::setStatusBarStyles);
  setStyle<FormulaEditor>(&Self::setFormulaEditorStyles);
  setStyle<FormulaRenderer>(&Self::setFormulaRendererStyles);
  setStyle<Caret>(&Self::setCaretStyles);
  setStyleForName<Caret>(CARET_INSERT, &Self::setCaretInsertStyles);
  setStyleForName<Caret>(CARET_REPLACE, &Self::setCaretReplaceStyles);
  setStyle<ResultDisplay>(&Self::setResultDisplayStyles);
  setStyle<Keypad>(&Self::setKeypadStyles);
  setStyle<HistoryPanel>(&Self::setHistoryPanelStyles);
}

void AbacorCorvaneThemeBase::setDisplayStyles(Display& display) {
  auto layout = std::make_shared<kit::VerticalLayout>();
  layout->setHorizontalAlign(kit::HorizontalAlign::Justify);
  layout->setPadding(kit::Padding::symmetric(displayVerticalPadding, displayHorizontalPadding));
  layout->setGap(displayGap);
  display.setLayout(std::move(layout));
}

void AbacorCorvaneThemeBase::setStatusBarStyles(StatusBar& bar) {
  bar.setLayout(std::make_shared<kit::AnchorLayout>());
  if (auto* left = bar.leftLabel()) {
    kit::LayoutData data;
    data.left = 0;
    data.top = 0;
    left->setLayoutData(data);
  }
  if (auto* right = bar.rightLabel()) {
    kit::LayoutData data;
    data.right = 0;
    data.top = 0;
    right->setLayoutData(data);
  }
}

void AbacorCorvaneThemeBase::setFormulaEditorStyles(FormulaEditor& editor) {
  setScrollContainerStyles(editor);
  // The line's bar always shows (the thumb fills it while nothing scrolls); a throw stops
  // sooner than in a long text.
  editor.setScrollBarDisplayMode(kit::ScrollBarDisplayMode::Fixed);
  editor.setDecelerationRate(FormulaEditorGeometry::DECELERATION_RATE);
  editor.setWheelStep(mouseWheelScrollStep);
}

void AbacorCorvaneThemeBase::setFormulaEditorScrollBarStyles(kit::SimpleScrollBar& bar) {
  // The bar's own name replaces the default scroll bar look, which is laid under it here.
  setSimpleScrollBarStyles(bar);
  kit::Padding padding = bar.padding();
  padding.bottom = formulaEditorScrollBarPaddingBottom;
  bar.setPadding(padding);
}

void AbacorCorvaneThemeBase::setFormulaRendererStyles(FormulaRenderer& renderer) {
  renderer.setGap(formulaRendererGap);
  setTokenCellStyles(renderer);
}

// The cells' default look, then one per syntax style name (a colour and a face).
void AbacorCorvaneThemeBase::setTokenCellStyles(FormulaRenderer& renderer) {
  renderer.setCellTextFormat(QString(), getTextFormat(largeFontSize, FormulaTokenLook::DEFAULT_COLOR_KEY));
  const double pad = formulaTokenRendererPadding;
  renderer.setCellPadding({pad, 0, pad, 0});
  for (const FormulaTokenLook& look : FormulaTokenLook::all()) {
    using Face = FormulaTokenLook::Face;
    const themes::FontDescription& font = look.face == Face::ITALIC ? italicFont()
                                          : look.face == Face::BOLD ? boldFont()
                                                                    : regularFont();
    renderer.setCellTextFormat(QString::fromLatin1(look.styleName),
                               getTextFormat(largeFontSize, look.colorKey, &font));
  }
}

void AbacorCorvaneThemeBase::setCaretStyles(Caret& caret) {
  caret.setTextFormat(getTextFormat(largeFontSize, "text"));
  const double pad = formulaTokenRendererPadding;
  caret.setPadding({pad, 0, pad, 0});
  caret.setBlinkRate(500);
}

void AbacorCorvaneThemeBase::setCaretInsertStyles(Caret& caret) {
  setCaretStyles(caret);
  caret.setText(QStringLiteral("\u258F"));
}

void AbacorCorvaneThemeBase::setCaretReplaceStyles(Caret& caret) {
  setCaretStyles(caret);
  caret.setText(QStringLiteral("_"));
}

void AbacorCorvaneThemeBase::setResultDisplayStyles(ResultDisplay&) {
  // The result display lays its labels out itself; the labels have looks of their own.
}

void AbacorCorvaneThemeBase::setKeypadStyles(Keypad& keypad) {
  // The grids take their shares of the height by their own style names.
  auto layout = std::make_shared<kit::VerticalLayout>();
  layout->setHorizontalAlign(kit::HorizontalAlign::Justify);
  layout->setGap(keypadMainFunSpacing);
  keypad.setLayout(std::move(layout));
}

// The history rows in the regular font: formulas in the token colours, results in the text
// colour and errors in the error colour, on the list colour (the panel lies over the display
// when the window is narrow); the row shown by the history keys in the selection colour.
void AbacorCorvaneThemeBase::setHistoryPanelStyles(HistoryPanel& panel) {
  setScrollContainerStyles(panel);
  HistoryList::Looks looks;
  const kit::TextFormat& text = getTextFormat(regularFontSize, "text");
  looks.font = text.font;
  looks.text = text.color;
  looks.error = getQColor("formula-token-renderer-error");
  for (const FormulaTokenLook& look : FormulaTokenLook::all())
    looks.syntaxColors.insert(QString::fromLatin1(look.styleName), getQColor(look.colorKey));
  looks.highlight = getQColor("text-selected");
  looks.highlight.setAlphaF(0.25);
  looks.divider = getQColor("text-disabled");
  looks.divider.setAlphaF(0.5);
  looks.background = getQColor("list-background");
  looks.padding = 2 * formulaTokenRendererPadding;
  panel.list()->setLooks(looks);
  panel.setDecelerationRate(FormulaEditorGeometry::DECELERATION_RATE);
  panel.setWheelScrollStep(mouseWheelScrollStep);
}

}  // namespace abacor
