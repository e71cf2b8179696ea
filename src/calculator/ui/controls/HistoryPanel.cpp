/*
 * Ties the history list to the model and the view model: their events become row repaints, a new
 * layout or a scroll, and taps and menu choices go back out to the controller or the clipboard.
 * Handlers do not scroll themselves. They set followShownItem_ and invalidate, and draw() scrolls
 * once the base class has drawn. Whether the panel shows depends on two flags, toggled on or
 * beside the keypad, and showWhereAsked() turns them into the widget's visibility.
 */
#include "calculator/ui/controls/HistoryPanel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include "calculator/controllers/KeypadController.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/display/HistoryItemText.h"
#include "calculator/events/ModelEventType.h"
#include "calculator/events/ViewModelEventType.h"

namespace abacor {

namespace {

void setClipboard(const QString& text) {
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

}  // namespace

HistoryPanel::HistoryPanel(Model& model, ViewModel& viewModel, KeypadController& controller, QWidget* parent)
    : kit::ScrollContainer(parent),
      model_(model),
      viewModel_(viewModel),
      controller_(controller),
      list_(new HistoryList(model, viewModel)) {
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollPolicy(kit::ScrollPolicy::Off);
  setVerticalScrollPolicy(kit::ScrollPolicy::Auto);
  setViewPort(list_);
  connect(this, &kit::ScrollContainer::tapped, this,
          [this](QPointF point) { select(list_->itemAt(point.y())); });
  subscriptions_.on(model_, ModelEventType::HISTORY_CHANGE, [this] { onHistoryChange(); });
  subscriptions_.on(model_, ModelEventType::TOKENS_CHANGE, [this] { onTokensChange(); });
  subscriptions_.on(viewModel_, ViewModelEventType::HISTORY_INDEX_CHANGE, [this] { onHistoryIndexChange(); });
  subscriptions_.on(viewModel_, ViewModelEventType::RESULT_DISPLAY_NUMBER_FORMATTER_CHANGE,
                    [this] { list_->resetRows(); });
  // The index event tells only of later changes, so the row highlighted at the start is noted
  // here. Otherwise the first change would not repaint it.
  highlighted_ = viewModel_.historyIndex();
}

void HistoryPanel::select(std::int32_t index) {
  // A tap that meets no row arrives as -1 and ends here.
  if (index < 0 || index >= model_.numHistoryItems()) return;
  controller_.gotoHistory(index);
  // Over the display the panel hides what it just showed there.
  if (toggledOn_ && !besideKeypad_) setToggledOn(false);
}

void HistoryPanel::setToggledOn(bool on) {
  if (toggledOn_ == on) return;
  toggledOn_ = on;
  showWhereAsked();
}

void HistoryPanel::setBesideKeypad(bool beside) {
  if (besideKeypad_ == beside) return;
  besideKeypad_ = beside;
  showWhereAsked();
}

void HistoryPanel::showWhereAsked() {
  const bool shown = besideKeypad_ || toggledOn_;
  // isHidden() tells the panel's own state, even while a parent is not visible. With both flags
  // set, clearing one leaves shown true: nothing is switched here, but the parent is still laid
  // out again.
  if (shown == isHidden()) {
    setVisible(shown);
    followShownItem_ = true;
    invalidate(INVALIDATION_FLAG_SCROLL);
  }
  // The root view's layout leaves hidden children out.
  if (auto* parent = qobject_cast<kit::Control*>(parentWidget()))
    parent->invalidate(INVALIDATION_FLAG_LAYOUT);
}

QString HistoryPanel::formulaText(std::int32_t index) const {
  if (index < 0 || index >= model_.numHistoryItems()) return {};
  return QString::fromStdString(HistoryItemText::of(model_.getHistoryItemAt(index), nullptr).formulaText());
}

QString HistoryPanel::copiedResultText(std::int32_t index) const {
  if (index < 0 || index >= model_.numHistoryItems()) return {};
  return QString::fromStdString(
      HistoryItemText::of(model_.getHistoryItemAt(index), viewModel_.resultDisplayNumberFormatter())
          .copiedResult);
}

QMenu* HistoryPanel::createMenu(std::int32_t index, QWidget* parent) {
  if (index < 0 || index >= model_.numHistoryItems()) return nullptr;
  auto* menu = new QMenu(parent);
  // Both texts are taken now and captured by value, so the actions copy what the item held when
  // the menu was made, even if the history changes while it is open.
  const QString formula = formulaText(index);
  const QString result = copiedResultText(index);
  menu->addAction(COPY_FORMULA_LABEL, this, [formula] { setClipboard(formula); })
      ->setEnabled(!formula.isEmpty());
  menu->addAction(COPY_RESULT_LABEL, this, [result] { setClipboard(result); })->setEnabled(!result.isEmpty());
  if (toggledOn_ && !besideKeypad_) {
    menu->addSeparator();
    // A menu sets the text after a tab in its shortcut column. This only displays the key; the
    // action itself gets no shortcut.
    const QString toggle = QString::fromLatin1(TOGGLE_LABEL) + QLatin1Char('\t') +
                           QKeySequence(TOGGLE_KEY).toString(QKeySequence::NativeText);
    menu->addAction(toggle, this, [this] { setToggledOn(false); });
  }
  return menu;
}

void HistoryPanel::contextMenuEvent(QContextMenuEvent* event) {
  // The event's position is in panel coordinates, so it is mapped to the list's before the row is
  // looked up.
  const std::int32_t index = list_->itemAt(list_->mapFrom(this, event->pos()).y());
  QMenu* menu = createMenu(index, this);
  if (menu == nullptr) return;
  // popup() returns at once, so the menu has to delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void HistoryPanel::resizeEvent(QResizeEvent* event) {
  kit::ScrollContainer::resizeEvent(event);
  followShownItem_ = true;
  invalidate(INVALIDATION_FLAG_SCROLL);
}

void HistoryPanel::draw() {
  kit::ScrollContainer::draw();
  if (!followShownItem_) return;
  // Cleared after one use, so that later passes leave the user's own scrolling alone.
  followShownItem_ = false;
  // Moving the content now places it in the next round of this validation pass.
  scrollToItem(viewModel_.historyIndex());
}

void HistoryPanel::onHistoryChange() {
  list_->resetRows();
  list_->updateGeometry();
  // No single row is repainted here, as resetRows() already repaints them all.
  highlighted_ = viewModel_.historyIndex();
  followShownItem_ = true;
  invalidate(INVALIDATION_FLAG_SIZE);
}

void HistoryPanel::onTokensChange() {
  // An edit at the caret (not another formula shown by the history keys) goes on in the
  // display, which the panel over it would hide.
  if (toggledOn_ && !besideKeypad_ && !model_.lastTokenEdit().whole) setToggledOn(false);
}

void HistoryPanel::onHistoryIndexChange() {
  // The old row must be repainted before highlighted_ is overwritten, or its highlight would stay
  // on screen.
  list_->updateRow(highlighted_);
  highlighted_ = viewModel_.historyIndex();
  list_->updateRow(highlighted_);
  followShownItem_ = true;
  invalidate(INVALIDATION_FLAG_SCROLL);
}

// Moves no further than needed. With rows of 50, a view of 120 and position 0, item 3 spans 150 to
// 200 and the position becomes 80; item 1 is already in view and moves nothing. An index outside
// the history goes to the end, where the newest item lies.
void HistoryPanel::scrollToItem(std::int32_t index) {
  if (index < 0 || index >= model_.numHistoryItems()) {
    setVerticalScrollPosition(maxVerticalScrollPosition());
    return;
  }
  const double top = index * list_->rowHeight();
  const double bottom = top + list_->rowHeight();
  const double view = height() - padding().top - padding().bottom;
  double position = verticalScrollPosition();
  if (top < position) position = top;
  if (bottom > position + view) position = bottom - view;
  setVerticalScrollPosition(position);
}

}  // namespace abacor
