/*
 * These tests drive a real top-level window against slot files in a temporary folder. Most build a
 * data folder, optionally write a placement slot into it, and then construct the window, which
 * reads that slot at construction; closing the window writes it back. The later tests start the
 * root view, show the window and send it real key and mouse events. Layout and object removal are
 * deferred, so a test calls validateNow() after a resize and flushes deferred deletions after
 * closing a pop-up, before it looks at the result.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "calculator/ui/Main.h"
#include "calculator/ui/popups/ChangeLogAlertController.h"
#include "calculator/ui/popups/DigitsPopUp.h"
#include "calculator/ui/popups/FormulaLine.h"
#include "calculator/ui/popups/PopUpController.h"
#include "desktop/AbacorWindow.h"
#include "io/FileStorageService.h"
#include "io/support/SlotFiles.h"
#include "io/support/TempDir.h"
#include "kit/Alert.h"
#include "kit/Button.h"
#include "kit/PopUpManager.h"
#include "kit/ValidationQueue.h"
#include "support/LogCapture.h"
#include "utils/timer/ManualScheduler.h"

namespace abacor::desktop {
namespace {

using Found = WindowPlacementStore::Found;

// One test's private world. A window takes the scheduler by reference in these tests, so the
// folder must be declared before the window and thereby outlive it. The log is the first member,
// so it is destroyed last and still listens while the others go.
struct DataFolder {
  LogCapture log{{LogLevel::ERR, LogLevel::WARN}};
  TempDir dir;
  ManualScheduler scheduler;
  // Each call builds a new service over the same directory. Two windows in one test therefore
  // share only what has reached the disk, which is what makes a reopened window a fair check of
  // saving.
  std::shared_ptr<FileStorageService> storage() const {
    return std::make_shared<FileStorageService>(dir.path());
  }
  std::string slot() const { return dir.file("window.slot"); }
  // Wraps the placement's text in the record and file layers of a slot file, so the window meets
  // it as a stored slot. It must run before the window is constructed.
  void store(const WindowPlacement& placement) const {
    TempDir::write(slot(), SlotFiles::fileBytes(SlotFiles::compressedTextRecord(placement.toText())));
  }
};

// The available geometry leaves out areas the desktop reserves, such as a task bar. Expected sizes
// are computed from it so that the tests do not depend on one particular screen.
QSize availableSize() {
  return QGuiApplication::primaryScreen()->availableGeometry().size();
}

TEST(AbacorWindow, DefaultAndMinimumSizesFitTheScreenAtAnyDevicePixelRatio) {
  // The third row shows the arithmetic: 90 % of 512 is 460.8, cut to 460, and the 480:760 shape
  // then gives a width of 460 × 480 / 760 = 290.5, rounded to 291. On the narrow screen the width
  // decides instead: 300 × 760 / 480 = 475. In every row the minimum is no larger than the
  // default, so the default size can always be applied unclamped.
  const struct {
    QSize available, defaultSize, minimum;
  } cases[] = {
      {{1280, 1024}, {480, 760}, {360, 560}},  // a ratio of 1: the design size
      {{1920, 1200}, {480, 760}, {360, 560}},  // never larger than the design size
      {{640, 512}, {291, 460}, {291, 452}},    // 1280×1024 at a ratio of 2: phone-sized
      {{800, 600}, {341, 540}, {292, 454}},    // 90 % of the height
      {{300, 1000}, {300, 475}, {292, 454}},   // a narrow screen: its width
      {{640, 400}, {227, 360}, {227, 352}},    // smaller than a phone: the minimum fits too
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AbacorWindow::defaultSizeFor(c.available), c.defaultSize) << c.available.width();
    EXPECT_EQ(AbacorWindow::minimumSizeFor(c.available), c.minimum) << c.available.width();
  }
}

TEST(AbacorWindow, FirstStartOpensAtTheDefaultSizeAndClosingKeepsThePlacement) {
  DataFolder data;
  {
    // The inner scope destroys the first window before the second one is built, so the second can
    // learn the geometry only from the slot.
    AbacorWindow window(data.scheduler, data.storage());
    EXPECT_EQ(window.windowTitle(), "Abacor");
    EXPECT_EQ(window.placementFound(), Found::NOTHING);
    EXPECT_EQ(window.size(), AbacorWindow::defaultSizeFor(availableSize()));
    EXPECT_EQ(window.minimumSize(), AbacorWindow::minimumSizeFor(availableSize()));
    window.show();
    window.setGeometry(30, 40, 500, 700);
    window.close();
  }
  AbacorWindow again(data.scheduler, data.storage());
  EXPECT_EQ(again.placementFound(), Found::PLACEMENT);
  EXPECT_EQ(again.geometry(), QRect(30, 40, 500, 700));
  // Neither a missing slot nor a normal save and reload may log a warning or an error.
  EXPECT_TRUE(data.log.take().empty());
}

TEST(AbacorWindow, PlaceNoScreenShowsIsMovedOntoTheScreen) {
  DataFolder data;
  data.store({{5000, 4000, 400, 580}, false});
  AbacorWindow window(data.scheduler, data.storage());
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(window.geometry())) << window.geometry().x() << "," << window.geometry().y();
  // The order matters: the saved size is first cut to the screen and then raised to the minimum,
  // so the minimum wins. With 1280×1024 available the minimum is 360×560 and 400×580 stays as
  // saved.
  EXPECT_EQ(window.size(), QSize(400, 580).boundedTo(screen.size()).expandedTo(window.minimumSize()));
}

TEST(AbacorWindow, ASavedWindowLargerThanTheScreenIsShrunkOntoIt) {
  // Saved on a larger screen or at a smaller device pixel ratio, or the largest size a
  // crafted slot may hold (it would take gigabytes of window buffer).
  for (const ScreenRect& saved : {ScreenRect{100, 0, 1200, 1900}, ScreenRect{0, 0, 100000, 100000}}) {
    // A fresh folder for each saved size keeps the slot written by the first round out of the
    // second.
    DataFolder data;
    data.store({saved, false});
    AbacorWindow window(data.scheduler, data.storage());
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.geometry()))
        << saved.width << ": " << window.geometry().width() << "x" << window.geometry().height();
    // Only the height is pinned to the screen's, because a saved width of 1200 may be narrower
    // than the screen and then has no reason to change.
    EXPECT_EQ(window.height(), screen.height()) << saved.width;
    window.close();
    // Closing has already written the slot, so it can be read while the window object still
    // exists.
    const auto kept = WindowPlacement::fromText(SlotFiles::storedText(data.slot()));
    ASSERT_TRUE(kept) << saved.width;
    EXPECT_EQ(kept->rect.height, screen.height()) << saved.width << ": the shrunk size is what is kept";
  }
}

TEST(AbacorWindow, DamagedOrForeignSlotGivesTheDefaultSizeAndStaysAsItIs) {
  struct Case {
    const char* what;
    std::string bytes;
    Found found;
  };
  // The first case is not a readable record at all. The second is a well-formed record whose text
  // is not a placement this code accepts, and the window must tell the two apart.
  const Case cases[] = {
      {"damaged", "ABACSLT1 garbage", Found::DAMAGED},
      {"foreign", SlotFiles::fileBytes(SlotFiles::compressedTextRecord(R"({"formatVersion": 7})")),
       Found::FOREIGN},
  };
  for (const Case& c : cases) {
    DataFolder data;
    TempDir::write(data.slot(), c.bytes);
    AbacorWindow window(data.scheduler, data.storage());
    EXPECT_EQ(window.placementFound(), c.found) << c.what;
    EXPECT_EQ(window.size(), AbacorWindow::defaultSizeFor(availableSize())) << c.what;
    // Opening the window must not overwrite a slot it could not use; the bytes are compared in
    // full. One logged message per case is expected as well.
    EXPECT_EQ(TempDir::read(data.slot()), c.bytes) << c.what;
    EXPECT_EQ(data.log.take().size(), 1u) << c.what;
  }
}

TEST(AbacorWindow, RootViewFillsTheWindowAndIsSuspendedWhileMinimisedOrHidden) {
  DataFolder data;
  AbacorWindow window(data.scheduler, data.storage());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(window.rootView().isSuspended());
  window.resize(620, 900);
  EXPECT_EQ(window.rootView().geometry(), QRect(0, 0, 620, 900));

  // The state is checked right after each call, with no event loop run between them, so suspending
  // and resuming must happen while the state change or the hide is being handled.
  window.setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(window.rootView().isSuspended());
  EXPECT_FALSE(window.rootView().updatesEnabled());
  window.setWindowState(Qt::WindowNoState);
  EXPECT_FALSE(window.rootView().isSuspended());
  window.hide();
  EXPECT_TRUE(window.rootView().isSuspended());
  window.show();
  EXPECT_FALSE(window.rootView().isSuspended());
  EXPECT_TRUE(window.rootView().updatesEnabled());
}

// A modal pop-up owns the keyboard, the window's own chords included, wherever the focus is:
// in the pop-up, on the root view, or nowhere in the window (the keys then go to the window).
// While the release notes of a first start or the formula line are open, Ctrl+Q does not quit
// and Ctrl+Shift+X copies nothing; Tab keeps the keyboard in the pop-up, so Return still
// closes the notes. With no pop-up open both chords work.
TEST(AbacorWindow, TheWindowsChordsWaitWhileAModalPopUpIsOpen) {
  DataFolder data;
  AbacorWindow window(data.scheduler, data.storage());
  Main& main = window.rootView();
  main.start();
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  kit::validateNow();
  kit::Alert* notes = main.popUpController().changeLogAlertController().alert();
  ASSERT_NE(notes, nullptr);
  // The digit goes straight to the session's keypad, because the open notes would keep a click or
  // key from reaching it. It gives the copy chord something to copy: without it, an untouched
  // clipboard would prove little.
  main.session().keypad().tap("digit7");
  // The focus widget is looked up anew on each call, since it differs between the notes and the
  // formula line. The marker text on the clipboard reveals any copy, and a window still visible
  // shows that no quit got through.
  auto chordsEverywhere = [&] {
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    for (QWidget* target :
         {QApplication::focusWidget(), static_cast<QWidget*>(&main), static_cast<QWidget*>(&window)}) {
      QTest::keySequence(target, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
      QTest::keySequence(target, QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
  };
  chordsEverywhere();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(notes->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // A closed pop-up is deleted later, through a posted event. Sending those events here removes it
  // at once, so the controller's pointer can be checked and the next pop-up opens on a clean view.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(main.popUpController().changeLogAlertController().alert(), nullptr);

  main.openFormulaLine();
  ASSERT_NE(main.formulaLine(), nullptr);
  chordsEverywhere();
  main.formulaLine()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "7");
  // The quit chord has to come last, because it closes the window that the other checks need.
  QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_FALSE(window.isVisible());
}

// The "=" key's label, found as a user sees it: by its text.
const kit::Button* equalsKey(QWidget& window) {
  for (const kit::Button* key : window.findChildren<kit::Button*>())
    if (key->label() == "=") return key;
  return nullptr;
}

TEST(AbacorWindow, ContentGrowsWithTheWindowKeysAndTextTogether) {
  DataFolder data;
  AbacorWindow window(data.scheduler, data.storage());
  window.rootView().start();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.resize(480, 760);
  kit::validateNow();
  // The same button is measured at every size, so the test relies on a resize keeping the key
  // objects instead of rebuilding them.
  const kit::Button* key = equalsKey(window);
  ASSERT_NE(key, nullptr);
  const int small = key->fontStylesFor(kit::ControlState::Up).font.pixelSize();
  const QSize smallKey = key->size();

  window.resize(960, 1520);
  kit::validateNow();
  // Both sides of the window double, so key and font should double too. The tolerances allow for
  // rounding to whole pixels: a 20-pixel font may become 39 to 41.
  EXPECT_NEAR(key->fontStylesFor(kit::ControlState::Up).font.pixelSize(), 2 * small, 1);
  EXPECT_NEAR(key->width(), 2 * smallKey.width(), 2);
  EXPECT_NEAR(key->height(), 2 * smallKey.height(), 2);
  window.resize(480, 760);
  kit::validateNow();
  // Going back must give exactly the first font size; a scale applied on top of the previous one
  // would drift here.
  EXPECT_EQ(key->fontStylesFor(kit::ControlState::Up).font.pixelSize(), small);
}

// The digit-count pop-up in the real theme: its own panel over whole keys of the column left
// of its key, cutting no other key's label.
TEST(AbacorWindow, TheDigitPopUpHasAPanelOverWholeKeys) {
  DataFolder data;
  AbacorWindow window(data.scheduler, data.storage());
  window.rootView().start();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The last size can lie below the window's minimum, in which case Qt enlarges it to the minimum.
  // The bounds check further down therefore uses the window's actual size.
  for (QSize size : {QSize(480, 760), QSize(960, 1520), QSize(300, 470)}) {
    window.resize(size);
    kit::validateNow();
    auto* sci = window.findChild<kit::Button*>("rdfSci");
    ASSERT_NE(sci, nullptr);
    bool pressed = false;
    // The press is held while the event loop runs, until the key reports a long press. The lambda
    // refers to a variable of this loop round, so the connection has to be cut before the round
    // ends.
    auto connection = QObject::connect(sci, &kit::Button::longPressed, [&pressed] { pressed = true; });
    QTest::mousePress(sci, Qt::LeftButton, Qt::NoModifier, sci->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(pressed, 3000);
    QTest::mouseRelease(sci, Qt::LeftButton, Qt::NoModifier, sci->rect().center());
    QObject::disconnect(connection);
    kit::validateNow();
    DigitsPopUp* popUp = window.findChild<DigitsPopUp*>();
    ASSERT_NE(popUp, nullptr);
    // One of the root view's pop-ups, over the root view.
    EXPECT_TRUE(window.rootView().popUpController().popUpManager()->isPopUp(popUp));
    EXPECT_EQ(popUp->parentWidget(), &window.rootView());
    EXPECT_NE(popUp->backgroundSkin(), nullptr);
    // Keys and pop-up have different parents, so their rectangles can be compared only after
    // mapping both to window coordinates.
    auto inWindow = [&](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    const QRect panel = inWindow(popUp);
    int covered = 0;
    for (kit::Button* key : window.findChildren<kit::Button*>()) {
      // The pop-up's own buttons lie inside the panel by nature and would make the count below
      // meaningless; hidden keys cover nothing the user sees.
      if (popUp->isAncestorOf(key) || !key->isVisible()) continue;
      const QRect r = inWindow(key);
      if (!panel.intersects(r)) continue;
      EXPECT_TRUE(panel.contains(r)) << key->label().toStdString() << " at " << size.width();
      ++covered;
    }
    // Without this, a panel that touches no key would pass the loop above unchecked.
    EXPECT_GT(covered, 0);
    EXPECT_FALSE(panel.intersects(inWindow(sci)));
    EXPECT_TRUE(QRect(QPoint(), window.size()).contains(panel));
    popUp->close();
    // The old pop-up must really be gone before the next size, or findChild() could return it
    // instead of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace abacor::desktop
