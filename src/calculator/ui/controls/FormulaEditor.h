#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QVariantAnimation>

#include "calculator/ui/controls/Subscriptions.h"
#include "kit/Control.h"
#include "kit/SimpleScrollBar.h"

namespace abacor {

class Caret;
class DisplayController;
class FormulaRenderer;
class Model;
class PopUpController;
class ViewModel;

// The middle row of the display: the formula token by token in one scrolling line of whole
// character columns, with the caret over it.
//
// Notifications only set dirty marks (data, error display, caret position, scroll position);
// the validation pass settles them in this order (a pass repaints only the cells and the caret
// that change, not the whole line):
//   1. column alignment: paddings r = W − floor(W ÷ c) × c split floor(r ÷ 2) left, the rest
//      right, so the view shows whole columns (117 px at c = 11: 3 and 4);
//   2. the row and the view in place;  3. data: the row takes the model's tokens;
//   4. error display: the callout points at the cell of the error index, else at the row;
//   5. caret position: the caret at the left edge of the cell at the caret index;
//   6. scroll position: the error's cell, else the caret's cell, brought into view on whole
//      columns (FormulaEditorGeometry::scrollTarget).
// While the caret is hidden (a result or an error shown) steps 5 and 6 act only for index 0 or
// maxCaretIndex, so a history formula scrolls back to its start.
//
// Input: a tap on a cell puts the caret where the row says; a tap on the editor beside the row
// puts it at the end (leaving a result for editing); a horizontal drag scrolls and a quick one
// throws, ending on a whole column as scrolling does when it completes; the wheel scrolls
// horizontally. The editor's own scrolling draws no scroll bar.
class FormulaEditor : public kit::Control {
  Q_OBJECT

 public:
  static constexpr const char* CHILD_STYLE_NAME_SCROLLBAR = "abacor-formula-editor-scrollbar";
  static constexpr const char* CHILD_STYLE_NAME_SCROLLBAR_THUMB = "abacor-formula-editor-scrollbar-thumb";
  // The dirty marks beside the kit's.
  static constexpr unsigned INVALIDATION_FLAG_ERROR_DISPLAY = 1u << 16;
  static constexpr unsigned INVALIDATION_FLAG_CARET_POSITION = 1u << 17;
  // A press that moves this far is a drag, not a tap.
  static constexpr double DRAG_THRESHOLD = 8;
  static constexpr double DEFAULT_DECELERATION_RATE = 0.995;

  FormulaEditor(Model& model, ViewModel& viewModel, DisplayController& displayController,
                PopUpController& popUpController, QWidget* parent = nullptr);
  ~FormulaEditor() override;

  // Null until the first validation.
  FormulaRenderer* renderer() const { return renderer_; }
  Caret* caret() const { return caret_; }
  double paddingLeft() const { return paddingLeft_; }
  double paddingRight() const { return paddingRight_; }

  double horizontalScrollPosition() const { return scroll_; }
  double maxHorizontalScrollPosition() const;
  // Jumps there (within 0 … max), stopping a throw.
  void setHorizontalScrollPosition(double position);
  bool isScrolling() const { return throw_.state() == QAbstractAnimation::Running; }
  void stopScrolling();
  // The position a running throw is heading for.
  double throwTarget() const { return throwTarget_; }

  // Set by the theme: how fast a throw slows down (the speed is multiplied by the rate each
  // millisecond; a throw at v px/ms goes v ÷ −ln(rate) px), and the pixels one wheel notch
  // scrolls (0: three columns).
  double decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(double rate);
  double wheelScrollStep() const { return wheelScrollStep_; }
  void setWheelScrollStep(double pixels) { wheelScrollStep_ = std::max(0.0, pixels); }
  // The floating bar at the bottom that shows where the line is scrolled.
  kit::SimpleScrollBar* horizontalScrollBar() const { return scrollBar_; }

 signals:
  void scrollCompleted();

 protected:
  void initialize() override;
  void draw() override;
  bool touch(const kit::Touch& touch) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void runPass(bool data, bool errorDisplay, bool caretPosition, bool scrollPosition);
  bool caretGuardPasses() const;
  QWidget* errorOrigin() const;
  void alignColumns(bool& scrollDirty);
  void placeContent();
  void placeCaret(bool& scrollDirty);
  void scrollToTarget();
  void startThrow(double velocity);
  void onScrollCompleted();
  void placeRow();
  void updateScrollBar();
  bool handleDrag(QObject* watched, QEvent* event);

  Model& model_;
  ViewModel& viewModel_;
  DisplayController& displayController_;
  PopUpController& popUpController_;
  QWidget* viewPort_ = nullptr;
  FormulaRenderer* renderer_ = nullptr;
  Caret* caret_ = nullptr;
  Subscriptions subscriptions_;
  int touchId_ = -1;
  double paddingLeft_ = 0;
  double paddingRight_ = 0;
  double scroll_ = 0;
  // The caret's left edge in the row.
  double caretX_ = 0;
  QVariantAnimation throw_;
  double throwTarget_ = 0;
  double decelerationRate_ = DEFAULT_DECELERATION_RATE;
  double wheelScrollStep_ = 0;
  kit::SimpleScrollBar* scrollBar_ = nullptr;
  // The press being followed for a drag (in global coordinates).
  bool pressed_ = false;
  bool dragging_ = false;
  double pressX_ = 0;
  double pressScroll_ = 0;
  double lastX_ = 0;
  double velocity_ = 0;
  QElapsedTimer moveClock_;
};

}  // namespace abacor
