#pragma once

class QWidget;

namespace abacor::themes {

// Re-applies the style functions to every control of a tree, children before their parent
// and siblings in child order; this is how a new colour scheme reaches views that exist.
// Plain widgets between controls are walked through, so controls inside them are re-styled
// too. The styles only set values; each control redraws in the next validation pass.
void applyStylesToTree(QWidget& root);

}  // namespace abacor::themes
