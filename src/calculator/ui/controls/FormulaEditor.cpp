#include "calculator/ui/controls/FormulaEditor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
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

// Slower than this (px per ms) a released drag just stops, and a throw ends.
constexpr double MIN_THROW_SPEED = 0.05;
constexpr double MIN_THROW_MS = 150;
constexpr double MAX_THROW_MS = 1500;
// Columns per wheel notch without a step from the theme.
constexpr int WHEEL_COLUMNS = 3;

}  // namespace

FormulaEditor::FormulaEditor(Model& model, ViewModel& viewModel, DisplayController& displayController,
                             PopUpController& popUpController, QWidget* parent)
    : kit::Control(parent),
      model_(model),
      viewModel_(viewModel),
      displayController_(displayController),
      popUpController_(popUpController) {
  throw_.setEasingCurve(QEasingCurve::OutQuad);
  connect(&throw_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    scroll_ = value.toDouble();
    placeRow();
  });
  connect(&throw_, &QVariantAnimation::finished, this, &FormulaEditor::onScrollCompleted);
}

FormulaEditor::~FormulaEditor() {
  if (isInitialized()) qApp->removeEventFilter(this);
}

void FormulaEditor::initialize() {
  viewPort_ = new QWidget(this);
  renderer_ = new FormulaRenderer(viewPort_);
  caret_ = new Caret(viewPort_);  // after the row, so drawn over it
  scrollBar_ = new kit::SimpleScrollBar(Qt::Horizontal, this);
  scrollBar_->addStyleName(QString::fromLatin1(CHILD_STYLE_NAME_SCROLLBAR));
  scrollBar_->setCustomThumbStyleName(QString::fromLatin1(CHILD_STYLE_NAME_SCROLLBAR_THUMB));
  scrollBar_->setTouchable(false);
  scrollBar_->raise();
  // Made after the editor may have been shown, so shown explicitly.
  for (QWidget* w : {viewPort_, static_cast<QWidget*>(renderer_), static_cast<QWidget*>(scrollBar_)})
    w->show();
  connect(renderer_, &FormulaRenderer::triggered, this,
          [this](std::int32_t index) { displayController_.moveCaret(index); });
  using ME = ModelEventType;
  using VE = ViewModelEventType;
  subscriptions_.on(model_, {ME::TOKENS_CHANGE, ME::TOKEN_FLAGS_CHANGE},
                    [this] { invalidate(INVALIDATION_FLAG_DATA); });
  subscriptions_.on(viewModel_, VE::CARET_INDEX_CHANGE,
                    [this] { invalidate(INVALIDATION_FLAG_CARET_POSITION); });
  auto onEditable = [this] {
    caret_->setVisible(viewModel_.isEditable());
    if (viewModel_.isEditable()) invalidate(INVALIDATION_FLAG_CARET_POSITION);
  };
  auto onInsertMode = [this] { caret_->setInsertMode(viewModel_.insertMode()); };
  auto onDisplayState = [this] {
    if (viewModel_.displayState() == &DisplayState::ERROR) invalidate(INVALIDATION_FLAG_ERROR_DISPLAY);
  };
  subscriptions_.on(viewModel_, VE::IS_EDITABLE_CHANGE, onEditable);
  subscriptions_.on(viewModel_, VE::INSERT_MODE_CHANGE, onInsertMode);
  subscriptions_.on(viewModel_, VE::DISPLAY_STATE_CHANGE, onDisplayState);
  onEditable();
  onInsertMode();
  onDisplayState();
  qApp->installEventFilter(this);
}

double FormulaEditor::maxHorizontalScrollPosition() const {
  if (renderer_ == nullptr || viewPort_ == nullptr) return 0;
  return std::max(0.0, renderer_->preferredSize().width() - viewPort_->width());
}

void FormulaEditor::setHorizontalScrollPosition(double position) {
  stopScrolling();
  scroll_ = std::clamp(position, 0.0, maxHorizontalScrollPosition());
  placeRow();
}

void FormulaEditor::setDecelerationRate(double rate) {
  if (rate > 0 && rate < 1) decelerationRate_ = rate;
}

void FormulaEditor::stopScrolling() {
  if (isScrolling()) throw_.stop();
}

// The editor draws nothing itself: its parts repaint where they change.
void FormulaEditor::draw() {
  bool scrollDirty = isInvalid(INVALIDATION_FLAG_SCROLL);
  if (isInvalid(INVALIDATION_FLAG_SIZE | INVALIDATION_FLAG_LAYOUT | INVALIDATION_FLAG_STYLES)) {
    alignColumns(scrollDirty);
    placeContent();
  }
  runPass(isInvalid(INVALIDATION_FLAG_DATA), isInvalid(INVALIDATION_FLAG_ERROR_DISPLAY),
          isInvalid(INVALIDATION_FLAG_CARET_POSITION), scrollDirty);
}

