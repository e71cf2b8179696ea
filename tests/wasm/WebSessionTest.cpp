/*
 * Runs the calculator session behind the web page without a browser: a host kept in memory stands
 * in for storage, clock, random source and log. Tests drive a session with key presses, pasted
 * text and typed lines, then read the JSON snapshot that a view draws from. Several sessions over
 * one host act as page reloads or as two open tabs, because the stored items are all they share
 * through it. The last case checks the static key table and the splitting of results.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/display/FormulaTokenLook.h"
#include "debug/Logger.h"
#include "io/KeyValueStorageService.h"
#include "io/StorageError.h"
#include "io/support/SlotFiles.h"
#include "wasm/WebJson.h"
#include "wasm/WebSession.h"

namespace abacor {
namespace {

// The maps and values are public so that tests can plant stored items before start() and inspect
// them after a save.
class FixedHost final : public WebHost {
 public:
  std::map<std::string, std::string> items;
  std::vector<std::string> lines;
  // A constant random value makes results of "rand" predictable.
  double next = 0.25;

  std::optional<std::string> getItem(const std::string& key) override {
    auto it = items.find(key);
    // A missing key gives an empty optional, which is distinct from a stored empty text.
    return it == items.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  void setItem(const std::string& key, const std::string& text) override { items[key] = text; }
  void removeItem(const std::string& key) override { items.erase(key); }
  double now() override { return 0; }
  double random() override { return next; }
  void log(const std::string& line) override { lines.push_back(line); }
};

// A web session sets the process-wide log and clock; each case leaves the defaults behind.
class WebSessionTest : public ::testing::Test {
 protected:
  void TearDown() override { Logger::reset(); }
};

TEST_F(WebSessionTest, KeysTextAndTheSnapshotAViewDraws) {
  auto host = std::make_shared<FixedHost>();
  WebSession session(host);
  ASSERT_TRUE(session.start());
  EXPECT_TRUE(session.press("digit7"));
  EXPECT_TRUE(session.press("opAdd"));
  EXPECT_FALSE(session.press("noSuchKey"));
  // A refused paste returns the error with its column and leaves the formula alone, as the "7+2"
  // below confirms. Success is a JSON null.
  EXPECT_EQ(session.paste("sine"),
            nlohmann::json({{"error", "Unknown name \"sine\" at column 1."}, {"column", 1}}));
  EXPECT_EQ(session.paste("2"), nullptr);
  // The snapshot is a copy of the state at this moment, so it has to be fetched again after
  // further input.
  auto s = session.snapshot();
  EXPECT_EQ(s["formula"], "7+2");
  EXPECT_EQ(s["cells"].size(), 3u);
  EXPECT_EQ(s["cells"][1]["style"], "abacor-formula-token-list-item-renderer-operator");
  EXPECT_EQ(s["caretShown"], true);
  EXPECT_EQ(s["keys"]["funSin"]["label"], "sin");
  session.press("equals");
  s = session.snapshot();
  EXPECT_EQ(s["digits"], "9");
  // Once the result is shown the caret is hidden.
  EXPECT_EQ(s["caretShown"], false);
  // Unlike a paste error, an unknown key is reported without a column.
  EXPECT_EQ(session.typeLine("<Hyper+X>"), nlohmann::json({{"error", "Unknown key <Hyper+X>."}}));
  EXPECT_EQ(session.typeLine("rand(10)"), nullptr);
  EXPECT_EQ(session.snapshot()["value"], "0.25") << "the host's random source";
}

// Each cell carries its theme look, the scheme's colour key and the face, as the desktop's cells.
TEST_F(WebSessionTest, CellsCarryTheirColourKeyAndFace) {
  WebSession session(std::make_shared<FixedHost>());
  ASSERT_TRUE(session.start());
  ASSERT_EQ(session.paste("pi+1"), nullptr);
  // The text "pi+1" gives three cells, since the constant is one token: constant, operator,
  // number.
  const auto cells = session.snapshot()["cells"];
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]["color"], "formula-token-renderer-constant");
  EXPECT_EQ(cells[0]["face"], "italic");
  EXPECT_EQ(cells[1]["color"], "formula-token-renderer-operator");
  EXPECT_EQ(cells[2]["color"], "formula-token-renderer-number");
  EXPECT_EQ(cells[2]["face"], "regular");
  // Looked up directly, as the formula above has no brackets that could be mismatched.
  const FormulaTokenLook mismatched =
      FormulaTokenLook::of(FormulaTokenCellText::SYNTAX_STYLE_NAME_MISMATCHED_BRACKET);
  EXPECT_STREQ(mismatched.colorKey, "formula-token-renderer-bracket-mismatched");
  EXPECT_EQ(mismatched.face, FormulaTokenLook::Face::BOLD);
  EXPECT_STREQ(FormulaTokenLook::of("").colorKey, "text-dim") << "a cell without a style";
}

TEST_F(WebSessionTest, ReleaseNotesShowOnceAfterAnUpdate) {
  auto host = std::make_shared<FixedHost>();
  {
    WebSession first(host);
    first.start();
    // An empty store counts as an update, so the very first start shows the notes.
    const auto notes = first.snapshot()["releaseNotes"];
    ASSERT_TRUE(notes.is_object());
    EXPECT_EQ(notes["title"], "Release notes");
    first.closeReleaseNotes();
    EXPECT_TRUE(first.snapshot()["releaseNotes"].is_null());
  }
  // The same host, so this session finds what the first one stored after its notes were closed.
  WebSession second(host);
  second.start();
  EXPECT_TRUE(second.snapshot()["releaseNotes"].is_null());
}

TEST_F(WebSessionTest, ATapComputedOnAnOlderFormulaPutsTheCaretWhereTheFormulaAllows) {
  auto host = std::make_shared<FixedHost>();
  WebSession session(host);
  session.start();
  session.paste("12+34");
  // Pairs of requested index and resulting caret. "12+34" has five places after the start, so 99
  // and 6 end at 5, -3 ends at 0, and 2 is kept.
  for (const auto& [index, caret] : std::vector<std::pair<int, int>>{{99, 5}, {6, 5}, {-3, 0}, {2, 2}}) {
    EXPECT_NO_THROW(session.moveCaret(index)) << index;
    EXPECT_EQ(session.snapshot()["caret"], caret) << index;
  }
  // Clears first, because paste inserts at the caret, which the last pair left inside the old
  // formula.
  session.press("clearAC");
  session.paste("sin(");
  EXPECT_NO_THROW(session.moveCaret(40));
  // The limit is read from the snapshot and not counted in characters, since "sin(" need not offer
  // a caret place after every letter.
  EXPECT_EQ(session.snapshot()["caret"], session.snapshot()["maxCaret"]);
}

// Two tabs of one site over one store: what one changes in the settings, the other's save
// does not put back, and its own change is made on what is stored.
TEST_F(WebSessionTest, TwoPagesOverOneStoreKeepEachOthersSettings) {
  auto host = std::make_shared<FixedHost>();
  WebSession first(host);
  WebSession second(host);
  first.start();
  second.start();
  second.paste("1+2");
  // This key switches the colour scheme and stores it at once, without a call to save().
  first.press("showSettings");
  EXPECT_EQ(first.snapshot()["colorScheme"], "solarized-light");
  EXPECT_EQ(second.snapshot()["colorScheme"], "solarized-dark") << "what it loaded, until told";
  // Takes over the stored settings only. The formula typed in this page stays, as the check below
  // shows.
  second.reloadSettings();
  EXPECT_EQ(second.snapshot()["colorScheme"], "solarized-light");
  EXPECT_EQ(second.snapshot()["formula"], "1+2");
  second.save();
  {
    // A fresh session reads just the store, so it reveals what the second page's save left there.
    WebSession third(host);
    third.start();
    EXPECT_EQ(third.snapshot()["colorScheme"], "solarized-light") << "the second page's save kept it";
  }
  // Ordinary changes from two pages must not be mistaken for unreadable settings, which would be
  // set aside under this key.
  EXPECT_EQ(host->items.count("abacor/settings.slot.damaged"), 0u);
}

TEST_F(WebSessionTest, SettingsOfANewerFormatLeaveTheDefaultsAndAreKeptAsideBeforeAChange) {
  auto host = std::make_shared<FixedHost>();
  // Builds the item in the form the session stores: the JSON as a compressed text record, wrapped
  // in slot file bytes, then in Base64. Version 3005 is one above the 3004 that the settings
  // write.
  const std::string newer = KeyValueStorageService::toBase64(SlotFiles::fileBytes(
      SlotFiles::compressedTextRecord(R"({"formatVersion":3005,"ui":{"theme":{"colorSchemeName":"x"}}})")));
  host->items["abacor/settings.slot"] = newer;
  WebSession session(host);
  ASSERT_TRUE(session.start());
  // Nothing of the newer text is applied, not even a scheme name the property could hold.
  EXPECT_EQ(session.snapshot()["colorScheme"], "solarized-dark");
  session.save();
  EXPECT_EQ(host->items["abacor/settings.slot"], newer) << "a save of the state leaves it";
  session.press("showSettings");
  // The change has to write settings in the current format, so the newer text is first copied
  // unchanged to the side key. Without that copy it would be lost.
  EXPECT_EQ(host->items["abacor/settings.slot.damaged"], newer);
  EXPECT_NE(host->items["abacor/settings.slot"], newer);
}

TEST(WebJson, KeyTableRowsHaveTheirPlacesAndLayoutsNameOnlyActions) {
  const auto table = WebJson::keyTable();
  ASSERT_EQ(table["actions"].size(), 86u);
  std::set<std::string> ids;
  // Collects the known ids first, so that a misspelt name in a layout shows up as missing.
  for (const auto& row : table["actions"]) ids.insert(row["id"].get<std::string>());
  for (const char* layout : {"funLayout", "mainLayout"}) {
    for (const auto& row : table[layout]) {
      for (const auto& id : row) {
        const std::string name = id.get<std::string>();
        if (!name.empty()) {
          EXPECT_TRUE(ids.count(name)) << name;
        }
      }
    }
  }
  // The "e" belongs to neither part, while the exponent keeps its sign and leading zero.
  EXPECT_EQ(WebJson::splitResult("1.25e+05"),
            nlohmann::ordered_json({{"digits", "1.25"}, {"exponent", "+05"}}));
}

}  // namespace
}  // namespace abacor
