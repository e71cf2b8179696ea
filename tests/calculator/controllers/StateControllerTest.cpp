#include <gtest/gtest.h>

#include "calculator/controllers/StateController.h"
#include "calculator/data/Model.h"
#include "calculator/support/EventRecorder.h"
#include "io/FileStorageService.h"
#include "io/support/DataEvents.h"
#include "io/support/SlotFiles.h"
#include "support/LogCapture.h"

namespace abacor {
namespace {

// The part of the model the saved state touches.
struct VersionModel {
  std::int32_t version = 0;
  int changes = 0;
  std::int32_t lastAppVersion() const { return version; }
  void setLastAppVersion(std::int32_t code) {
    version = code;
    ++changes;
  }
};

struct StartUp {
  LogCapture log{{LogLevel::WARN, LogLevel::DEBUG}};
  VersionModel model;
  StateController controller{model};
  DataEvents events{controller};

  explicit StartUp(const std::string& dir) {
    controller.setStorageService(std::make_shared<FileStorageService>(dir));
    controller.initialize();
    events.take();
  }
};

TEST(StateController, FirstRunFindsNothingAndClosingTheNotesStoresTheAppVersion) {
  TempDir dir;
  {
    StartUp first(dir.path());
    first.controller.load();
    EXPECT_EQ(first.events.take(), Lines{"load: null"});
    EXPECT_EQ(first.model.version, 0);
    EXPECT_EQ(first.model.changes, 0);
    first.controller.save();
    EXPECT_EQ(first.events.take(), Lines{"save"});
  }
  EXPECT_EQ(SlotFiles::storedText(dir.file("state.slot")),
            "{\n  \"formatVersion\": 3002,\n  \"appVersion\": 3009\n}");

  StartUp second(dir.path());
  second.controller.load();
  EXPECT_EQ(second.model.version, 3009);
  EXPECT_EQ(second.model.changes, 1);
  EXPECT_TRUE(second.log.take().empty());
}

TEST(StateController, StoredRecordsOfEveryKind) {
  struct Case {
    const char* what;
    std::string bytes;
    std::int32_t version;
    std::string first;
  } cases[] = {
      {"without format version",
       SlotFiles::fileBytes(SlotFiles::compressedTextRecord(R"({"appVersion": 3005})")), 3005, "load"},
      {"newer format",
       SlotFiles::fileBytes(
           SlotFiles::compressedTextRecord(R"({"formatVersion": 3003, "appVersion": 3009})")),
       0, "parseError: Downgrading object format (3003->3002) is not implemented."},
      {"not JSON", SlotFiles::fileBytes(SlotFiles::compressedTextRecord("appVersion=3009")), 0, "parseError"},
      {"empty file", "", -1, "loadError: The slot file is empty."},
      {"truncated",
       SlotFiles::fileBytes(SlotFiles::compressedTextRecord(R"({"appVersion": 3005})")).substr(0, 40), -1,
       "loadError: The slot file is truncated."},
      {"foreign bytes", "PK\x03\x04 not a slot at all, but long enough", -1,
       "loadError: The slot file is not a slot file."},
  };
  for (const Case& c : cases) {
    TempDir dir;
    TempDir::write(dir.file("state.slot"), c.bytes);
    StartUp run(dir.path());
    run.model.version = -1;  // tells "left alone" from "set to 0"
    run.controller.load();
    Lines seen = run.events.take();
    ASSERT_FALSE(seen.empty()) << c.what;
    EXPECT_EQ(seen[0].substr(0, c.first.size()), c.first) << c.what << ": " << seen[0];
    EXPECT_EQ(run.model.version, c.version) << c.what;
    EXPECT_EQ(TempDir::read(dir.file("state.slot")), c.bytes) << c.what;
  }
}

TEST(StateController, AnOlderRecordIsUpgradedWithADebugLine) {
  TempDir dir;
  TempDir::write(dir.file("state.slot"), SlotFiles::fileBytes(SlotFiles::compressedTextRecord(
                                             R"({"formatVersion": 3001, "appVersion": 3001})")));
  StartUp run(dir.path());
  run.controller.load();
  EXPECT_EQ(run.model.version, 3001);
  EXPECT_EQ(run.log.take(), std::vector<std::string>{"StateDTO: Upgrading object format 3001 -> 3002"});
}

TEST(StateController, RestoresTheAppModelsLastAppVersion) {
  TempDir dir;
  TempDir::write(dir.file("state.slot"), SlotFiles::fileBytes(SlotFiles::compressedTextRecord(
                                             R"({"formatVersion": 3002, "appVersion": 3007})")));
  Model model;
  EventRecorder recorder;
  recorder.listen(model, {"lastAppVersionChange"});
  StateController controller(model);
  controller.setStorageService(std::make_shared<FileStorageService>(dir.path()));
  controller.initialize();
  controller.load();
  EXPECT_EQ(model.lastAppVersion(), 3007);
  EXPECT_EQ(recorder.take(), Names{"lastAppVersionChange"});
}

TEST(StateController, TheConverterWorksOnAnyGetterAndSetter) {
  std::int32_t stored = 7;
  StateConverter converter([&] { return stored; }, [&](std::int32_t v) { stored = v; });
  StateDTO record = converter.saveState();
  EXPECT_EQ(record.appVersion(), 3009);
  EXPECT_EQ(StateController::stateText(record), "{\n  \"formatVersion\": 3002,\n  \"appVersion\": 3009\n}");
  converter.restoreState(record);
  EXPECT_EQ(stored, 3009);
}

}  // namespace
}  // namespace abacor