void FormulaEditor::runPass(bool data, bool errorDisplay, bool caretPosition, bool scrollDirty) {
  if (data) {
    stopScrolling();
    renderer_->setData(&model_.tokens());
    renderer_->layoutCells();
    placeRow();
  }
  if (errorDisplay && viewModel_.displayState() == &DisplayState::ERROR) {
    popUpController_.showFormulaError(errorOrigin());
    scrollDirty = true;
  }
  if (caretPosition) placeCaret(scrollDirty);
  if (scrollDirty) scrollToTarget();
}

void FormulaEditor::alignColumns(bool& scrollDirty) {
  const int c = renderer_->characterWidth();
  if (width() <= 0 || c == 0) return;
  const Geometry::Paddings p = Geometry::columnPaddings(width(), c);
  if (paddingLeft_ + paddingRight_ == p.left + p.right) return;
  paddingLeft_ = p.left;
  paddingRight_ = p.right;
  scrollDirty = true;
}

void FormulaEditor::placeContent() {
  renderer_->validate();
  caret_->validate();
  const double rowHeight = std::max(renderer_->preferredSize().height(), caret_->preferredSize().height());
  saveMeasurements(10.0 * renderer_->characterWidth() + paddingLeft_ + paddingRight_, std::ceil(rowHeight));
  const int viewWidth = std::max(0, static_cast<int>(width() - paddingLeft_ - paddingRight_));
  viewPort_->setGeometry(static_cast<int>(paddingLeft_), 0, viewWidth, height());
  placeRow();
}

void FormulaEditor::placeRow() {
  if (renderer_ == nullptr) return;
  scroll_ = std::clamp(scroll_, 0.0, maxHorizontalScrollPosition());
  // Placed as a plain widget: a layout size would make the row lay itself out (and repaint every
  // cell) each time it grows by a token.
  const QSizeF row = renderer_->preferredSize();
  renderer_->setRowHeight(viewPort_->height());
  const QRect rowRect(static_cast<int>(std::lround(-scroll_)), 0, static_cast<int>(std::ceil(row.width())),
                      std::max(static_cast<int>(std::ceil(row.height())), viewPort_->height()));
  if (renderer_->geometry() != rowRect) renderer_->setGeometry(rowRect);
  const QSizeF caret = caret_->preferredSize();
  caret_->move(static_cast<int>(std::lround(caretX_ - scroll_)), 0);
  caret_->resize(static_cast<int>(std::ceil(caret.width())), static_cast<int>(std::ceil(caret.height())));
  updateScrollBar();
}

// Floating over the bottom of the line, across the view. The bar lies over the cells, so it is
// touched only when it shows something new: each repaint of it repaints the cells below.
void FormulaEditor::updateScrollBar() {
  const double view = viewPort_->width();
  const double max = maxHorizontalScrollPosition();
  if (max != scrollBar_->maximum() || view != scrollBar_->page()) scrollBar_->setRange(0, max, view);
  if (scroll_ != scrollBar_->value()) scrollBar_->setValue(scroll_);
  const QSizeF bar = preferredSizeOf(scrollBar_);
  setLayoutGeometry(scrollBar_, QRectF(paddingLeft_, height() - bar.height(), view, bar.height()));
}

bool FormulaEditor::caretGuardPasses() const {
  const std::int32_t index = viewModel_.caretIndex();
  return !caret_->isHidden() || index == 0 || index == viewModel_.maxCaretIndex();
}

QWidget* FormulaEditor::errorOrigin() const {
  const std::int32_t index = viewModel_.result() ? viewModel_.result()->errorIndex() : -1;
  if (index >= 0) {
    if (QWidget* cell = renderer_->getRendererAt(index)) return cell;
  }
  return renderer_;
}

void FormulaEditor::placeCaret(bool& scrollDirty) {
  if (!caretGuardPasses()) return;
  renderer_->layoutCells();
  if (std::optional<QRect> bounds = renderer_->getTokenBounds(viewModel_.caretIndex()))
    caretX_ = bounds->left();
  placeRow();
  caret_->updateBlink();
  scrollDirty = true;
}

void FormulaEditor::scrollToTarget() {
  renderer_->layoutCells();
  double x = 0;
  double w = 0;
  if (viewModel_.displayState() == &DisplayState::ERROR) {
    QWidget* origin = errorOrigin();
    x = origin == renderer_ ? 0 : origin->x();
    w = origin->width();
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
      x, w, scroll_, width(), renderer_->characterWidth(), maxHorizontalScrollPosition());
  if (target) setHorizontalScrollPosition(*target);
}

