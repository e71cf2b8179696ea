/*
 * Tests reading, loading and showing the change log. The model tests parse a fixed JSON text and
 * query it by version range. The controller tests listen through DataEvents, attached before
 * initialize() so that "init" is recorded too, and check the order of the events. The
 * ReleaseNotesCheck tests first check the selection by version code, then run the whole path from
 * loading to the callback that receives the entries, including the two ways it can fail.
 */
#include <gtest/gtest.h>

#include "calculator/controllers/ChangeLogController.h"
#include "calculator/controllers/ReleaseNotesCheck.h"
#include "calculator/data/ChangeLogModel.h"
#include "io/support/DataEvents.h"
#include "support/LogCapture.h"
#include "utils/objectParser/ObjUtil.h"

namespace abacor {
namespace {

// Reduces entries to version strings, so one comparison covers which entries were chosen and their
// order.
std::vector<std::string> versions(const std::vector<ChangeLogEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.version().toString());
  return out;
}

using Texts = std::vector<std::string>;

// Newest first, as a change log is often written.
const char* const LOG_JSON = R"([{"version":"0.3.9.94","description":"Keypad","features":["a"],"unknown":1},)"
                             R"({"version":3005,"bugfixes":["b"]},{"version":"0.3.1"},{"version":"0.3.0"},)"
                             R"({"version":"0.2.2"},{"version":2001},{"version":"0.1.0"}])";

void parse(ChangeLogModel& model) {
  ObjUtil::parseJSONTo(LOG_JSON, model);
}

TEST(ChangeLogModelTest, ParsesEntriesInFileOrder) {
  ChangeLogModel model;
  int changes = 0;
  // The listener is attached before parsing, so the count shows one event for the whole list, not
  // one for each of the seven entries.
  model.addEventListener(ChangeLogModel::CHANGE, [&](const Event&) { ++changes; });
  ObjUtil::parseJSONTo(LOG_JSON, model);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(model.entries().size(), 7u);
  EXPECT_EQ(model.entries()[0].toString(),
            "[ChangeLogEntry version=\"0.3.9.94\" description=\"Keypad\" features=[\"a\"] bugfixes=null]");
  // An integer code is shown as major.minor.patch.
  EXPECT_EQ(model.entries()[1].version().toString(), "0.3.5");
  EXPECT_FALSE(model.entries()[2].description());

  EXPECT_EQ(versions(model.getEntries(Version("0.3.1"), Version("0.3.9"))),
            (Texts{"0.3.9.94", "0.3.5", "0.3.1"}));
  // Without a lower bound the range reaches down to the oldest entry. Code 2001 is 0.2.1, so 0.2.2
  // is already too new.
  EXPECT_EQ(versions(model.getEntries(std::nullopt, Version(2001))), (Texts{"0.2.1", "0.1.0"}));
  EXPECT_EQ(model.getEntries().size(), 7u);
}

TEST(ChangeLogModelTest, RejectsWhatIsNoChangeLog) {
  ChangeLogModel model;
  parse(model);
  nlohmann::json notArray = {{"version", "1.0.0"}};
  try {
    model.parseObject(notArray);
    // Reached only if parseObject returns normally; without it a missing exception would go
    // unnoticed.
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "The obj argument ({version: \"1.0.0\"}) is not an Array.");
  }
  // A malformed entry: nothing replaced.
  for (const char* bad :
       {R"([{"version":"1.0.0"},{"description":"x"}])", R"([{"version":true}])",
        R"([{"version":"1.0.0","features":"x"}])", R"([{"version":"1.0.0","bugfixes":[1]}])", R"([7])"}) {
    // The texts are all valid JSON, so the error has to come from parseObject. In the first one a
    // good entry precedes the bad one, which would show up below if entries were replaced one at a
    // time.
    nlohmann::json j = nlohmann::json::parse(bad);
    EXPECT_THROW(model.parseObject(j), ArgumentError) << bad;
  }
  EXPECT_EQ(model.entries().size(), 7u);
}

TEST(ChangeLogControllerTest, LoadsTheEmbeddedChangeLog) {
  ChangeLogModel model;
  ChangeLogController controller(model);
  DataEvents events(controller);
  controller.initialize();
  controller.load();
  auto names = events.take();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "init");
  // rfind with position 0 can match only at the start, so this is a prefix test that allows
  // further text after "load".
  EXPECT_EQ(names[1].rfind("load", 0), 0u);
  ASSERT_FALSE(model.entries().empty());
  // The app's own release is in it.
  EXPECT_EQ(model.getEntries(AppConst::VERSION, AppConst::VERSION).size(), 1u);
}

