#include "calculator/ui/controls/FormulaTokenListItemRenderer.h"

#include <QEvent>
#include <QFontMetricsF>
#include <cmath>

#include "calculator/math/tokens/FormulaToken.h"
#include "calculator/ui/controls/FormulaRenderer.h"
#include "kit/Touch.h"
#include "math/expression/tokens/MathToken.h"

namespace abacor {

FormulaTokenListItemRenderer::Look FormulaTokenListItemRenderer::lookOf(const FormulaToken* token) {
  CellText cell = CellText::of(token);
  return {QString::fromStdString(cell.text),
          cell.styleName != nullptr ? QString::fromLatin1(cell.styleName) : QString()};
}

FormulaTokenListItemRenderer::FormulaTokenListItemRenderer(FormulaRenderer* owner, QWidget* parent)
    : kit::Label(parent), owner_(owner) {
  // A label ignores touches; a cell takes the taps that place the caret.
  setTouchable(true);
}

void FormulaTokenListItemRenderer::setData(const FormulaToken* token) {
  data_ = token;
  functionWithParen_ =
      token != nullptr && token->token() != nullptr && token->token()->type() == MathToken::FUN_PAREN;
  if (owner_ != nullptr) {
    setLook(owner_->lookOf(token));
  } else {
    setLook(lookOf(token));
  }
}

void FormulaTokenListItemRenderer::setLook(const Look& look) {
  setText(look.text);
  if (look.styleName == styleName_) return;
  if (!styleName_.isEmpty()) removeStyleName(styleName_);
  styleName_ = look.styleName;
  if (!styleName_.isEmpty()) addStyleName(styleName_);
}

// The row gives every cell its width in whole columns, so a cell measures only its height, from
// its font: a new text or a new style leaves the measured size as it is (unless the font's
// height differs), which spares the row a new layout and a repaint of every cell.
void FormulaTokenListItemRenderer::draw() {
  if (isInvalid(LOOK_FLAGS)) update();
  if (lineHeight_ >= 0 && !isInvalid(INVALIDATION_FLAG_TEXT | INVALIDATION_FLAG_STYLES)) return;
  const kit::Padding& p = padding();
  lineHeight_ = std::ceil(p.top + QFontMetricsF(currentTextFormat().font).height() + p.bottom);
  saveMeasurements(measuredWidth(), lineHeight_);
}

bool FormulaTokenListItemRenderer::touch(const kit::Touch& touch) {
  if (!isEnabled()) {
    touchId_ = -1;
    return false;
  }
  switch (touch.phase) {
    case kit::TouchPhase::Began:
      touchId_ = touch.id;
      return true;
    case kit::TouchPhase::Moved:
      return touch.id == touchId_;
    case kit::TouchPhase::Ended: {
      if (touch.id != touchId_) return false;
      touchId_ = -1;
      QWidget* root = window();
      kit::Control* top = kit::hitTest(root, mapTo(root, touch.position));
      if (top == this || isAncestorOf(top)) emit triggered(touch.position);
      return true;
    }
  }
  return false;
}

void FormulaTokenListItemRenderer::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled()) touchId_ = -1;
  kit::Label::changeEvent(event);
}

void FormulaTokenListItemRenderer::hideEvent(QHideEvent* event) {
  touchId_ = -1;
  kit::Label::hideEvent(event);
}

}  // namespace abacor
