#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

#include "calculator/controllers/SettingsController.h"
#include "io/EmbeddedResources.h"
#include "io/FileStorageService.h"
#include "io/support/DataEvents.h"
#include "io/support/FaultInjectingFileSystem.h"
#include "io/support/SlotFiles.h"
#include "support/LogCapture.h"
#include "utils/objectParser/ObjUtil.h"

namespace abacor {
namespace {

const char* const DEFAULTS =
    R"({"formatVersion":3004,"math":{"defaultAngleUnit":"DEGREE","lenientBracketChecking":true,)"
    R"("numberAllowLeadingExp":true,"numberAllowSoloRadix":false},"ui":{"theme":{"name":"Corvane",)"
    R"("styleName":"rounded","colorSchemeName":"solarized-dark"}}})";

// One run of the app against a data folder: a fresh model and controller, initialised.
struct AppRun {
  LogCapture log;
  SettingsModel model;
  SettingsController controller{model};
  DataEvents events{controller};

  explicit AppRun(const std::string& dir, std::shared_ptr<IFileSystem> fs = nullptr) {
    controller.setStorageService(std::make_shared<FileStorageService>(dir, std::move(fs)));
    controller.initialize();
  }
  std::string state() const { return ObjUtil::toJSON(model).dump(); }
};

std::string defaultState() {
  static const std::string text = [] {
    TempDir dir;
    return AppRun(dir.path()).state();
  }();
  return text;
}

TEST(SettingsController, TheEmbeddedDefaultsAreTheDocumentedFileByteForByte) {
  EXPECT_EQ(EmbeddedResources::get("settings/defaultSettings.json").value_or(""), DEFAULTS);
}

TEST(SettingsController, InitializeAppliesTheDefaultsAndAFirstLoadFindsNothing) {
  TempDir dir;
  AppRun run(dir.path());
  EXPECT_EQ(run.events.take(), Lines{"init"});
  const SettingsModel& m = run.model;
  EXPECT_EQ(m.math().defaultAngleUnit(), &AngleUnit::DEGREE);
  EXPECT_TRUE(m.math().lenientBracketChecking());
  EXPECT_TRUE(m.math().numberAllowLeadingExp());
  EXPECT_FALSE(m.math().numberAllowSoloRadix());
  EXPECT_EQ(m.ui().theme().name(), "Corvane");
  EXPECT_EQ(m.ui().theme().styleName(), "rounded");
  EXPECT_EQ(m.ui().theme().colorSchemeName(), "solarized-dark");
  run.controller.load();
  EXPECT_EQ(run.events.take(), Lines{"load: null"});
  EXPECT_TRUE(dir.list().empty());
}

TEST(SettingsController, SavedSettingsRoundTripThroughTheSlotFile) {
  TempDir dir;
  std::string saved;
  {
    AppRun run(dir.path());
    run.model.math().setDefaultAngleUnit(&AngleUnit::GRAD);
    run.model.math().setLenientBracketChecking(false);
    run.model.math().setNumberAllowLeadingExp(false);
    run.model.math().setNumberAllowSoloRadix(true);
    run.model.ui().theme().setName("Other");
    run.model.ui().theme().setStyleName("square");
    run.model.ui().theme().setColorSchemeName("solarized-light");
    run.controller.save();
    EXPECT_EQ(run.events.take(), (Lines{"init", "save"}));
    saved = run.state();
  }
  std::string text = SlotFiles::storedText(dir.file("settings.slot"));
  EXPECT_NE(text.find("\n  \"formatVersion\": 3004,\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n      \"colorSchemeName\": \"solarized-light\"\n"), std::string::npos) << text;

  AppRun next(dir.path());
  EXPECT_EQ(next.state(), defaultState());
  next.controller.load();
  EXPECT_EQ(next.events.take(), (Lines{"init", "load: " + text}));
  EXPECT_EQ(next.state(), saved);
  EXPECT_TRUE(next.log.take().empty());
}

TEST(SettingsController, StoredRecordsAreUpgradedAndMergedOverTheDefaults) {
  struct Case {
    const char* stored;
    const AngleUnit* unit;
    std::string scheme;
  } cases[] = {
      {R"({"math": {"defaultAngleUnit": "RADIAN"}})", &AngleUnit::DEGREE, "solarized-dark"},
      {R"({"formatVersion": 3002, "math": {"defaultAngleUnit": "RADIAN"}})", &AngleUnit::DEGREE,
       "solarized-dark"},
      {R"({"math": {"defaultAngleUnit": "GRAD"}})", &AngleUnit::GRAD, "solarized-dark"},
      {R"({"formatVersion": 3003, "math": {"defaultAngleUnit": "RADIAN"}})", &AngleUnit::RADIAN,
       "solarized-dark"},
      {R"({"ui":{"theme":{"colorSchemeName":"solarized-light"}}})", &AngleUnit::DEGREE, "solarized-light"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    TempDir::write(dir.file("settings.slot"),
                   SlotFiles::fileBytes(SlotFiles::compressedTextRecord(c.stored)));
    AppRun run(dir.path());
    run.controller.load();
    EXPECT_EQ(run.events.take(), (Lines{"init", std::string("load: ") + c.stored}));
    EXPECT_EQ(run.model.math().defaultAngleUnit(), c.unit) << c.stored;
    EXPECT_EQ(run.model.ui().theme().colorSchemeName(), c.scheme) << c.stored;
    EXPECT_TRUE(run.model.math().lenientBracketChecking()) << "keys the record lacks keep their defaults";
    EXPECT_TRUE(run.log.take().empty()) << "formatVersion is removed before the copy: " << c.stored;
  }
}

// Every kind of broken slot: the documented notification, the defaults kept, the file as it was.
TEST(SettingsController, BrokenSlotFilesKeepTheDefaultsAndStayUntouched) {
  std::mt19937 random(42);
  std::string noise(300, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const std::string good = SlotFiles::fileBytes(SlotFiles::compressedTextRecord(DEFAULTS));
  nlohmann::json damagedLzma = SlotFiles::compressedTextRecord(DEFAULTS);
  damagedLzma["data"].get_binary()[20] ^= 0x04;

  const std::string downgrade = "Downgrading object format (3005->3004) is not implemented.";
  struct Case {
    const char* what;
    std::string bytes;
    std::string notification;
  } cases[] = {
      {"empty file", "", "loadError: The slot file is empty."},
      {"truncated file", good.substr(0, good.size() / 2), "loadError: The slot file is truncated."},
      {"random bytes", noise, "loadError: The slot file is not a slot file."},
      {"damaged compressed data", SlotFiles::fileBytes(damagedLzma),
       "loadError: LZMA decompression failed: the data is damaged."},
      {"valid LZMA of non-JSON", SlotFiles::fileBytes(SlotFiles::compressedTextRecord("colour=light")),
       "parseError"},
      {"JSON of a newer format",
       SlotFiles::fileBytes(SlotFiles::compressedTextRecord(
           R"({"formatVersion":3005,"ui":{"theme":{"colorSchemeName":"solarized-light"}}})")),
       "parseError: " + downgrade},
  };
  for (const Case& c : cases) {
    TempDir dir;
    TempDir::write(dir.file("settings.slot"), c.bytes);
    AppRun run(dir.path());
    run.events.take();
    run.controller.load();
    Lines seen = run.events.take();
    ASSERT_FALSE(seen.empty()) << c.what;
    EXPECT_EQ(seen[0].substr(0, c.notification.size()), c.notification) << c.what << ": " << seen[0];
    if (seen[0].rfind("parseError", 0) == 0) {
      ASSERT_EQ(seen.size(), 2u) << c.what;
      EXPECT_EQ(seen[1].rfind("load: ", 0), 0u) << "parseError comes before the load: " << c.what;
    } else {
      EXPECT_EQ(seen.size(), 1u) << c.what;
    }
    EXPECT_EQ(run.state(), defaultState()) << c.what;
    EXPECT_EQ(TempDir::read(dir.file("settings.slot")), c.bytes) << c.what;
    EXPECT_EQ(dir.list(), std::vector<std::string>{"settings.slot"}) << c.what;
  }
}

TEST(SettingsController, ObjectParserProblemsNameTheClassAndProperty) {
  TempDir dir;
  ObjUtil::objectParser().setStrict(true);
  {
    AppRun run(dir.path());
    run.events.take();
    TempDir::write(
        dir.file("settings.slot"),
        SlotFiles::fileBytes(SlotFiles::compressedTextRecord(R"({"formatVersion":3004,"colour":1})")));
    AppRun strict(dir.path());
    strict.events.take();
    strict.controller.load();
    Lines seen = strict.events.take();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "parseError: SettingsModel.colour: Property doesn't exist.");
  }
  ObjUtil::objectParser().setStrict(false);
}

TEST(SettingsController, ResetSavesTheDefaultsAndWipeEmptiesTheSlot) {
  TempDir dir;
  AppRun run(dir.path());
  run.model.ui().theme().setColorSchemeName("solarized-light");
  run.controller.reset();
  EXPECT_EQ(run.model.ui().theme().colorSchemeName(), "solarized-dark");
  EXPECT_EQ(nlohmann::json::parse(SlotFiles::storedText(dir.file("settings.slot"))),
            nlohmann::json::parse(run.state()));
  run.controller.wipe();
  EXPECT_EQ(run.events.take(), (Lines{"init", "save", "wipe"}));
  AppRun next(dir.path());
  next.controller.load();
  EXPECT_EQ(next.events.take(), (Lines{"init", "load: null"}));
}

// A run killed before any step of its save leaves settings that the next run loads: the old
// ones or the new ones.
TEST(SettingsController, KillingASaveAtAnyStepNeverBreaksTheSlot) {
  for (int crash = 0; crash < 8; ++crash) {
    TempDir dir;
    {
      AppRun before(dir.path());
      before.controller.save();
    }
    auto fs = std::make_shared<FaultInjectingFileSystem>();
    fs->crashAt(crash);
    std::string wanted;
    {
      AppRun dying(dir.path(), fs);
      dying.model.ui().theme().setColorSchemeName("solarized-light");
      dying.controller.save();
      wanted = dying.state();
    }
    AppRun after(dir.path());
    after.events.take();
    after.controller.load();
    Lines seen = after.events.take();
    ASSERT_EQ(seen.size(), 1u) << "crash before step " << crash;
    EXPECT_EQ(seen[0].rfind("load: {", 0), 0u) << "crash before step " << crash << ": " << seen[0];
    EXPECT_EQ(after.state(), crash <= 5 ? defaultState() : wanted) << "crash before step " << crash;
  }
}

// The desktop app and abacor-cli over one data folder, each with the settings it loaded at
// its start: a change of one is made on what the other stored meanwhile.
TEST(SettingsController, AnUpdateKeepsWhatAnotherProgramSavedMeanwhile) {
  TempDir dir;
  AppRun app(dir.path());
  app.controller.load();
  AppRun cli(dir.path());
  cli.controller.load();
  cli.controller.update([](SettingsModel& s) { s.math().setDefaultAngleUnit(&AngleUnit::GRAD); });
  app.controller.update([](SettingsModel& s) { s.ui().theme().setColorSchemeName("solarized-light"); });
  EXPECT_EQ(app.events.take(), (Lines{"init", "load: null", "save"}));
  EXPECT_EQ(app.model.math().defaultAngleUnit(), &AngleUnit::GRAD) << "the app takes up the other's change";
  cli.controller.update([](SettingsModel& s) { s.math().setLenientBracketChecking(false); });
  EXPECT_EQ(cli.model.ui().theme().colorSchemeName(), "solarized-light");

  AppRun next(dir.path());
  next.controller.load();
  EXPECT_EQ(next.model.math().defaultAngleUnit(), &AngleUnit::GRAD);
  EXPECT_EQ(next.model.ui().theme().colorSchemeName(), "solarized-light");
  EXPECT_FALSE(next.model.math().lenientBracketChecking());
  EXPECT_EQ(next.state(), cli.state());
  EXPECT_EQ(dir.list(), std::vector<std::string>{"settings.slot"});
  EXPECT_TRUE(app.log.take().empty());
}

// What another program left in the slot meanwhile that is no settings of this version: the
// change is made on the settings in memory, and a file that held a record is kept aside.
TEST(SettingsController, AnUpdateOverWhatIsNoSettingsKeepsTheFileAside) {
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // none: the slot file was removed
    Lines events;
  } cases[] = {
      {"removed", std::nullopt, {"save"}},
      {"a newer format",
       SlotFiles::fileBytes(
           SlotFiles::compressedTextRecord(R"({"formatVersion":3005,"math":{"defaultAngleUnit":"GRAD"}})")),
       {"parseError: Downgrading object format (3005->3004) is not implemented.", "save"}},
      {"damaged", std::string("ABACSLT1 broken"), {"save"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    AppRun app(dir.path());
    app.controller.update([](SettingsModel& s) { s.math().setLenientBracketChecking(false); });
    if (c.bytes)
      TempDir::write(dir.file("settings.slot"), *c.bytes);
    else
      std::filesystem::remove(dir.file("settings.slot"));
    app.events.take();
    app.controller.update([](SettingsModel& s) { s.ui().theme().setColorSchemeName("solarized-light"); });
    EXPECT_EQ(app.events.take(), c.events) << c.what;
    EXPECT_FALSE(app.model.math().lenientBracketChecking()) << c.what;
    EXPECT_EQ(app.model.math().defaultAngleUnit(), &AngleUnit::DEGREE) << c.what;

    AppRun next(dir.path());
    next.controller.load();
    EXPECT_EQ(next.state(), app.state()) << c.what;
    if (c.bytes) {
      EXPECT_EQ(dir.list(), (std::vector<std::string>{"settings.slot", "settings.slot.damaged"})) << c.what;
      EXPECT_EQ(TempDir::read(dir.file("settings.slot.damaged")), *c.bytes) << c.what;
    } else {
      EXPECT_EQ(dir.list(), std::vector<std::string>{"settings.slot"}) << c.what;
    }
  }
}

TEST(SettingsController, AFailedSaveIsAnnouncedAndTheSettingsStay) {
  TempDir dir;
  TempDir::write(dir.file("blocker"), "");
  AppRun run(dir.file("blocker") + "/sub");
  run.model.ui().theme().setColorSchemeName("solarized-light");
  run.controller.save();
  Lines seen = run.events.take();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].rfind("saveError: The slot \"settings\" was not saved: ", 0), 0u) << seen[1];
  EXPECT_EQ(run.model.ui().theme().colorSchemeName(), "solarized-light");
}

}  // namespace
}  // namespace abacor
