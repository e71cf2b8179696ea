// The session slot: what a run leaves (memory, variables, history, modes) comes back in the
// next one, a damaged or foreign slot costs nothing but the session, an item that no longer
// reads is dropped alone, and a burst of changes writes once.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculator/controllers/SessionController.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "calculator/data/session/SessionRecord.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/session/CalculatorSession.h"
#include "io/FileStorageService.h"
#include "io/MemoryStorageService.h"
#include "io/support/SlotFiles.h"
#include "io/support/TempDir.h"
#include "math/AngleUnit.h"

namespace abacor {
namespace {

using Record = SessionRecord;

// The process-wide digit counts go back to their defaults after every case.
class SessionTest : public ::testing::Test {
 protected:
  void TearDown() override { ResultDisplayFormat::resetDigits(); }
};

struct SessionRun {
  explicit SessionRun(std::shared_ptr<IStorageService> storage) : session(std::move(storage)) {
    session.keepSession();
    session.start();
  }
  ~SessionRun() { session.close(); }
  CalculatorSession session;
};

// What a run captures is what the next run restored, and ▲ there shows the last item as the
// first run showed it after its last calculation.
void expectSameSession(CalculatorSession& a, CalculatorSession& b) {
  SessionConverter ca(a.model(), a.viewModel(), MathTokenCache::instance());
  SessionConverter cb(b.model(), b.viewModel(), MathTokenCache::instance());
  EXPECT_EQ(ca.capture(), cb.capture());
  if (a.model().numHistoryItems() == 0) return;
  b.typeText("<Up>");
  nlohmann::ordered_json shownA = a.snapshot().toJSON();
  nlohmann::ordered_json shownB = b.snapshot().toJSON();
  shownA.erase("caret");
  shownB.erase("caret");
  EXPECT_EQ(shownA, shownB);
}

struct RoundTrip {
  const char* what;
  std::vector<const char*> lines;
};

class SessionRoundTrip : public SessionTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(SessionRoundTrip, comesBackInTheNextRun) {
  auto storage = std::make_shared<MemoryStorageService>();
  SessionRun first(storage);
  for (const char* line : GetParam().lines) first.session.typeText(line);
  first.session.close();
  SessionRun second(storage);
  expectSameSession(first.session, second.session);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionRoundTrip,
    ::testing::Values(RoundTrip{"reals", {"5<Ctrl+S>", "A=1/3", "X=-2.5e-7", "Y=1e99", "1/7"}},
                      RoundTrip{"complex", {"B=2+3i", "i^2", "(1+i)^2", "C=-0.5i"}},
                      RoundTrip{"tokens",
                                {"sin(30)+cos(60)", "sqrt(2)^2", "2pi", "max(3,7)", "5!/3!", "−3+2", "3→M",
                                 "2→M+", "1→M−", "(1+2)×3", "2 3", "50+10ṗ"}},
                      RoundTrip{"errors", {"1/0", "sqrt(", "1e200*1e200"}}, RoundTrip{"formats", {"<F6>1/3"}},
                      RoundTrip{"scientific", {"<F7>2/3"}}, RoundTrip{"engineering", {"<F8>12345"}},
                      RoundTrip{"normal", {"<F7><F5>1/3"}}, RoundTrip{"empty", {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SessionTest, restoresMemoryFormatAngleUnitAndTheLastResult) {
  auto storage = std::make_shared<MemoryStorageService>();
  {
    SessionRun first(storage);
    first.session.typeText("7<Ctrl+S>");
    first.session.typeText("<F7>1/3");
    first.session.model().setAngleUnitMode(AngleUnit::RADIAN);
    first.session.viewModel().setInsertMode(false);
  }
  ResultDisplayFormat::resetDigits();
  SessionRun second(storage);
  EXPECT_EQ(second.session.model().memoryVariable(), 7);
  EXPECT_EQ(&second.session.model().angleUnitMode(), &AngleUnit::RADIAN);
  EXPECT_EQ(second.session.viewModel().resultDisplayFormat(), &ResultDisplayFormat::SCIENTIFIC);
  EXPECT_FALSE(second.session.viewModel().insertMode());
  EXPECT_EQ(second.session.model().numHistoryItems(), 2);
  EXPECT_EQ(second.session.viewModel().historyIndex(), 2);
  EXPECT_TRUE(second.session.model().isEditableFormulaShown());
  DisplaySnapshot shown = second.session.snapshot();
  EXPECT_EQ(shown.display.digits, "3.333333");
  EXPECT_EQ(shown.display.exponent, "-01");
  EXPECT_TRUE(second.session.viewModel().keyboardInputEnabled());
  // ▲ steps to the last item, as after any calculation.
  second.session.typeText("<Up>");
  EXPECT_EQ(second.session.snapshot().formula, "1÷3");
}

TEST_F(SessionTest, keepsOnlyTheMostRecentItems) {
  auto storage = std::make_shared<MemoryStorageService>();
  SessionRun first(storage);
  for (int i = 0; i < 250; ++i) first.session.typeText(std::to_string(i) + "+1");
  first.session.close();
  SessionRun second(storage);
  ASSERT_EQ(second.session.model().numHistoryItems(), 200);
  second.session.typeText("<Up>");
  EXPECT_EQ(second.session.snapshot().formula, "249+1");
}

TEST(SessionRecordText, roundTripsValuesAndResults) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Record r;
  r.memory = {Record::Value::Kind::REAL, 0.1 + 0.2, 0};
  r.answer = {Record::Value::Kind::COMPLEX, -1.5, 5e-324};
  r.variables = {{"A", {Record::Value::Kind::BOOLEAN, 1, 0}},
                 {"B", {Record::Value::Kind::REAL, nan, 0}},
                 {"X", {Record::Value::Kind::REAL, -0.0, 0}},
                 {"Y", {Record::Value::Kind::REAL, 1.7976931348623157e308, 0}}};
  r.angleUnit = "GRAD";
  r.displayFormat = "FIXED";
  r.digits = {{"FIXED", 11}, {"SCIENTIFIC", 1}};
  r.insertMode = false;
  Record::Token valueToken{"value", "", "", Record::Value{Record::Value::Kind::COMPLEX, 1, 2}, 0};
  r.history = {{{{"number-char", "1", "", {}, 0}, {"operator", "÷", "", {}, 1}, valueToken},
                Record::Result{{}, 2, "Division by zero.", 1}},
               {{{"operator-assign", "→", "M", {}, 0}}, Record::Result{Record::Value{}, 0, "", -1}},
               {{}, std::nullopt}};
  std::optional<Record> back = Record::fromText(r.toText());
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->problems.empty());
  EXPECT_EQ(*back, r);
  EXPECT_TRUE(std::signbit(back->variables["X"].re));
}

TEST(SessionRecordText, readsWhatItCanAndNamesTheRest) {
  struct Row {
    const char* what;
    const char* text;
    bool record;
    std::size_t items;
    std::size_t problems;
  } rows[] = {
      {"not JSON", "{\"formatVersion\": 1,", false, 0, 0},
      {"not an object", "[1, 2]", false, 0, 0},
      {"newer format, unknown keys",
       R"({"formatVersion": 7, "memory": {"kind": "real", "value": 7}, "tape": [1],
        "history": [{"tokens": [{"kind": "number-char", "text": "7"}], "colour": "red"}]})",
       true, 1, 1},
      {"no version", R"({"memory": {"kind": "real", "value": 7}})", true, 0, 1},
      {"a bad value", R"({"formatVersion": 1, "memory": {"kind": "quaternion", "value": 7}})", true, 0, 1},
      {"a bad item among good ones",
       R"({"formatVersion": 1, "history": [{"tokens": [{"kind": "number-char", "text": "1"}]},
        {"tokens": [{"kind": 5}]}, {"tokens": []}, {"tokens": [], "result": {"errorType": "x"}}]})",
       true, 2, 2},
  };
  for (const Row& row : rows) {
    std::optional<Record> r = Record::fromText(row.text);
    EXPECT_EQ(r.has_value(), row.record) << row.what;
    if (!r) continue;
    EXPECT_EQ(r->history.size(), row.items) << row.what;
    EXPECT_EQ(r->problems.size(), row.problems) << row.what;
  }
  std::optional<Record> newer = Record::fromText(rows[2].text);
  EXPECT_EQ(newer->memory.re, 7);
}

