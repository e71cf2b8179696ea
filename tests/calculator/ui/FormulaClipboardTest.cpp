// Paste and copy through the clipboard on a started root view: the chords, the context menu,
// and an unreadable paste that only reports the reader's error.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calculator/controllers/KeypadController.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/display/ClipboardText.h"
#include "calculator/support/SessionTokens.h"
#include "calculator/ui/FormulaClipboard.h"
#include "calculator/ui/Main.h"
#include "calculator/ui/controls/Display.h"
#include "calculator/ui/controls/FormulaEditor.h"
#include "calculator/ui/controls/HistoryPanel.h"
#include "calculator/ui/popups/ChangeLogAlertController.h"
#include "calculator/ui/popups/FormulaErrorCalloutController.h"
#include "calculator/ui/popups/PopUpController.h"
#include "io/FileStorageService.h"
#include "io/support/TempDir.h"
#include "kit/Alert.h"
#include "kit/TextCallout.h"
#include "support/LogCapture.h"
#include "utils/timer/ManualScheduler.h"

namespace abacor {
namespace {

// Each test gets its own root view, started on an empty temporary directory. The window is not
// shown here; tests that need it on screen show it themselves.
class FormulaClipboardTest : public ::testing::Test {
 protected:
  LogCapture log;
  TempDir dir;
  ManualScheduler scheduler;
  // Declared after the directory and the scheduler because it is built from both; members are
  // destroyed in reverse order, so it also goes before them.
  Main main{scheduler, std::make_shared<FileStorageService>(dir.path())};
  FormulaClipboard* clipboard = nullptr;

  void SetUp() override {
    main.start();
    ASSERT_TRUE(main.session().isStarted());
    clipboard = main.clipboard();
    // A fatal failure in set-up keeps the test body from running, so the tests use this pointer
    // without checking it again.
    ASSERT_NE(clipboard, nullptr);
    // A first start shows the release notes, which own the keyboard until they close.
    if (kit::Alert* notes = main.popUpController().changeLogAlertController().alert()) notes->close(0);
  }
  // Null while no error is shown. The tests ask anew each time instead of keeping the pointer,
  // since the callout goes away with an edit.
  kit::TextCallout* errorCallout() {
    return main.popUpController().formulaErrorCalloutController().callout();
  }
  static void setClipboard(const char* text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
  }
  static std::string clipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }
};

TEST_F(FormulaClipboardTest, TheChordsPasteAndCopyThroughTheClipboard) {
  main.resize(300, 200);
  main.show();
  QApplication::setActiveWindow(&main);
  // Qt matches window shortcuts only in the active window, so no chord is sent before activation
  // is confirmed.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

  setClipboard("sqrt(2)^2");
  QTest::keyClick(&main, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(shownFormula(main.session().model()), "j:sqrt ( 2 ) ^ 2");
  setClipboard("+1");
  QTest::keyClick(&main, Qt::Key_Insert, Qt::ShiftModifier);
  // The second paste goes in at the caret, which the first one left behind its last token, so the
  // formula is extended and not replaced.
  EXPECT_EQ(shownFormula(main.session().model()), "j:sqrt ( 2 ) ^ 2 + 1");
  QTest::keyClick(&main, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  // The copy uses the display's symbol, "√", and not the name "sqrt" that was pasted.
  EXPECT_EQ(clipboardText(), "√(2)^2+1");
  // The result has to exist before it can be copied; √(2)^2 is 2 whether the root or the power is
  // taken first, so the sum is 3.
  main.session().keypadController().equals();
  QTest::keyClick(&main, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboardText(), "3");
  EXPECT_EQ(errorCallout(), nullptr);
}

TEST_F(FormulaClipboardTest, AnUnreadablePasteShowsTheReadersErrorAndChangesNothing) {
  main.resize(300, 400);
  main.show();
  // Being exposed is enough here: paste() is called directly and no key has to reach the window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  setClipboard("1+");
  // An unfinished formula still pastes, since its text can be read as tokens. It gives the failing
  // paste below something to leave untouched.
  clipboard->paste();
  int tokensChanges = 0;
  // Added after the first paste, so the count of 0 checked below concerns the failing paste alone.
  main.session().model().addEventListener("tokensChange", [&](const Event&) { ++tokensChanges; });
  setClipboard("2+sine(30)");
  clipboard->paste();
  ASSERT_NE(errorCallout(), nullptr);
  // Columns count from 1 within the pasted text: "2" is 1, "+" is 2 and "sine" begins at 3. The
  // "1+" already in the row doesn't shift them.
  EXPECT_TRUE(errorCallout()->text().contains("Unknown name \"sine\" at column 3"));
  // No event at all means that the readable start, "2+", wasn't entered and then taken back.
  EXPECT_EQ(tokensChanges, 0);
  EXPECT_EQ(shownFormula(main.session().model()), "1 +");
  // The callout points at the formula row and goes with the next edit.
  setClipboard("2");
  clipboard->paste();
  EXPECT_EQ(shownFormula(main.session().model()), "1 + 2");
  EXPECT_EQ(errorCallout(), nullptr);
}

TEST_F(FormulaClipboardTest, TheContextMenuOffersTheSameThreeWithTheirChordsAndInputMustBeEnabled) {
  // A child on the stack: it is destroyed before main, and so leaves its parent in time not to be
  // deleted twice.
  QWidget display(&main);
  clipboard->attachContextMenu(display);
  EXPECT_EQ(display.contextMenuPolicy(), Qt::CustomContextMenu);
  // Created without a parent, so the test owns the menu; the actions listed next belong to it and
  // live as long as it does.
  std::unique_ptr<QMenu> menu(clipboard->createMenu(nullptr));
  const QList<QAction*> actions = menu->actions();
  // The clipboard's three come first; the root view adds its own commands after them.
  ASSERT_GE(actions.size(), 3);
  // A menu shows the text after a tab as the item's shortcut.
  EXPECT_EQ(actions[0]->text(), QString(FormulaClipboard::PASTE_LABEL) + "\tCtrl+V");
  EXPECT_EQ(actions[1]->text(), QString(FormulaClipboard::COPY_RESULT_LABEL) + "\tCtrl+Shift+C");
  EXPECT_EQ(actions[2]->text(), QString(FormulaClipboard::COPY_FORMULA_LABEL) + "\tCtrl+Shift+X");
  // Among the root view's own, the history panel's toggle.
  const auto toggle = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
    return action->text() == QString(HistoryPanel::TOGGLE_LABEL) + "\tF4";
  });
  // Stops the test before the end iterator could be dereferenced.
  ASSERT_NE(toggle, actions.end());
  (*toggle)->trigger();
  EXPECT_TRUE(main.historyPanel()->isToggledOn());

  setClipboard("1/8");
  actions[0]->trigger();
  main.session().keypadController().equals();
  actions[1]->trigger();
  EXPECT_EQ(clipboardText(), "0.125");
  // Copying the formula works with the result still shown, and the pasted "/" comes back as "÷".
  actions[2]->trigger();
  EXPECT_EQ(clipboardText(), "1÷8");

  // The menu was built while input was enabled, so the condition must be checked when an action is
  // triggered. The paste then leaves "1 ÷ 8" in place, and copying the result leaves the "7" on
  // the clipboard instead of writing 0.125 over it.
  main.session().viewModel().setKeyboardInputEnabled(false);
  setClipboard("7");
  actions[0]->trigger();
  actions[1]->trigger();
  EXPECT_EQ(shownFormula(main.session().model()), "1 ÷ 8");
  EXPECT_EQ(clipboardText(), "7");
}

}  // namespace
}  // namespace abacor