void FormulaEditor::startThrow(double velocity) {
  const int c = renderer_->characterWidth();
  const double max = maxHorizontalScrollPosition();
  const double decay = -std::log(decelerationRate_);
  double target = std::clamp(scroll_ - velocity / decay, 0.0, max);
  // The throw stops on a whole column rather than half-way through a character.
  if (target != 0) target = Geometry::snapToColumn(target, c, max);
  if (std::fabs(velocity) < MIN_THROW_SPEED || target == scroll_) {
    onScrollCompleted();
    return;
  }
  throwTarget_ = target;
  throw_.stop();
  // As long as the free throw takes to slow down to the minimum speed.
  const double ms = std::log(MIN_THROW_SPEED / std::fabs(velocity)) / std::log(decelerationRate_);
  throw_.setDuration(static_cast<int>(std::clamp(ms, MIN_THROW_MS, MAX_THROW_MS)));
  throw_.setStartValue(scroll_);
  throw_.setEndValue(target);
  throw_.start();
}

void FormulaEditor::onScrollCompleted() {
  const double snapped =
      Geometry::snapToColumn(scroll_, renderer_->characterWidth(), maxHorizontalScrollPosition());
  if (snapped != scroll_) {
    scroll_ = snapped;
    placeRow();
  }
  emit scrollCompleted();
}

bool FormulaEditor::touch(const kit::Touch& touch) {
  if (!isEnabled()) {
    touchId_ = -1;
    return false;
  }
  if (touch.phase == kit::TouchPhase::Began) {
    touchId_ = touch.id;
    return true;
  }
  if (touch.id != touchId_) return false;
  if (touch.phase == kit::TouchPhase::Ended) {
    touchId_ = -1;
    QWidget* root = window();
    kit::Control* top = kit::hitTest(root, mapTo(root, touch.position));
    const bool inEditor = top == this || isAncestorOf(top);
    const bool inRow = top == renderer_ || renderer_->isAncestorOf(top);
    if (inEditor && !inRow) displayController_.moveCaret(viewModel_.maxCaretIndex());
  }
  return true;
}

bool FormulaEditor::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  return handleDrag(watched, event);
}

// A press on the editor or any of its cells may become a drag: past DRAG_THRESHOLD the moves
// scroll the row and the release throws it instead of tapping. The filter sees a mouse event
// once per widget it travels through, so the press is taken once and the rest is idempotent.
bool FormulaEditor::handleDrag(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || !(widget == this || isAncestorOf(widget)) || !isEnabled()) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  const double x = mouse->globalPosition().x();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton || pressed_) return false;
      stopScrolling();
      pressed_ = true;
      dragging_ = false;
      pressX_ = lastX_ = x;
      pressScroll_ = scroll_;
      velocity_ = 0;
      moveClock_.start();
      return false;
    case QEvent::MouseMove: {
      if (!pressed_) return false;
      if (!dragging_ && std::fabs(x - pressX_) < DRAG_THRESHOLD) return false;
      dragging_ = true;
      const double dt = static_cast<double>(std::max<qint64>(1, moveClock_.restart()));
      if (x != lastX_) velocity_ = (x - lastX_) / dt;
      lastX_ = x;
      scroll_ = std::clamp(pressScroll_ - (x - pressX_), 0.0, maxHorizontalScrollPosition());
      placeRow();
      return true;
    }
    default: {
      if (!pressed_ || mouse->button() != Qt::LeftButton) return false;
      pressed_ = false;
      if (!dragging_) return false;
      dragging_ = false;
      // A pause before the release ends the throw.
      if (moveClock_.elapsed() > 100) velocity_ = 0;
      startThrow(velocity_);
      return true;
    }
  }
}

void FormulaEditor::wheelEvent(QWheelEvent* event) {
  const QPoint delta = event->angleDelta();
  const int notches = (delta.x() != 0 ? delta.x() : delta.y()) / 120;
  if (notches == 0 || renderer_ == nullptr) return;
  const double step =
      wheelScrollStep_ > 0 ? wheelScrollStep_ : WHEEL_COLUMNS * std::max(1, renderer_->characterWidth());
  setHorizontalScrollPosition(scroll_ - notches * step);
  onScrollCompleted();
  event->accept();
}

void FormulaEditor::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    touchId_ = -1;
    pressed_ = dragging_ = false;
  }
  kit::Control::changeEvent(event);
}

void FormulaEditor::hideEvent(QHideEvent* event) {
  touchId_ = -1;
  pressed_ = dragging_ = false;
  kit::Control::hideEvent(event);
}

}  // namespace abacor
