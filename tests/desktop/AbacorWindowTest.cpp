#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "calculator/ui/Main.h"
#include "desktop/AbacorWindow.h"
#include "io/FileStorageService.h"
#include "io/support/SlotFiles.h"
#include "io/support/TempDir.h"
#include "support/LogCapture.h"
#include "utils/timer/ManualScheduler.h"

namespace abacor::desktop {
namespace {

using Found = WindowPlacementStore::Found;

struct DataFolder {
  LogCapture log{{LogLevel::ERR, LogLevel::WARN}};
  TempDir dir;
  ManualScheduler scheduler;
  std::shared_ptr<FileStorageService> storage() const {
    return std::make_shared<FileStorageService>(dir.path());
  }
  std::string slot() const { return dir.file("window.slot"); }
  void store(const WindowPlacement& placement) const {
    TempDir::write(slot(), SlotFiles::fileBytes(SlotFiles::compressedTextRecord(placement.toText())));
  }
};

TEST(AbacorWindow, FirstStartOpensAtTheDefaultSizeAndClosingKeepsThePlacement) {
  DataFolder data;
  {
    AbacorWindow window(data.scheduler, data.storage());
    EXPECT_EQ(window.windowTitle(), "Abacor");
    EXPECT_EQ(window.placementFound(), Found::NOTHING);
    EXPECT_EQ(window.size(), AbacorWindow::DEFAULT_SIZE);
    EXPECT_EQ(window.minimumSize(), AbacorWindow::MINIMUM_SIZE);
    window.show();
    window.setGeometry(30, 40, 500, 700);
    window.close();
  }
  AbacorWindow again(data.scheduler, data.storage());
  EXPECT_EQ(again.placementFound(), Found::PLACEMENT);
  EXPECT_EQ(again.geometry(), QRect(30, 40, 500, 700));
  EXPECT_TRUE(data.log.take().empty());
}

TEST(AbacorWindow, PlaceNoScreenShowsIsMovedOntoTheScreen) {
  DataFolder data;
  data.store({{5000, 4000, 400, 580}, false});
  AbacorWindow window(data.scheduler, data.storage());
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(window.geometry())) << window.geometry().x() << "," << window.geometry().y();
  EXPECT_EQ(window.size(), QSize(400, 580).boundedTo(screen.size()).expandedTo(AbacorWindow::MINIMUM_SIZE));
}

TEST(AbacorWindow, DamagedOrForeignSlotGivesTheDefaultSizeAndStaysAsItIs) {
  struct Case {
    const char* what;
    std::string bytes;
    Found found;
  };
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
    EXPECT_EQ(window.size(), AbacorWindow::DEFAULT_SIZE) << c.what;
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

}  // namespace
}  // namespace abacor::desktop
