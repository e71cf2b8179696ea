#pragma once

#include <QKeySequence>
#include <QPointF>
#include <cstdint>

#include "calculator/ui/controls/HistoryList.h"
#include "calculator/ui/controls/Subscriptions.h"
#include "kit/ScrollContainer.h"

class QMenu;

namespace abacor {

class KeypadController;
class Model;
class ViewModel;

// The history panel: the past formulas with their results (HistoryList), newest at the
// bottom, in a vertical scroll container that scrolls to the newest item when one is added
// and keeps the item shown by ▲/▼ (historyIndex, highlighted) in view.
//
// A tap on an item steps the history to it as ▲/▼ do (KeypadController::gotoHistory), so the
// display shows it and it can be edited again; the panel lying over the display closes on
// it, so that the display shows, and on an edit at the caret (a key typed), which the display
// must show too; ▲/▼ leave it open. A right click on an item offers "Copy formula" and "Copy
// result" (the result as the clipboard's copy of a result gives it, "3.333333e-01"; nothing
// to copy for an error), and over the display "History" closes the panel. The panel never
// takes the keyboard focus.
class HistoryPanel : public kit::ScrollContainer {
  Q_OBJECT

 public:
  static constexpr const char* COPY_FORMULA_LABEL = "Copy formula";
  static constexpr const char* COPY_RESULT_LABEL = "Copy result";
  // The command that shows or hides the panel over the display, and its key.
  static constexpr const char* TOGGLE_LABEL = "History";
  static constexpr Qt::Key TOGGLE_KEY = Qt::Key_F4;

  HistoryPanel(Model& model, ViewModel& viewModel, KeypadController& controller, QWidget* parent = nullptr);

  HistoryList* list() const { return list_; }
  // The formula of an item as the editor shows it and its result as "Copy result" copies it
  // (both empty for an index outside the history).
  QString formulaText(std::int32_t index) const;
  QString copiedResultText(std::int32_t index) const;
  // Steps the history to the item, as a tap on it does.
  void select(std::int32_t index);
  // The menu of an item (owned by the caller), as a right click on it opens it; null for an
  // index outside the history.
  QMenu* createMenu(std::int32_t index, QWidget* parent);

  // The panel shows while it lies beside the keypad (the root view says so for a wide window)
  // or is toggled on over the display (F4, the display's menu); a change of either lays the
  // root view out again.
  bool isToggledOn() const { return toggledOn_; }
  void setToggledOn(bool on);
  bool isBesideKeypad() const { return besideKeypad_; }
  void setBesideKeypad(bool beside);

 protected:
  void draw() override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Model& model_;
  ViewModel& viewModel_;
  KeypadController& controller_;
  HistoryList* list_;
  Subscriptions subscriptions_;
  std::int32_t highlighted_ = -1;
  bool toggledOn_ = false;
  bool besideKeypad_ = false;
  // The next validation brings the item shown (or the newest) into view.
  bool followShownItem_ = true;

  void showWhereAsked();
  void onHistoryChange();
  void onTokensChange();
  void onHistoryIndexChange();
  void scrollToItem(std::int32_t index);
};

}  // namespace abacor
