/*
 * Checks how a window's place is written as text, fitted onto the screens present and kept in a
 * slot file. WindowPlacement does the first two without touching a file. WindowPlacementStore
 * loads and saves the text through a file service. What a load finds decides what a later save may
 * do: a missing file is created, a damaged one is set aside first, and a readable record in a
 * foreign format is left alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calculator/controllers/WindowPlacementStore.h"
#include "calculator/data/window/WindowPlacement.h"
#include "io/FileStorageService.h"
#include "io/support/SlotFiles.h"
#include "io/support/TempDir.h"

namespace abacor {
namespace {

TEST(WindowPlacement, TextRoundTripsAndForeignRecordsAreRefused) {
  // The negative x is deliberate: a window can start left of the main screen, and such a place
  // must survive the round trip.
  WindowPlacement placement{{-40, 60, 420, 720}, true};
  EXPECT_EQ(WindowPlacement::fromText(placement.toText()), placement);

  // After the first three texts, each record is a usable one with a single defect: another version
  // or none, a fraction, a zero width, a height beyond 32 bits, a far-off position, a wrong type
  // or a missing field. One defect is enough to refuse the whole record.
  const char* foreign[] = {
      "",
      "not json",
      "[1, 2]",
      R"({"formatVersion": 2, "x": 0, "y": 0, "width": 400, "height": 700, "maximized": false})",
      R"({"x": 0, "y": 0, "width": 400, "height": 700, "maximized": false})",
      R"({"formatVersion": 1, "x": 0.5, "y": 0, "width": 400, "height": 700, "maximized": false})",
      R"({"formatVersion": 1, "x": 0, "y": 0, "width": 0, "height": 700, "maximized": false})",
      R"({"formatVersion": 1, "x": 0, "y": 0, "width": 400, "height": 9999999999, "maximized": false})",
      R"({"formatVersion": 1, "x": -200000, "y": 0, "width": 400, "height": 700, "maximized": false})",
      R"({"formatVersion": 1, "x": 0, "y": 0, "width": 400, "height": 700, "maximized": "no"})",
      R"({"formatVersion": 1, "x": 0, "y": 0, "width": 400, "height": 700})",
  };
  for (const char* text : foreign) EXPECT_FALSE(WindowPlacement::fromText(text)) << text;
}

// A place is moved only if the window could not be reached there, and then just far enough to fit
// on a screen. One that spans two screens or hangs partly over an edge is kept.
TEST(WindowPlacement, SavedPlaceIsKeptWhileAScreenShowsItAndMovedOntoOneOtherwise) {
  const std::vector<ScreenRect> twoScreens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const std::vector<ScreenRect> oneScreen{{0, 0, 1280, 1024}};
  struct Case {
    const char* what;
    const std::vector<ScreenRect>& screens;
    ScreenRect saved;
    ScreenRect expected;
  };
  // Moved places follow from the screen edges. Right of both screens, x becomes 1920 + 1280 - 480
  // = 2720. Below the screen, y becomes 1024 - 700 = 324. At x = 1250 only 30 units show, so the
  // window moves to 1280 - 480 = 800, while at x = 1200 the 80 visible units are enough to keep
  // it.
  const Case cases[] = {
      {"on the first screen", twoScreens, {100, 100, 480, 700}, {100, 100, 480, 700}},
      {"on the second screen", twoScreens, {2000, 50, 480, 700}, {2000, 50, 480, 700}},
      {"across both screens", twoScreens, {1700, 50, 480, 700}, {1700, 50, 480, 700}},
      {"mostly off the right edge, its left part shown",
       oneScreen,
       {1200, 100, 480, 700},
       {1200, 100, 480, 700}},
      {"right of every screen", twoScreens, {4000, 300, 480, 700}, {2720, 300, 480, 700}},
      {"left of every screen", twoScreens, {-900, 300, 480, 700}, {0, 300, 480, 700}},
      {"above the screen: no title bar to grab", oneScreen, {100, -650, 480, 700}, {100, 0, 480, 700}},
      {"below the screen", oneScreen, {100, 1500, 480, 700}, {100, 324, 480, 700}},
      {"only a sliver on the screen", oneScreen, {1250, 100, 480, 700}, {800, 100, 480, 700}},
      {"a removed screen: larger than what is left", oneScreen, {2000, 0, 2560, 1400}, {0, 0, 1280, 1024}},
  };
  for (const Case& c : cases) {
    // The last two arguments are the minimum width and height. They don't come into play here, as
    // each expected size is above them.
    EXPECT_EQ(WindowPlacement::placeOnScreens(c.saved, c.screens, 320, 480), c.expected) << c.what;
  }
}

TEST(WindowPlacement, MovedWindowKeepsItsMinimumSizeAndNoScreensKeepsThePlace) {
  const std::vector<ScreenRect> tiny{{0, 0, 300, 400}};
  // The window would have to shrink to 300 by 400 to fit, but the minimum of 320 by 480 wins. It
  // starts at the screen's corner and reaches past the right and lower edges.
  EXPECT_EQ(WindowPlacement::placeOnScreens({900, 900, 480, 700}, tiny, 320, 480),
            (ScreenRect{0, 0, 320, 480}));
  // Without a screen list there is nothing to measure against, so even a far-off place is returned
  // as it is.
  EXPECT_EQ(WindowPlacement::placeOnScreens({9000, 9000, 480, 700}, {}, 320, 480),
            (ScreenRect{9000, 9000, 480, 700}));
}

// The service is built from the directory's path, so dir has to stay declared before it. That
// order also destroys the service first.
struct WindowSlot {
  TempDir dir;
  std::shared_ptr<FileStorageService> service = std::make_shared<FileStorageService>(dir.path());
  std::string file() const { return dir.file("window.slot"); }
};

TEST(WindowPlacementStore, KeepsThePlacementInASlotOfItsOwn) {
  WindowSlot slot;
  WindowPlacement placement{{40, 60, 420, 720}, false};
  {
    // The scope ends the store before the file is examined, so the checks below see what remains
    // after it is gone.
    WindowPlacementStore store(slot.service);
    EXPECT_EQ(store.load(), WindowPlacementStore::Found::NOTHING);
    EXPECT_TRUE(store.save(placement));
  }
  // Exactly one file: saving leaves no temporary or second copy in the directory.
  EXPECT_EQ(slot.dir.list(), std::vector<std::string>{"window.slot"});
  EXPECT_EQ(SlotFiles::storedText(slot.file()), placement.toText());

  // A new service on the same directory makes sure that the placement comes from the file and not
  // from something the first service still holds.
  WindowPlacementStore again(std::make_shared<FileStorageService>(slot.dir.path()));
  EXPECT_EQ(again.load(), WindowPlacementStore::Found::PLACEMENT);
  EXPECT_EQ(again.placement(), placement);
}

// Loading must not touch a file that it can't read, since it may be all that is left of the user's
// data. The replacement waits for a save, which first keeps the old bytes under another name.
TEST(WindowPlacementStore, DamagedFileIsLeftAsItIsByReadingAndKeptAsideByTheNextSave) {
  WindowSlot slot;
  const std::string damaged = "ABACSLT1 this is not a slot";
  TempDir::write(slot.file(), damaged);
  WindowPlacementStore store(slot.service);
  EXPECT_EQ(store.load(), WindowPlacementStore::Found::DAMAGED);
  EXPECT_FALSE(store.placement());
  EXPECT_FALSE(store.error().empty());
  EXPECT_EQ(TempDir::read(slot.file()), damaged);

  EXPECT_TRUE(store.save({{1, 2, 400, 600}, false}));
  EXPECT_EQ(TempDir::read(slot.file() + ".damaged"), damaged);
  EXPECT_EQ(WindowPlacement::fromText(SlotFiles::storedText(slot.file()))->rect,
            (ScreenRect{1, 2, 400, 600}));
}

TEST(WindowPlacementStore, ForeignRecordIsNeverOverwritten) {
  WindowSlot slot;
  const std::string later = R"({"formatVersion": 2, "screens": []})";
  // The slot around the text is well formed, so reading it succeeds and only the record's version
  // 2 is refused. That makes it FOREIGN and not DAMAGED.
  TempDir::write(slot.file(), SlotFiles::fileBytes(SlotFiles::compressedTextRecord(later)));
  const std::string before = TempDir::read(slot.file());
  WindowPlacementStore store(slot.service);
  EXPECT_EQ(store.load(), WindowPlacementStore::Found::FOREIGN);
  // Save reports failure instead of setting the file aside as it does with a damaged one. The
  // listing below also shows that no ".damaged" copy appears.
  EXPECT_FALSE(store.save({{1, 2, 400, 600}, false}));
  EXPECT_EQ(TempDir::read(slot.file()), before);
  EXPECT_EQ(slot.dir.list(), std::vector<std::string>{"window.slot"});
}

}  // namespace
}  // namespace abacor
