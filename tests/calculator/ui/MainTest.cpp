/*
 * Runs the calculator's main window as a whole, on a hand-driven scheduler and in-memory storage.
 * Tests that need layout, focus or visible widgets get a finished window from shown(); the others
 * make a Main and just call start(), which builds display and keypad and loads the state. The
 * storage belongs to the fixture and goes to each window made, so what one window saves the next
 * one finds, unless a test puts a new storage in its place. Checks reach the parts through Main's
 * accessors: the session for model and view model, the theme manager for styling, the pop-up
 * controller for the release notes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include "calculator/data/constants/DisplayState.h"
#include "calculator/keypad/KeyActionTable.h"
#include "calculator/keypad/KeyActionWords.h"
#include "calculator/keypad/KeypadState.h"
#include "calculator/ui/FormulaClipboard.h"
#include "calculator/ui/Main.h"
#include "calculator/ui/controls/Caret.h"
#include "calculator/ui/controls/Display.h"
#include "calculator/ui/controls/FormulaEditor.h"
#include "calculator/ui/controls/Keypad.h"
#include "calculator/ui/popups/ChangeLogAlertController.h"
#include "calculator/ui/popups/PopUpController.h"
#include "io/MemoryStorageService.h"
#include "kit/Alert.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/ScrollContainer.h"
#include "kit/SimpleScrollBar.h"
#include "kit/StyleProviders.h"
#include "kit/ValidationQueue.h"
#include "support/LogCapture.h"
#include "support/ui/UiTest.h"
#include "themes/CorvaneThemeBase.h"
#include "themes/ITheme.h"
#include "utils/timer/ManualScheduler.h"

namespace abacor {
namespace {

// Windows are locals of the test bodies, so they are destroyed before these members: scheduler and
// storage outlive each window that uses them.
class MainTest : public kit::test::UiTest {
 protected:
  LogCapture log;
  ManualScheduler scheduler;
  std::shared_ptr<MemoryStorageService> storage = std::make_shared<MemoryStorageService>();

  // Returns a started window of 480 by 760 once it is exposed and pending validation has run, so
  // callers can measure it and send it keys. The exposure check is an EXPECT because gtest's
  // ASSERT macros return without a value and cannot stand in a function that returns one.
  std::unique_ptr<Main> shown() {
    auto main = std::make_unique<Main>(scheduler, storage);
    main->resize(480, 760);
    main->start();
    main->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    kit::validateNow();
    return main;
  }
};

TEST_F(MainTest, TouchesAreAcceptedExactlyWhileTouchInputIsEnabled) {
  Main main(scheduler, storage);
  // Before start() there is no view and touches are refused. Afterwards the window follows the
  // view model's property, and at once: no validation runs between setting it and the check.
  EXPECT_FALSE(main.acceptsTouches());
  main.start();
  ASSERT_TRUE(main.isViewCreated());
  EXPECT_TRUE(main.session().viewModel().touchInputEnabled());
  EXPECT_TRUE(main.acceptsTouches());
  main.session().viewModel().setTouchInputEnabled(false);
  EXPECT_FALSE(main.acceptsTouches());
  main.session().viewModel().setTouchInputEnabled(true);
  EXPECT_TRUE(main.acceptsTouches());
}

TEST_F(MainTest, StartMakesTheDisplayThenTheKeypadOnceAndLoadsTheState) {
  Main main(scheduler, storage);
  main.start();
  ASSERT_TRUE(main.isViewCreated());
  const auto children = main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  ASSERT_GE(children.size(), 2);
  // Display and keypad must be neighbours among the direct children, display first. Qt keeps
  // children in the order they were added, and that order also decides stacking.
  EXPECT_EQ(children.indexOf(main.display()), children.indexOf(main.keypad()) - 1);
  EXPECT_TRUE(main.session().viewModel().keyboardInputEnabled());
  Keypad* keypad = main.keypad();
  // A second start() must not build a second view; the same keypad pointer shows that it was left
  // alone.
  main.start();
  EXPECT_EQ(main.keypad(), keypad);
}

TEST_F(MainTest, EveryValidateOfTheThemeRestylesTheWholeTree) {
  auto main = shown();
  int styled = 0;
  // The counter goes up each time a label with the name "restyle-probe" is styled, so it measures
  // the probe and not the window's other labels.
  main->themeManager().styleProviders().forClass<kit::Label>().setFunctionForStyleName(
      "restyle-probe", [&](kit::Control&) { ++styled; });
  // The probe hangs below the keypad, not directly below the window, so a count shows that
  // restyling reaches down the tree.
  auto* probe = new kit::Label(main->keypad());
  probe->addStyleName("restyle-probe");
  kit::validateNow();
  // The probe may have been styled already when it was added; taking the count here makes the
  // checks independent of that. Each VALIDATE must then add exactly one, before dispatchEvent
  // returns.
  int before = styled;
  main->themeManager().dispatchEvent(themes::ITheme::VALIDATE);
  EXPECT_EQ(styled, before + 1);
  main->themeManager().dispatchEvent(themes::ITheme::VALIDATE);
  EXPECT_EQ(styled, before + 2);
}

// The scheme's colours belong to the window, not to the application; the platform's own
// tooltips and context menus, which draw no skins, still wear the scheme's colours and font.
TEST_F(MainTest, TheSchemeColoursTheWindowAndItsTooltipsAndMenusNotTheApplication) {
  // Read before the window exists, so that a change made to the application's palette during
  // start-up would show in the comparison below.
  const QColor applicationWindow = QGuiApplication::palette().color(QPalette::Window);
  auto main = shown();
  const QColor stage(0x00, 0x2b, 0x36), text(0xee, 0xe8, 0xd5), list(0x07, 0x36, 0x42);  // solarized dark
  EXPECT_EQ(main->window()->palette().color(QPalette::Window), stage);
  EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window), applicationWindow);

  std::unique_ptr<QMenu> menu(main->clipboard()->createMenu(main->display()));
  // Qt polishes a widget when it is first shown. This menu stays hidden, so polishing is forced to
  // give it its final palette and font.
  menu->ensurePolished();
  QToolTip::showText(main->mapToGlobal(QPoint(40, 40)), QStringLiteral("Type formula…"), main->keypad());
  QWidget* tip = nullptr;
  // QToolTip gives no access to its widget, so it is looked up among the top-level widgets by Qt's
  // internal class name. The visibility test passes over a hidden one.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
  ASSERT_NE(tip, nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{menu.get(), tip}) {
    // Menu and tooltip can draw with different palette roles, so each is asked for its own role
    // instead of a fixed one.
    EXPECT_EQ(w->palette().color(w->foregroundRole()), text) << w->metaObject()->className();
    EXPECT_EQ(w->palette().color(w->backgroundRole()), list) << w->metaObject()->className();
    EXPECT_EQ(w->font().family(), QString::fromLatin1(themes::CorvaneThemeBase::FONT_NAME));
  }
  EXPECT_EQ(tip->font().pixelSize(), menu->font().pixelSize());
  QToolTip::hideText();
}

TEST_F(MainTest, ReleaseNotesAppearOnceAndClosingThemSavesTheState) {
  {
    // The inner scope destroys the first window before the second is made. Both use the fixture's
    // storage, so whatever the second knows of the first went through the saved state.
    auto first = shown();
    kit::Alert* alert = first->popUpController().changeLogAlertController().alert();
    ASSERT_NE(alert, nullptr);
    alert->close(0);
  }
  auto second = shown();
  EXPECT_EQ(second->session().model().lastAppVersion(), 3009);
  EXPECT_EQ(second->popUpController().changeLogAlertController().alert(), nullptr);
}

// The release notes own the keyboard: keys and shortcuts typed at the root while they are open
// change nothing behind them; Return, Enter, Space and Escape each close them.
TEST_F(MainTest, TheReleaseNotesOwnTheKeyboardUntilAClosingKey) {
  for (Qt::Key closing : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
    // Each round needs new storage: the notes closed in one round would otherwise not open in the
    // next.
    storage = std::make_shared<MemoryStorageService>();
    auto main = shown();
    kit::Alert* notes = main->popUpController().changeLogAlertController().alert();
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->hasFocus());
    // Keys go to the window itself and, further down, to the focused widget. Neither way may reach
    // the keypad behind the notes, so the token count stays at 0.
    QTest::keyClicks(main.get(), QStringLiteral("12+3"));
    QTest::keyClick(main.get(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(main->session().model().numTokens(), 0);
    QTest::keyClick(QApplication::focusWidget(), closing);
    // An object released with deleteLater() goes when its DeferredDelete event is delivered.
    // Sending these events by hand completes the closing before the alert pointer and the focus
    // are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->popUpController().changeLogAlertController().alert(), nullptr) << closing;
    // The closing key itself must not pass through to the keypad either.
    EXPECT_EQ(main->session().model().numTokens(), 0) << closing;
    EXPECT_TRUE(main->hasFocus()) << closing;
    QTest::keyClick(main.get(), Qt::Key_5);  // the keypad has the keys again
    EXPECT_EQ(main->session().model().numTokens(), 1) << closing;
  }
}

TEST_F(MainTest, TheReleaseNotesFollowAShrinkingWindowAndScroll) {
  auto main = shown();
  kit::Alert* alert = main->popUpController().changeLogAlertController().alert();
  ASSERT_NE(alert, nullptr);
  const double margin = 760 - alert->maxHeight();  // 20 scaled pixels
  EXPECT_GT(margin, 0);
  main->resize(400, 160);
  // The first validation works on the new size, the posted events may invalidate more, and the
  // second validation finishes that, so the sizes below are final.
  kit::validateNow();
  QCoreApplication::sendPostedEvents();
  kit::validateNow();
  // The margin is 20 pixels at the smaller window's scale.
  EXPECT_LT(alert->maxHeight(), 160);
  // The margin shrinks with the scale, so the one measured in the large window is an upper bound:
  // the limit lies from 160 - margin up to just below 160.
  EXPECT_GE(alert->maxHeight(), 160 - margin);
  EXPECT_LE(alert->height(), alert->maxHeight());
  EXPECT_LE(alert->width(), alert->maxWidth());
  EXPECT_LT(alert->maxWidth(), 400);
  EXPECT_TRUE(QRect(QPoint(), main->size()).contains(alert->geometry()));
  kit::ScrollContainer* text = alert->messageContainer();
  // A scroll range above zero means the text is taller than its visible part. The bar must show
  // without any scrolling first.
  EXPECT_GT(text->maxVerticalScrollPosition(), 0);
  EXPECT_EQ(text->scrollBarDisplayMode(), kit::ScrollBarDisplayMode::FixedFloat);
  EXPECT_TRUE(text->verticalScrollBar()->isVisible());
}

TEST_F(MainTest, EveryKeySaysWhatItDoesAndHowToTypeIt) {
  Main main(scheduler, storage);
  main.start();
  kit::validateNow();
  int keys = 0;
  auto check = [&](std::string_view id) {
    kit::Button* key = main.keypad()->keyOf(id);
    // In a lambda this assertion leaves the lambda alone, not the test. The key is then not
    // counted, so the total below fails too.
    ASSERT_NE(key, nullptr) << id;
    EXPECT_FALSE(key->accessibleName().isEmpty()) << id;
    for (const std::string& shortcut : KeyActionWords::shortcutTexts(id))
      EXPECT_TRUE(key->toolTip().contains(QString::fromStdString(shortcut))) << id << " " << shortcut;
    ++keys;
  };
  for (const auto& row : KeyActionTable::funLayout())
    for (std::string_view id : row) check(id);
  for (const auto& row : KeyActionTable::mainLayout())
    for (std::string_view id : row) check(id);
  // The total guards the loops: with an empty or shortened layout they would pass without having
  // checked every key.
  EXPECT_EQ(keys, 56);
  // The colour-scheme key names the scheme it switches to, from the start on.
  kit::Button* scheme = main.keypad()->keyOf("showSettings");
  EXPECT_EQ(scheme->toolTip(), "Switch to the light colour scheme\nKeys: F12");
  EXPECT_EQ(main.keypad()->keyOf("opReciprocal")->accessibleName(), "reciprocal");
  EXPECT_EQ(main.keypad()->keyOf("memStore")->accessibleName(), "store in memory");
  EXPECT_EQ(main.keypad()->keyOf("equals")->toolTip(), "Equals\nKeys: Ctrl+=, Enter, Num Enter");
  EXPECT_EQ(main.keypad()->keyOf("funSin")->accessibleName(), "sine");
  // The tap goes to the session's keypad state, not to the widget. The key's spoken name and
  // tooltip must follow it, while the shortcut line keeps its S.
  main.session().keypad().tap("toggleHyperbolicTrigMode");
  EXPECT_EQ(main.keypad()->keyOf("funSin")->accessibleName(), "hyperbolic sine");
  EXPECT_EQ(main.keypad()->keyOf("funSin")->toolTip(), "Hyperbolic sine\nKeys: S");
  main.session().keypad().tap("showSettings");
  EXPECT_EQ(scheme->toolTip(), "Switch to the dark colour scheme\nKeys: F12");
  EXPECT_EQ(scheme->accessibleName(), "switch to the dark colour scheme");
}

TEST_F(MainTest, SuspendedViewDrawsNothingAndTheCaretStopsBlinking) {
  auto main = shown();
  Caret* caret = main->display()->formulaEditor()->caret();
  ASSERT_NE(caret, nullptr);
  EXPECT_TRUE(caret->isBlinking());
  // Suspending switches off painting and the blinking together, since a caret that nobody sees
  // needs no timer. Resuming has to bring back both.
  main->setSuspended(true);
  EXPECT_FALSE(main->updatesEnabled());
  EXPECT_FALSE(caret->isBlinking());
  main->setSuspended(false);
  EXPECT_TRUE(main->updatesEnabled());
  EXPECT_TRUE(caret->isBlinking());
}

}  // namespace
}  // namespace abacor
