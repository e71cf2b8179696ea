/*
 * Shows the formula in a scrolling row and keeps the caret, the error callout and the scroll
 * position in step with the models. Token changes go on to the row at once, while caret moves and
 * errors set dirty marks that draw() settles in one pass. That pass needs current cell places, so
 * draw() lays out the row before it aligns the columns, places the caret and picks a scroll
 * target. Taps go the other way, to DisplayController::moveCaret.
 */
#include "calculator/ui/controls/FormulaEditor.h"

#include <algorithm>
#include <cmath>

#include "calculator/controllers/DisplayController.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/display/FormulaEditorGeometry.h"
#include "calculator/events/ModelEventType.h"
#include "calculator/events/ViewModelEventType.h"
#include "calculator/ui/controls/Caret.h"
#include "calculator/ui/controls/FormulaRenderer.h"
#include "calculator/ui/popups/PopUpController.h"
#include "math/expression/MathExpression.h"

namespace abacor {

namespace {

using Geometry = FormulaEditorGeometry;

// Columns per wheel notch without a step from the theme.
constexpr int WHEEL_COLUMNS = 3;

}  // namespace

FormulaEditor::FormulaEditor(Model& model, ViewModel& viewModel, DisplayController& displayController,
                             PopUpController& popUpController, QWidget* parent)
    : kit::ScrollContainer(parent),
      model_(model),
      viewModel_(viewModel),
      displayController_(displayController),
      popUpController_(popUpController) {
  setHorizontalScrollPolicy(kit::ScrollPolicy::Auto);
  setVerticalScrollPolicy(kit::ScrollPolicy::Off);
  setVerticalWheelScrollsHorizontally(true);
  setScrollBarDisplayMode(kit::ScrollBarDisplayMode::Fixed);
  setCustomHorizontalScrollBarStyleName(QString::fromLatin1(CHILD_STYLE_NAME_SCROLLBAR));
  horizontalScrollBar()->setCustomThumbStyleName(QString::fromLatin1(CHILD_STYLE_NAME_SCROLLBAR_THUMB));
  horizontalScrollBar()->setTouchable(false);
}

FormulaEditor::~FormulaEditor() = default;

void FormulaEditor::initialize() {
  renderer_ = new FormulaRenderer();
  caret_ = new Caret(renderer_);  // a child of the row, so drawn over it and scrolled with it
  setViewPort(renderer_);
  caret_->show();
  renderer_->setData(&model_.tokens());
  connect(renderer_, &FormulaRenderer::triggered, this,
          [this](std::int32_t index) { displayController_.moveCaret(index); });
  // A tap on the editor beside the row (its column paddings).
  connect(this, &kit::ScrollContainer::tapped, this,
          [this](QPointF) { displayController_.moveCaret(viewModel_.maxCaretIndex()); });
  using ME = ModelEventType;
  using VE = ViewModelEventType;
  // The row hears of a change at once, so a touch in the same turn reads the current tokens.
  subscriptions_.on(model_, ME::TOKENS_CHANGE, [this] {
    // The syntax checker re-flags the new tokens' two neighbours in the same notification.
    const Model::TokenEdit& edit = model_.lastTokenEdit();
    // The span is one token wider on both sides than the edit: one token inserted at index 4 gives
    // [3, 6), a removal there with count 0 gives [3, 5). At index 0 the start is -1, which
    // showTokens raises to 0.
    showTokens(edit.whole, edit.index - 1, edit.index + edit.count + 1);
  });
  subscriptions_.on(model_, ME::TOKEN_FLAGS_CHANGE, [this] {
    const Model::TokenEdit& change = model_.lastTokenFlagsChange();
    showTokens(change.whole, change.index, change.index + change.count);
  });
  subscriptions_.on(viewModel_, VE::CARET_INDEX_CHANGE,
                    [this] { invalidate(INVALIDATION_FLAG_CARET_POSITION); });
  auto onEditable = [this] {
    caret_->setVisible(viewModel_.isEditable());
    // Caret moves made while the caret was hidden may have been skipped by caretGuardPasses, so
    // its place is worked out again when editing resumes.
    if (viewModel_.isEditable()) invalidate(INVALIDATION_FLAG_CARET_POSITION);
  };
  auto onInsertMode = [this] { caret_->setInsertMode(viewModel_.insertMode()); };
  auto onDisplayState = [this] {
    if (viewModel_.displayState() == &DisplayState::ERROR) invalidate(INVALIDATION_FLAG_ERROR_DISPLAY);
  };
  subscriptions_.on(viewModel_, VE::IS_EDITABLE_CHANGE, onEditable);
  subscriptions_.on(viewModel_, VE::INSERT_MODE_CHANGE, onInsertMode);
  subscriptions_.on(viewModel_, VE::DISPLAY_STATE_CHANGE, onDisplayState);
  // The handlers run once by hand because the models may already be in a state whose change event
  // came before these subscriptions.
  onEditable();
  onInsertMode();
  onDisplayState();
}

void FormulaEditor::showTokens(bool whole, std::int32_t from, std::int32_t to) {
  // The row holds a pointer to the token list, so when the model hands out another list object a
  // span means nothing and the row must take the new list whole.
  if (whole || renderer_->data() != &model_.tokens()) {
    renderer_->setData(&model_.tokens());
  } else {
    renderer_->tokensChanged(static_cast<std::size_t>(std::max(0, from)), static_cast<std::size_t>(to));
  }
  invalidate(INVALIDATION_FLAG_DATA);
}

void FormulaEditor::setWheelStep(double pixels) {
  wheelStep_ = std::max(0.0, pixels);
  applyWheelStep();
}

void FormulaEditor::applyWheelStep() {
  const int c = renderer_ != nullptr ? renderer_->characterWidth() : 0;
  // Until the row has measured a character, c is 0 and counts as 1, giving a step of 3 pixels; at
  // c = 11 the step is 33. draw() calls this again after a style change, since a new font can
  // change c.
  setWheelScrollStep(wheelStep_ > 0 ? wheelStep_ : WHEEL_COLUMNS * std::max(1, c));
}

QPointF FormulaEditor::snapPosition(QPointF position) const {
  if (renderer_ == nullptr) return position;
  return {Geometry::snapToColumn(position.x(), renderer_->characterWidth(), maxHorizontalScrollPosition()),
          position.y()};
}

// Ten columns wide, as tall as the row or the caret.
QSizeF FormulaEditor::measure(QSizeF content) const {
  const double caretHeight = caret_ != nullptr ? caret_->preferredSize().height() : 0;
  const int c = renderer_ != nullptr ? renderer_->characterWidth() : 0;
  // At c = 11 with paddings of 3 and 4 the width is 110 + 7 = 117.
  return {10.0 * c + padding().left + padding().right, std::ceil(std::max(content.height(), caretHeight))};
}

// The editor draws nothing itself: the row repaints the cells that change, the caret itself.
void FormulaEditor::draw() {
  bool scrollDirty = isInvalid(INVALIDATION_FLAG_SCROLL_TARGET);
  const bool data = isInvalid(INVALIDATION_FLAG_DATA);
  if (data) stopScrolling();
  // The character width, the cell bounds and the caret's preferred size are read by the steps
  // below, so the row and the caret are brought up to date first.
  renderer_->layoutCells();
  caret_->validate();
  alignColumns(scrollDirty);
  if (isInvalid(INVALIDATION_FLAG_STYLES)) applyWheelStep();
  kit::ScrollContainer::draw();
  runPass(data, isInvalid(INVALIDATION_FLAG_ERROR_DISPLAY), isInvalid(INVALIDATION_FLAG_CARET_POSITION),
          scrollDirty);
}

void FormulaEditor::runPass(bool data, bool errorDisplay, bool caretPosition, bool scrollDirty) {
  // The state is checked again because the error may have gone between the notification that set
  // the mark and this pass.
  if (errorDisplay && viewModel_.displayState() == &DisplayState::ERROR) {
    popUpController_.showFormulaError(renderer_, errorArea());
    scrollDirty = true;
  }
  // New tokens may move the caret's cell; only a caret move scrolls to it.
  bool ignored = false;
  // With a data change alone placeCaret writes its scroll request to the throwaway flag, so the
  // caret follows its cell without moving the view.
  if (caretPosition || data) placeCaret(caretPosition ? scrollDirty : ignored);
  if (scrollDirty) scrollToTarget();
}

void FormulaEditor::alignColumns(bool& scrollDirty) {
  const int c = renderer_->characterWidth();
  if (width() <= 0 || c == 0) return;
  const Geometry::Paddings p = Geometry::columnPaddings(width(), c);
  kit::Padding padding = this->padding();
  // Returning early on equal paddings keeps an ordinary pass from asking for a scroll; new
  // paddings do ask, because the visible columns have shifted.
  if (padding.left == p.left && padding.right == p.right) return;
  padding.left = p.left;
  padding.right = p.right;
  setPadding(padding);
  scrollDirty = true;
}

bool FormulaEditor::caretGuardPasses() const {
  const std::int32_t index = viewModel_.caretIndex();
  // A visible caret passes at any index, a hidden one just at the two ends. placeCaret and
  // scrollToTarget share this test, so neither acts on an index the other ignores.
  return !caret_->isHidden() || index == 0 || index == viewModel_.maxCaretIndex();
}

QRect FormulaEditor::errorArea() const {
  const std::int32_t index = viewModel_.result() ? viewModel_.result()->errorIndex() : -1;
  if (index >= 0) {
    if (std::optional<QRect> cell = renderer_->getTokenBounds(index)) return *cell;
  }
  // An empty rectangle stands for "no cell": there is no result, its error index is negative, or
  // the index lies past the row. scrollToTarget then takes the whole row from x = 0.
  return {};
}

void FormulaEditor::placeCaret(bool& scrollDirty) {
  if (!caretGuardPasses()) return;
  // When the index has no cell, caretX_ keeps its last value, which scrollToTarget also falls back
  // on.
  if (std::optional<QRect> bounds = renderer_->getTokenBounds(viewModel_.caretIndex()))
    caretX_ = bounds->left();
  const QSizeF caret = caret_->preferredSize();
  const QRect rect(static_cast<int>(std::lround(caretX_)), 0, static_cast<int>(std::ceil(caret.width())),
                   static_cast<int>(std::ceil(caret.height())));
  if (caret_->geometry() != rect) caret_->setGeometry(rect);
  caret_->updateBlink();
  scrollDirty = true;
}

void FormulaEditor::scrollToTarget() {
  double x = 0;
  double w = 0;
  if (viewModel_.displayState() == &DisplayState::ERROR) {
    const QRect area = errorArea();
    x = area.isEmpty() ? 0 : area.x();
    w = area.isEmpty() ? renderer_->width() : area.width();
  } else {
    if (!caretGuardPasses()) return;
    if (std::optional<QRect> cell = renderer_->getTokenBounds(viewModel_.caretIndex())) {
      x = cell->x();
      w = cell->width();
    } else {
      x = caretX_;
      w = caret_->width();
    }
  }
  const std::optional<double> target = Geometry::scrollTarget(
      x, w, horizontalScrollPosition(), width(), renderer_->characterWidth(), maxHorizontalScrollPosition());
  if (target) setHorizontalScrollPosition(*target);
}

}  // namespace abacor