// A saved record written straight into the slot, as another version would have left it.
void storeText(const std::shared_ptr<IStorageService>& storage, const std::string& text) {
  SharedObjectDataStorage slot(storage);
  slot.setName(SessionController::SLOT_NAME);
  slot.setCompression("lzma");
  slot.setDataType("String");
  slot.save(text);
}

TEST_F(SessionTest, dropsOnlyTheItemsWhoseTokensNoLongerRead) {
  auto storage = std::make_shared<MemoryStorageService>();
  storeText(storage, R"({"formatVersion": 1, "memory": {"kind": "real", "value": 4}, "history": [
      {"tokens": [{"kind": "number-char", "text": "1"}], "result": {"value": {"kind": "real", "value": 1}}},
      {"tokens": [{"kind": "integral"}, {"kind": "number-char", "text": "2"}]},
      {"tokens": [{"kind": "function-paren", "text": "frobnicate"}, {"kind": "left-paren"}]},
      {"tokens": [{"kind": "number-char", "text": "12"}]},
      {"tokens": [{"kind": "constant", "text": "tau"}]},
      {"tokens": [{"kind": "function-juxta", "text": "sin"}, {"kind": "number-char", "text": "3"}],
       "result": {"value": {"kind": "real", "value": 0.052335956242943835}}}]})");
  SessionRun run(storage);
  EXPECT_EQ(run.session.model().memoryVariable(), 4);
  ASSERT_EQ(run.session.model().numHistoryItems(), 2);
  run.session.typeText("<Up>");
  EXPECT_EQ(run.session.snapshot().formula, "sin 3");
  run.session.typeText("<Up>");
  EXPECT_EQ(run.session.snapshot().formula, "1");
}

