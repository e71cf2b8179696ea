// The history panel in the root view: where it lies, what its rows show, and that a tap on a
// row, ▲/▼ and the menu act on the item the user sees.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>

#include "calculator/controllers/KeypadController.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/ui/Main.h"
#include "calculator/ui/controls/Display.h"
#include "calculator/ui/controls/HistoryPanel.h"
#include "calculator/ui/controls/Keypad.h"
#include "calculator/ui/popups/ChangeLogAlertController.h"
#include "calculator/ui/popups/PopUpController.h"
#include "io/MemoryStorageService.h"
#include "kit/Alert.h"
#include "kit/ValidationQueue.h"
#include "support/ui/UiTest.h"
#include "utils/timer/ManualScheduler.h"

namespace abacor {
namespace {

class HistoryPanelTest : public kit::test::UiTest {
 protected:
  ManualScheduler scheduler;
  std::shared_ptr<MemoryStorageService> storage = std::make_shared<MemoryStorageService>();

  std::unique_ptr<Main> shown(int width, int height) {
    auto main = std::make_unique<Main>(scheduler, storage);
    main->resize(width, height);
    main->start();
    // A first start shows the release notes, which own the keyboard until they close.
    if (kit::Alert* notes = main->popUpController().changeLogAlertController().alert()) notes->close(0);
    main->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    kit::validateNow();
    return main;
  }
  static void type(Main& main, const char* line) {
    main.session().typeText(line);
    kit::validateNow();
  }
  // A left click on the list, at a point of its own.
  static void click(HistoryList& list, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(list.window()->windowHandle(), button, {}, list.mapTo(list.window(), at.toPoint()));
    kit::validateNow();
  }
  static QPointF rowCentre(const HistoryList& list, int index) {
    return {20, (index + 0.5) * list.rowHeight()};
  }
};

TEST_F(HistoryPanelTest, LiesBesideTheKeypadOfAWideWindowElseOverTheDisplayWhileToggled) {
  auto main = shown(480, 760);
  HistoryPanel* panel = main->historyPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  QTest::keyClick(main.get(), HistoryPanel::TOGGLE_KEY);
  kit::validateNow();
  EXPECT_TRUE(panel->isVisible());
  // Over the display and the function keys; the digits stay in reach.
  EXPECT_EQ(panel->geometry().topLeft(), main->display()->geometry().topLeft());
  EXPECT_EQ(panel->width(), main->display()->width());
  EXPECT_GT(panel->geometry().bottom(), main->keypad()->geometry().top() + main->keypad()->height() / 3);
  EXPECT_LT(panel->geometry().bottom(), main->keypad()->geometry().top() + main->keypad()->height() / 2);
  EXPECT_EQ(panel->focusPolicy(), Qt::NoFocus);
  main->toggleHistory();
  kit::validateNow();
  EXPECT_FALSE(panel->isVisible());

  // Widened to 1.5 × its height, the window shows it beside the keypad, toggled or not; a
  // narrow window again hides it.
  main->resize(1200, 800);
  kit::validateNow();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_GT(panel->geometry().left(), main->keypad()->geometry().right());
  EXPECT_EQ(panel->geometry().top(), main->keypad()->geometry().top());
  EXPECT_EQ(panel->geometry().bottom(), main->keypad()->geometry().bottom());
  EXPECT_LE(panel->geometry().right(), main->width());
  // F4 means nothing there, so a narrower window later shows no panel the user forgot.
  QTest::keyClick(main.get(), HistoryPanel::TOGGLE_KEY);
  EXPECT_FALSE(panel->isToggledOn());
  main->resize(1199, 800);
  kit::validateNow();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(main->keypad()->width(), main->display()->width());
}

TEST_F(HistoryPanelTest, ListsTheItemsNewestAtTheBottomAndATapShowsOneAsTheHistoryKeysDo) {
  auto main = shown(900, 500);
  type(*main, "<F7>1/3");
  type(*main, "2+3");
  type(*main, "1/0");
  HistoryPanel& panel = *main->historyPanel();
  HistoryList& list = *panel.list();
  EXPECT_EQ(list.sizeHint().height(), static_cast<int>(std::ceil(3 * list.rowHeight())));
  EXPECT_EQ(panel.formulaText(0), "1÷3");
  EXPECT_EQ(panel.copiedResultText(0), "3.333333e-01");
  EXPECT_EQ(panel.copiedResultText(2), "");

  // A tap on the first row shows it in the editor, as ▲ would, and highlights it.
  click(list, rowCentre(list, 0));
  EXPECT_EQ(main->session().viewModel().historyIndex(), 0);
  EXPECT_EQ(main->session().snapshot().formula, "1÷3");
  EXPECT_EQ(main->session().viewModel().caretIndex(), 0);
  // ▼ steps on from there; a tap below the last row does nothing.
  main->session().keypadController().gotoHistoryNext();
  EXPECT_EQ(main->session().snapshot().formula, "2+3");
  click(list, rowCentre(list, 5));
  EXPECT_EQ(main->session().viewModel().historyIndex(), 1);
  // The item shown can be edited again: the edit starts a new formula from it.
  type(*main, "<End>*2");
  EXPECT_EQ(main->session().snapshot().value, "8");
  EXPECT_EQ(panel.formulaText(3), "2+3×2");
}

TEST_F(HistoryPanelTest, ATapOverTheDisplayClosesThePanelSoTheDisplayShowsTheItem) {
  auto main = shown(480, 760);
  type(*main, "7*6");
  type(*main, "1+1");
  main->toggleHistory();
  kit::validateNow();
  HistoryList& list = *main->historyPanel()->list();
  click(list, rowCentre(list, 0));
  EXPECT_EQ(main->session().snapshot().formula, "7×6");
  EXPECT_FALSE(main->historyPanel()->isVisible());
  EXPECT_FALSE(main->historyPanel()->isToggledOn());
  // ▲/▼ step through the items under the open panel; a key typed closes it.
  main->toggleHistory();
  main->session().keypadController().gotoHistoryNext();
  kit::validateNow();
  EXPECT_TRUE(main->historyPanel()->isVisible());
  main->session().pasteText("5");
  kit::validateNow();
  EXPECT_FALSE(main->historyPanel()->isVisible());
}

TEST_F(HistoryPanelTest, TheMenuCopiesTheItemsFormulaAndResult) {
  auto main = shown(900, 500);
  type(*main, "<F7>1/3");
  type(*main, "1/0");
  HistoryPanel& panel = *main->historyPanel();
  std::unique_ptr<QMenu> menu(panel.createMenu(0, nullptr));
  ASSERT_NE(menu, nullptr);
  QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), HistoryPanel::COPY_FORMULA_LABEL);
  EXPECT_EQ(actions[1]->text(), HistoryPanel::COPY_RESULT_LABEL);
  actions[0]->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1÷3");
  actions[1]->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "3.333333e-01");
  // An error has no result to copy.
  menu.reset(panel.createMenu(1, nullptr));
  EXPECT_FALSE(menu->actions()[1]->isEnabled());
  EXPECT_EQ(panel.createMenu(2, nullptr), nullptr);
}

