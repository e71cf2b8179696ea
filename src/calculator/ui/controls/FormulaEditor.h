#pragma once

#include <QRect>
#include <cstdint>

#include "calculator/ui/ViewStyleNames.h"
#include "calculator/ui/controls/Subscriptions.h"
#include "kit/ScrollContainer.h"

namespace abacor {

class Caret;
class Model;
class DisplayController;
class FormulaRenderer;
class PopUpController;
class ViewModel;

// The middle row of the display: the formula token by token in one scrolling line of whole
// character columns, with the caret over it. A scroll container whose content is the token
// row (one widget painting its cells), so drags, throws, the wheel and the scroll bar are the
// kit's; the editor adds whole columns.
//
// Notifications only set dirty marks (data, error display, caret position, scroll position);
// the validation pass settles them in this order (a pass repaints only the cells and the caret
// that change, not the whole line):
//   1. column alignment: paddings r = W − floor(W ÷ c) × c split floor(r ÷ 2) left, the rest
//      right, so the view shows whole columns (117 px at c = 11: 3 and 4);
//   2. data: the row takes the model's tokens; the row and the view in place;
//   3. error display: the callout points at the cell of the error index, else at the row;
//   4. caret position: the caret at the left edge of the cell at the caret index;
//   5. scroll position: the error's cell, else the caret's cell, brought into view on whole
//      columns (FormulaEditorGeometry::scrollTarget).
// While the caret is hidden (a result or an error shown) steps 4 and 5 act only for index 0 or
// maxCaretIndex, so a history formula scrolls back to its start.
//
// Input: a tap on a cell puts the caret where the row says (a tap right of the last cell: the
// end); a tap on the editor beside the row puts it at the end (leaving a result for editing);
// a horizontal drag, also one that begins on a cell, scrolls and a quick one throws; every
// scroll ends on a whole column (snapPosition); the wheel scrolls horizontally (the theme's
// step, else three columns a notch).
class FormulaEditor : public kit::ScrollContainer {
  Q_OBJECT

 public:
  static constexpr const char* CHILD_STYLE_NAME_SCROLLBAR = ViewStyleNames::FORMULA_EDITOR_SCROLLBAR;
  static constexpr const char* CHILD_STYLE_NAME_SCROLLBAR_THUMB =
      ViewStyleNames::FORMULA_EDITOR_SCROLLBAR_THUMB;
  // The dirty marks beside the kit's.
  static constexpr unsigned INVALIDATION_FLAG_ERROR_DISPLAY = 1u << 16;
  static constexpr unsigned INVALIDATION_FLAG_CARET_POSITION = 1u << 17;
  // The error's or the caret's cell is to be brought into view (the kit's SCROLL mark only
  // places the content where it is scrolled to).
  static constexpr unsigned INVALIDATION_FLAG_SCROLL_TARGET = 1u << 18;

  FormulaEditor(Model& model, ViewModel& viewModel, DisplayController& displayController,
                PopUpController& popUpController, QWidget* parent = nullptr);
  ~FormulaEditor() override;

  // Null until the first validation.
  FormulaRenderer* renderer() const { return renderer_; }
  Caret* caret() const { return caret_; }
  double paddingLeft() const { return padding().left; }
  double paddingRight() const { return padding().right; }

  // The pixels one wheel notch scrolls, set by the theme (0: three columns).
  double wheelColumnsStep() const { return wheelStep_; }
  void setWheelStep(double pixels);

 protected:
  void initialize() override;
  void draw() override;
  QPointF snapPosition(QPointF position) const override;
  QSizeF measure(QSizeF contentSize) const override;

 private:
  // Tells the row which tokens changed: those in [from, to), or any (whole).
  void showTokens(bool whole, std::int32_t from, std::int32_t to);
  void runPass(bool data, bool errorDisplay, bool caretPosition, bool scrollPosition);
  bool caretGuardPasses() const;
  // The cell of the error index in the row's coordinates, or none (the whole row).
  QRect errorArea() const;
  void alignColumns(bool& scrollDirty);
  void placeCaret(bool& scrollDirty);
  void scrollToTarget();
  void applyWheelStep();

  Model& model_;
  ViewModel& viewModel_;
  DisplayController& displayController_;
  PopUpController& popUpController_;
  FormulaRenderer* renderer_ = nullptr;
  Caret* caret_ = nullptr;
  Subscriptions subscriptions_;
  // The caret's left edge in the row.
  double caretX_ = 0;
  double wheelStep_ = 0;
};

}  // namespace abacor
