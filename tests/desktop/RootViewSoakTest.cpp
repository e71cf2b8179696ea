#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "calculator/data/constants/DisplayState.h"
#include "calculator/display/StatusBarText.h"
#include "calculator/keypad/KeyActionTable.h"
#include "calculator/ui/Main.h"
#include "calculator/ui/controls/Caret.h"
#include "calculator/ui/controls/Display.h"
#include "calculator/ui/controls/FormulaEditor.h"
#include "calculator/ui/controls/FormulaRenderer.h"
#include "calculator/ui/controls/Keypad.h"
#include "calculator/ui/controls/StatusBar.h"
#include "calculator/ui/popups/ChangeLogAlertController.h"
#include "calculator/ui/popups/FormulaErrorCalloutController.h"
#include "calculator/ui/popups/PopUpController.h"
#include "desktop/AbacorApplication.h"
#include "io/MemoryStorageService.h"
#include "kit/Alert.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/ValidationQueue.h"
#include "support/LogCapture.h"
#include "utils/timer/ManualScheduler.h"

namespace abacor {
namespace {

// Random input through the widgets of the shown root view: taps and long presses on the keys,
// drags over the formula editor, key-downs with and without modifiers, and bursts of them
// faster than the views follow (a key and a tap on the formula row in one batch, history
// recalls while editing). An exception escaping an event handler fails the run. After every thousand
// events the views must still show what the models hold. The run is 5,000 events unless
// ABACOR_SOAK_EVENTS says otherwise (100,000 for a long local run).
class RootViewSoak : public testing::Test {
 protected:
  LogCapture log{{}};
  ManualScheduler scheduler;
  Main main{scheduler, std::make_shared<MemoryStorageService>()};
  std::mt19937 random{20261224};
  std::vector<kit::Button*> keys;
  int tapped = 0;
  int bursts = 0;

  void SetUp() override {
    main.resize(480, 760);
    main.start();
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    kit::validateNow();
    // The release notes of a first start would keep every tap off the keys.
    if (kit::Alert* notes = main.popUpController().changeLogAlertController().alert()) notes->close(0);
    // The closed alert goes with its modal overlay only when its deferred deletion runs;
    // until then the overlay would take every tap that comes through the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kit::validateNow();
    for (const auto& row : KeyActionTable::funLayout())
      for (std::string_view id : row) keys.push_back(main.keypad()->keyOf(id));
    for (const auto& row : KeyActionTable::mainLayout())
      for (std::string_view id : row) keys.push_back(main.keypad()->keyOf(id));
    for (kit::Button* key : keys) ASSERT_NE(key, nullptr);
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  void tapKey() {
    kit::Button* key = keys[pick(static_cast<int>(keys.size()))];
    if (!key->isVisibleTo(&main) || !key->isEnabled() || key->height() <= 0) return;
    QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
    ++tapped;
  }
  void longPressKey() {
    kit::Button* key = keys[pick(static_cast<int>(keys.size()))];
    emit key->longPressed();
  }
  void dragEditor() {
    QWidget* editor = main.display()->formulaEditor();
    QPoint from(pick(editor->width()), editor->height() / 2);
    QPoint to(pick(editor->width()), editor->height() / 2);
    QTest::mousePress(editor, Qt::LeftButton, {}, from);
    QTest::mouseMove(editor, (from + to) / 2);
    QTest::mouseMove(editor, to);
    QTest::mouseRelease(editor, Qt::LeftButton, {}, to);
  }
  // A tap on the formula row as the window system delivers it: to whatever lies under the
  // point, at the point's cell.
  void tapFormulaRow() {
    QWidget* editor = main.display()->formulaEditor();
    const QPoint at = editor->mapTo(&main, QPoint(pick(editor->width()), editor->height() / 2));
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, at);
  }
  // Input faster than the views follow it: several events in one batch, before the deferred
  // pass rebuilds the cells, so a tap may land on a cell of a formula that is gone. Then the
  // batch ends and the event loop runs.
  void burst() {
    switch (pick(4)) {
      case 0:  // a key and a tap
        keyDown();
        tapFormulaRow();
        break;
      case 1:  // a result, a new formula, and a tap on where the old one was
        QTest::keyClick(&main, Qt::Key_Return);
        QTest::keyClick(&main, Qt::Key_1);
        tapFormulaRow();
        break;
      case 2:  // a history recall while editing, then a tap and a key
        QTest::keyClick(&main, Qt::Key_Up);
        tapFormulaRow();
        keyDown();
        break;
      default:  // a tap, then recalls back and forth
        tapFormulaRow();
        QTest::keyClick(&main, pick(2) ? Qt::Key_Up : Qt::Key_Down);
        tapFormulaRow();
        break;
    }
    ++bursts;
    QCoreApplication::processEvents();
  }
  void keyDown() {
    static const Qt::Key KEYS[] = {
        Qt::Key_0,        Qt::Key_5,         Qt::Key_9,         Qt::Key_Plus,       Qt::Key_Minus,
        Qt::Key_Asterisk, Qt::Key_Slash,     Qt::Key_ParenLeft, Qt::Key_ParenRight, Qt::Key_S,
        Qt::Key_E,        Qt::Key_Period,    Qt::Key_Left,      Qt::Key_Right,      Qt::Key_Up,
        Qt::Key_Down,     Qt::Key_Backspace, Qt::Key_Delete,    Qt::Key_Home,       Qt::Key_End,
        Qt::Key_Return,   Qt::Key_Escape,    Qt::Key_Insert,    Qt::Key_F5,         Qt::Key_F7,
        Qt::Key_F12,      Qt::Key_M,         Qt::Key_R,         Qt::Key_I};
    static const Qt::KeyboardModifiers MODIFIERS[] = {Qt::NoModifier,      Qt::NoModifier,
                                                      Qt::NoModifier,      Qt::ShiftModifier,
                                                      Qt::ControlModifier, Qt::AltModifier};
    QTest::keyClick(&main, KEYS[pick(std::size(KEYS))], MODIFIERS[pick(std::size(MODIFIERS))]);
  }