TEST_F(HistoryPanelTest, FollowsTheNewestItemAndTheHistoryKeysAndMakesOnlyTheRowsOnScreen) {
  auto main = shown(900, 500);
  for (int i = 0; i < 300; ++i) main->session().typeText(std::to_string(i) + "*2");
  kit::validateNow();
  HistoryPanel& panel = *main->historyPanel();
  panel.repaint();
  EXPECT_GT(panel.maxVerticalScrollPosition(), 0);
  EXPECT_EQ(panel.verticalScrollPosition(), panel.maxVerticalScrollPosition());
  const double rowsOnScreen = panel.height() / panel.list()->rowHeight();
  EXPECT_LE(panel.list()->rowCount(), static_cast<std::size_t>(rowsOnScreen) + 2);
  // ▲ to an old item brings it into view.
  main->session().keypadController().gotoHistory(10);
  kit::validateNow();
  const double top = 10 * panel.list()->rowHeight();
  EXPECT_LE(panel.verticalScrollPosition(), top);
  EXPECT_GE(panel.verticalScrollPosition() + panel.height(), top + panel.list()->rowHeight());
  // A new item scrolls back to the bottom.
  type(*main, "1+1");
  EXPECT_EQ(panel.verticalScrollPosition(), panel.maxVerticalScrollPosition());
}

}  // namespace
}  // namespace abacor