TEST_F(SessionTest, aDamagedSlotIsKeptAsideAndTheSessionStartsAfresh) {
  TempDir dir;
  const std::string file = dir.file("session.slot");
  const std::string damaged = "ABACORSLOT but not really";
  TempDir::write(file, damaged);
  auto storage = std::make_shared<FileStorageService>(dir.path());
  {
    SessionRun run(storage);
    EXPECT_EQ(run.session.model().numHistoryItems(), 0);
    EXPECT_TRUE(run.session.viewModel().keyboardInputEnabled());
    EXPECT_EQ(TempDir::read(file), damaged);
    run.session.typeText("6<Ctrl+S>");
  }
  EXPECT_EQ(TempDir::read(file + ".damaged"), damaged);
  SessionRun next(std::make_shared<FileStorageService>(dir.path()));
  EXPECT_EQ(next.session.model().memoryVariable(), 6);
}

// A sound slot file whose text is no session of this format is all there is of what another
// version (or a hand) wrote: the next write keeps it aside first.
TEST_F(SessionTest, aSlotThatHoldsNoSessionOfThisFormatIsKeptAsideAtTheNextWrite) {
  struct Case {
    const char* what;
    std::string text;
    double memory;
  } cases[] = {
      {"not JSON", "memory=4", 0},
      {"not an object", "[4]", 0},
      {"nested deeper than any record", std::string(300000, '[') + std::string(300000, ']'), 0},
      {"a newer format", R"({"formatVersion": 2, "memory": {"kind": "real", "value": 9}, "graphs": []})", 9},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string file = dir.file("session.slot");
    const std::string stored = SlotFiles::fileBytes(SlotFiles::compressedTextRecord(c.text));
    TempDir::write(file, stored);
    {
      SessionRun run(std::make_shared<FileStorageService>(dir.path()));
      EXPECT_EQ(run.session.model().memoryVariable(), c.memory) << c.what;
      EXPECT_EQ(TempDir::read(file), stored) << c.what << ": reading changes nothing";
      run.session.typeText("6<Ctrl+S>");
    }
    EXPECT_EQ(TempDir::read(file + ".damaged"), stored) << c.what;
    SessionRun next(std::make_shared<FileStorageService>(dir.path()));
    EXPECT_EQ(next.session.model().memoryVariable(), 6) << c.what;
  }
}

TEST_F(SessionTest, aNewerFormatIsReadAsFarAsItGoes) {
  auto storage = std::make_shared<MemoryStorageService>();
  storeText(storage, R"({"formatVersion": 2, "memory": {"kind": "real", "value": 9}, "angleUnit": "GRAD",
      "displayFormat": "HEXADECIMAL", "graphs": [{"f": "x^2"}]})");
  SessionRun run(storage);
  EXPECT_EQ(run.session.model().memoryVariable(), 9);
  EXPECT_EQ(&run.session.model().angleUnitMode(), &AngleUnit::GRAD);
  EXPECT_EQ(run.session.viewModel().resultDisplayFormat(), &ResultDisplayFormat::NORMAL_1);
}

TEST_F(SessionTest, aBurstOfChangesWritesOnceAfterTheDelay) {
  auto storage = std::make_shared<MemoryStorageService>();
  SessionRun run(storage);
  SessionController& keeper = *run.session.sessionController();
  for (int i = 0; i < 100; ++i) run.session.model().setMemoryVariable(double(i));
  run.session.scheduler().advance(SessionController::SAVE_DELAY - 1);
  EXPECT_EQ(keeper.saveCount(), 0);
  run.session.model().setMemoryVariable(100.0);
  run.session.scheduler().advance(SessionController::SAVE_DELAY - 1);
  EXPECT_EQ(keeper.saveCount(), 0);
  run.session.scheduler().advance(1);
  EXPECT_EQ(keeper.saveCount(), 1);
  run.session.scheduler().advance(10 * SessionController::SAVE_DELAY);
  run.session.close();
  EXPECT_EQ(keeper.saveCount(), 1);
  EXPECT_FALSE(keeper.isSavePending());
}

TEST_F(SessionTest, withoutKeepingTheSessionNothingIsReadOrWritten) {
  auto storage = std::make_shared<MemoryStorageService>();
  {
    SessionRun run(storage);
    run.session.typeText("5<Ctrl+S>");
  }
  CalculatorSession plain(storage);
  plain.start();
  EXPECT_EQ(plain.model().memoryVariable(), 0);
  plain.typeText("8<Ctrl+S>");
  plain.close();
  EXPECT_EQ(plain.sessionController(), nullptr);
  SessionRun again(storage);
  EXPECT_EQ(again.session.model().memoryVariable(), 5);
}

}  // namespace
}  // namespace abacor