TEST(ChangeLogControllerTest, MissingFileIsALoadError) {
  ChangeLogModel model;
  ChangeLogController controller(model, "changelog/none.json");
  DataEvents events(controller);
  controller.initialize();
  controller.load();
  auto names = events.take();
  ASSERT_EQ(names.size(), 2u);
  // The load error takes the place of the load event, and "init" still comes first.
  EXPECT_EQ(names[1], "loadError: No embedded data file changelog/none.json.");
  EXPECT_TRUE(model.entries().empty());
}

TEST(ChangeLogControllerTest, ParseErrorBeforeLoad) {
  // The default settings are valid JSON but no array.
  ChangeLogModel model;
  ChangeLogController controller(model, "settings/defaultSettings.json");
  DataEvents events(controller);
  controller.initialize();
  controller.load();
  auto names = events.take();
  // A parse error does not suppress the load event, so a listener gets both and must not take
  // "load" alone as success.
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[1].rfind("parseError: ", 0), 0u);
  EXPECT_NE(names[1].find("is not an Array."), std::string::npos) << names[1];
  EXPECT_EQ(names[2].rfind("load", 0), 0u);
  EXPECT_TRUE(model.entries().empty());
}

TEST(ReleaseNotesCheckTest, EntriesAfterTheLastRunUpToTheApp) {
  ChangeLogModel model;
  parse(model);
  const Version app("0.3.9.94");
  // First start: nothing up to 0.2.1 is ever shown.
  EXPECT_EQ(versions(ReleaseNotesCheck::entriesToShow(model, 0, app)),
            (Texts{"0.3.9.94", "0.3.5", "0.3.1", "0.3.0", "0.2.2"}));
  // The last version run is excluded: 3001 is 0.3.1, so the list starts after it, at 0.3.5.
  EXPECT_EQ(versions(ReleaseNotesCheck::entriesToShow(model, 3001, app)), (Texts{"0.3.9.94", "0.3.5"}));
  EXPECT_TRUE(ReleaseNotesCheck::entriesToShow(model, 3009, app).empty());
  // The largest 32-bit int, where adding one to the last version code would overflow.
  EXPECT_TRUE(ReleaseNotesCheck::entriesToShow(model, 2147483647, app).empty());
  // Entries newer than the app are not shown.
  EXPECT_EQ(versions(ReleaseNotesCheck::entriesToShow(model, 3001, Version("0.3.4"))), Texts{});
  EXPECT_TRUE(ReleaseNotesCheck::isDue(0, app));
  EXPECT_TRUE(ReleaseNotesCheck::isDue(3008, app));
  EXPECT_FALSE(ReleaseNotesCheck::isDue(3009, app));
  EXPECT_FALSE(ReleaseNotesCheck::isDue(4000, app));
}

TEST(ReleaseNotesCheckTest, RunLoadsTheChangeLogAndShowsTheNotes) {
  LogCapture logs({LogLevel::INFO, LogLevel::ERR});
  ChangeLogModel model;
  ChangeLogController controller(model);
  std::vector<std::vector<ChangeLogEntry>> shown;
  ReleaseNotesCheck check(controller, [&](const std::vector<ChangeLogEntry>& e) { shown.push_back(e); });
  EXPECT_TRUE(check.run(0));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].back().version().versionCode(), AppConst::VERSION.versionCode());
  EXPECT_EQ(logs.take(), Texts{"ReleaseNotesCheck: App updated: 0->3009"});

  // The current version: nothing asked, nothing shown.
  ChangeLogController idle(model);
  ReleaseNotesCheck none(idle, [&](const std::vector<ChangeLogEntry>& e) { shown.push_back(e); });
  // A second controller is used because its null loader then proves that no load was begun; the
  // first one has already loaded.
  EXPECT_FALSE(none.run(AppConst::VERSION.versionCode()));
  EXPECT_EQ(idle.dataLoader(), nullptr);
  EXPECT_EQ(shown.size(), 1u);
}

TEST(ReleaseNotesCheckTest, FailuresAreLoggedAndShowNothing) {
  LogCapture logs({LogLevel::ERR});
  int shown = 0;
  ChangeLogModel model;
  ChangeLogController missing(model, "changelog/none.json");
  ReleaseNotesCheck check(missing, [&](const std::vector<ChangeLogEntry>&) { ++shown; });
  check.run(0);
  ChangeLogController broken(model, "settings/defaultSettings.json");
  ReleaseNotesCheck check2(broken, [&](const std::vector<ChangeLogEntry>&) { ++shown; });
  check2.run(0);
  // Both callbacks share this counter. The second case matters because its parse error is followed
  // by a load event, which must not bring up the notes.
  EXPECT_EQ(shown, 0);
  auto lines = logs.take();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "ReleaseNotesCheck: Failed to load change log: No embedded data file changelog/none.json.");
  EXPECT_EQ(lines[1].rfind("ReleaseNotesCheck: Failed to parse change log: ", 0), 0u);
}

}  // namespace
}  // namespace abacor