  void checkViews(int event) {
    scheduler.advance(1000);
    kit::validateNow();
    const Model& model = main.session().model();
    const ViewModel& viewModel = main.session().viewModel();
    FormulaEditor* editor = main.display()->formulaEditor();
    FormulaRenderer* row = editor->renderer();
    int tokens = model.numTokens();
    for (int i = 0; i <= tokens; ++i)
      ASSERT_TRUE(row->getTokenBounds(i).has_value()) << "cell " << i << " of " << tokens << " at " << event;
    ASSERT_FALSE(row->getTokenBounds(tokens + 1).has_value()) << "extra cell at " << event;
    if (viewModel.isEditable() && viewModel.displayState() == &DisplayState::INPUT) {
      int caretX = editor->caret()->mapTo(editor, QPoint(0, 0)).x();
      int cellX = row->mapTo(editor, row->getTokenBounds(viewModel.caretIndex())->topLeft()).x();
      ASSERT_LE(std::abs(caretX - cellX), 1) << "caret at " << viewModel.caretIndex() << ", event " << event;
    }
    bool calloutOpen = main.popUpController().formulaErrorCalloutController().callout() != nullptr;
    ASSERT_EQ(calloutOpen, viewModel.displayState() == &DisplayState::ERROR) << "callout at " << event;
    StatusBar* bar = main.display()->statusBar();
    ASSERT_EQ(bar->leftLabel()->text().toStdString(), StatusBarText::leftLabel(model, viewModel)) << event;
    ASSERT_EQ(bar->rightLabel()->text().toStdString(), StatusBarText::rightLabel(viewModel)) << event;
  }
};

TEST_F(RootViewSoak, RandomTapsLongPressesDragsAndKeysKeepTheViewsTrue) {
  const char* configured = std::getenv("ABACOR_SOAK_EVENTS");
  int events = configured ? std::atoi(configured) : 5000;
  int results = 0;
  int edits = 0;
  for (int event = 1; event <= events; ++event) {
    switch (pick(12)) {
      case 0:
        longPressKey();
        break;
      case 10:
      case 11:
        burst();
        break;
      case 1:
        dragEditor();
        break;
      case 2:
      case 3:
      case 4:
        keyDown();
        break;
      default:
        tapKey();
        break;
    }
    if (event % 100 == 0) scheduler.advance(50);
    if (main.session().viewModel().displayState() != &DisplayState::INPUT) ++results;
    if (main.session().model().numTokens() > 0) ++edits;
    if (event % 1000 == 0) {
      ASSERT_EQ(desktop::AbacorApplication::running()->internalErrors(), 0u) << "by event " << event;
      ASSERT_NO_FATAL_FAILURE(checkViews(event));
    }
  }
  // No event handler failed (the application object catches and counts what escapes one).
  EXPECT_EQ(desktop::AbacorApplication::running()->internalErrors(), 0u);
  // The input reached the calculator: formulas were typed and evaluated.
  EXPECT_GT(bursts, events / 10);
  EXPECT_GT(tapped, events / 4);
  EXPECT_GT(edits, events / 10);
  EXPECT_GT(results, events / 100);
}

}  // namespace
}  // namespace abacor
