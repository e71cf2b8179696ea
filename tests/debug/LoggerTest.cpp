/*
 * Checks the logger from its level tables and the text form of one entry up to the full path of a
 * call: a level that is switched on makes an entry stamped by the clock, which is kept, handed to
 * the output function and then passed to the listeners of that level. The logger's state is static
 * and so shared between tests, which is why the fixture resets it before and after each one. Most
 * expectations compare whole output lines, so a change in spacing or order shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "debug/Logger.h"
#include "utils/StrUtil.h"

namespace abacor {
namespace {

using Lines = std::vector<std::string>;

// Has no className() of its own, so a reporter made from it is named after the type; Named below
// shows that a className() method wins over the type name.
struct Main {};
struct Named {
  std::string className() const { return "Custom"; }
};

// A logger on a manual clock that starts at 1000 ms, writing its lines into `lines`.
class LoggerTest : public ::testing::Test {
 protected:
  // The reset comes first, so that the clock and the writer set after it stay in place. Elapsed
  // time counts from the clock's 1000, so an entry made at now = 3500 is stamped 2.500.
  void SetUp() override {
    Logger::reset();
    Logger::setClock([this] { return now; });
    Logger::setTraceFun([this](const std::string& line) { lines.push_back(line); });
  }
  // The clock and the writer capture this fixture, so the logger must let go of them before the
  // fixture is destroyed.
  void TearDown() override { Logger::reset(); }

  double now = 1000;
  Lines lines;
};

TEST(LogLevel, StandardLevelsAndRanges) {
  EXPECT_EQ(LogLevel::count(), 8);
  const char* names[] = {"", "alert", "crit", "err", "warn", "notice", "info", "debug"};
  for (int level = 0; level < 8; ++level) EXPECT_EQ(LogLevel::getName(level), names[level]);
  // A number outside the table gives an empty name, as level 0 does, instead of failing.
  EXPECT_EQ(LogLevel::getName(99), "");
  EXPECT_EQ(LogLevel::all(), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(LogLevel::all(false), (std::vector<int>{7, 6, 5, 4, 3, 2, 1}));
  // A lower number is more severe: downTo counts up from the given level to 7, upTo counts down to
  // 1 and takes in level 0 only when asked.
  EXPECT_EQ(LogLevel::downTo(LogLevel::WARN), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(LogLevel::upTo(LogLevel::WARN), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(LogLevel::upTo(LogLevel::ERR, true), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_TRUE(LogLevel::none().empty());
}

TEST(LogEntry, TextForm) {
  const Main main;
  // Timestamps are milliseconds printed as seconds with three decimals, so 12 gives 0.012; NaN and
  // negative times leave the part out. The colon follows the reporter, or the time when it stands
  // alone, but never a closing bracket.
  struct Row {
    LogEntry entry;
    bool severity, reporter, time;
    const char* text;
  } rows[] = {
      {LogEntry(LogLevel::INFO, &main, "ready", 1500), true, true, true, "1.500 [info] Main: ready"},
      {LogEntry(0, {}, "x", 2000), true, true, true, "2.000: x"},
      {LogEntry(0, {}, "x", 0), true, true, true, "0.000: x"},
      {LogEntry(LogLevel::WARN, {}, "low"), true, true, true, "[warn] low"},  // no time part for NaN
      {LogEntry(LogLevel::WARN, {}, "low", -5), true, true, true, "[warn] low"},
      {LogEntry(0, "Main", "m", 12), true, true, true, "0.012 Main: m"},
      {LogEntry(LogLevel::ERR, "Main", "m", 12), false, true, true, "0.012 Main: m"},
      {LogEntry(LogLevel::ERR, "Main", "m", 12), true, false, true, "0.012 [err] m"},
      {LogEntry(LogLevel::ERR, "Main", "m", 12), false, false, true, "0.012: m"},
      {LogEntry(LogLevel::ERR, "Main", "m", 12), true, true, false, "[err] Main: m"},
      {LogEntry(LogLevel::DEBUG, {}, "", 1234567), true, true, true, "1234.567 [debug] "},
  };
  for (const auto& r : rows) EXPECT_EQ(r.entry.toString(r.severity, r.reporter, r.time), r.text) << r.text;
  LogEntry entry(LogLevel::INFO, &main, "a", 5);
  EXPECT_EQ(entry.severityName(), "info");
  EXPECT_EQ(entry.reporterClassName(), "Main");
  EXPECT_EQ(entry.timestampString(), "0.005");
  entry.reset();
  EXPECT_EQ(entry.severity(), 0);
  EXPECT_FALSE(entry.reporter().isSet());
  EXPECT_TRUE(std::isnan(entry.timestamp()));
  // The NaN text appears only when the timestamp is asked for by itself; toString drops the time
  // part instead.
  EXPECT_EQ(entry.timestampString(), "NaN");
}

TEST(LogReporter, ClassNames) {
  const Main main;
  const Named named;
  EXPECT_EQ(LogReporter(&main).className(), "Main");
  EXPECT_EQ(LogReporter(&named).className(), "Custom");
  EXPECT_EQ(LogReporter::ofClass<LogEntry>().className(), "LogEntry");
  EXPECT_TRUE(LogReporter("Main").isClass());
  EXPECT_FALSE(LogReporter(&main).isClass());
  EXPECT_FALSE(LogReporter(nullptr).isSet());
  // A typed null pointer must count as no reporter too, although its type is known.
  EXPECT_FALSE(LogReporter(static_cast<const Main*>(nullptr)).isSet());
}

TEST_F(LoggerTest, NamedMethodsJoinValuesAndWriteTheTextForm) {
  const Main main;
  now = 3500;
  // The values are joined by single spaces, and the double is written with enough digits to show
  // that 0.1 + 0.2 is not exactly 0.3.
  Logger::info(&main, "Loaded", 3, "items in", 0.1 + 0.2, "s");
  Logger::trace("plain", true);
  Logger::warn("Settings", "Failed to load settings:", RangeError("Bad."));
  // With neither a reporter nor values the message is empty, and the line still ends in the space
  // after the bracket.
  Logger::log(LogLevel::NOTICE, nullptr);
  EXPECT_EQ(lines, (Lines{"2.500 [info] Main: Loaded 3 items in 0.30000000000000004 s", "2.500: plain true",
                          "2.500 [warn] Settings: Failed to load settings: Bad.", "2.500 [notice] "}));
  ASSERT_EQ(Logger::entries()->size(), 4u);
  EXPECT_EQ(Logger::entries()->at(3)->message(), "");
  EXPECT_EQ(Logger::entries()->at(0)->reporter().identity(), &main);
}

TEST_F(LoggerTest, EveryNamedMethodHasItsLevel) {
  Logger::setTraceTime(false);
  // report logs at level 0, which has no name, so its line carries no bracket.
  Logger::report("R", 1);
  Logger::debug("R", 1);
  Logger::info("R", 1);
  Logger::notice("R", 1);
  Logger::warn("R", 1);
  Logger::error("R", 1);
  Logger::critical("R", 1);
  Logger::alert("R", 1);
  EXPECT_EQ(lines, (Lines{"R: 1", "[debug] R: 1", "[info] R: 1", "[notice] R: 1", "[warn] R: 1", "[err] R: 1",
                          "[crit] R: 1", "[alert] R: 1"}));
}

TEST_F(LoggerTest, DisabledLevelsDoNothingAtAll) {
  // Counts the calls of toString(): if it stays 0, a disabled call did not even build its message.
  int built = 0;
  struct Counting {
    int* built;
    std::string toString() const {
      ++*built;
      return "v";
    }
  } value{&built};
  int heard = 0;
  auto listener = Logger::makeLogListener([&](const LogEntry&) { ++heard; });
  Logger::addLogListener(listener, LogLevel::all());
  Logger::setSeverityLevels(LogLevel::none());
  Logger::trace(value);
  Logger::alert("X", value);
  EXPECT_EQ(built, 0);
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(Logger::entries()->empty());

  // Leaves out level 0 only, so trace and report are dropped while alert and debug get through.
  Logger::setSeverityLevels(LogLevel::all(false));
  Logger::trace("t");
  Logger::report("X", "r");
  Logger::alert("X", "a");
  Logger::debug("X", "d");
  EXPECT_EQ(Logger::formatLogs(nullptr, true, true, false), (Lines{"[alert] X: a", "[debug] X: d"}));
}

TEST_F(LoggerTest, ListenersRunAfterOutputMostRecentFirstOncePerLevel) {
  std::vector<std::string> order;
  Logger::setLogFun([&](const LogEntry&) { order.push_back("out"); });
  auto a = Logger::makeLogListener([&](const LogEntry& e) { order.push_back("a:" + e.message()); });
  auto b = Logger::makeLogListener([&](const LogEntry& e) { order.push_back("b:" + e.message()); });
  Logger::addLogListener(a, LogLevel::INFO);
  Logger::addLogListener(a, LogLevel::INFO, LogLevel::WARN);  // already there for INFO
  Logger::addLogListener(b, LogLevel::INFO);
  Logger::info("X", "i");
  Logger::warn("X", "w");
  Logger::debug("X", "d");
  // For info the output runs first, then b, added last, then a, once despite being added twice.
  // The warning reaches only a, and the debug entry has no listener.
  EXPECT_EQ(order, (Lines{"out", "b:i", "a:i", "out", "a:w", "out"}));
  order.clear();
  // Asking for DEBUG as well, where a was never added, does no harm.
  Logger::removeLogListener(a, LogLevel::INFO, LogLevel::DEBUG);
  Logger::info("X", "i");
  EXPECT_EQ(order, (Lines{"out", "b:i"}));
}

TEST_F(LoggerTest, ListenerMayRemoveItselfWhileCalled) {
  int calls = 0;
  // Declared before the callback is made, so that the callback can capture it by reference and
  // find the finished handle when it runs.
  LogListener self;
  self = Logger::makeLogListener([&](const LogEntry&) {
    ++calls;
    Logger::removeLogListener(self, LogLevel::INFO);
  });
  Logger::addLogListener(self, LogLevel::INFO);
  Logger::info("X", 1);
  Logger::info("X", 2);
  EXPECT_EQ(calls, 1);
  self.reset();
}

TEST_F(LoggerTest, WithoutKeptEntriesTheScratchEntryIsReused) {
  Logger::setEntries(std::nullopt);
  std::vector<const LogEntry*> seen;
  Logger::setLogFun([&](const LogEntry& e) { seen.push_back(&e); });
  Logger::info("X", "one");
  Logger::warn("Y", "two");
  EXPECT_EQ(Logger::entries(), nullptr);
  ASSERT_EQ(seen.size(), 2u);
  // Both calls pass the same object, so an output function that needs an entry later must copy it
  // while no entries are kept.
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0], &Logger::scratchEntry());
  EXPECT_EQ(Logger::scratchEntry().message(), "two");
  EXPECT_EQ(Logger::scratchEntry().reporterClassName(), "Y");
  EXPECT_TRUE(Logger::formatLogs().empty());
}

TEST_F(LoggerTest, FactoryAndOutputsAreReplaceable) {
  struct Tagged : LogEntry {
    using LogEntry::LogEntry;
  };
  int made = 0;
  Logger::setLogEntryFactory([&](int s, const LogReporter& r, const std::string& m, double t) {
    ++made;
    return std::make_shared<Tagged>(s, r, m, t);
  });
  EXPECT_EQ(made, 1);  // the scratch entry is remade
  Logger::setLogFun(Logger::noLogger);
  // noLogger silences the output only: the entry is still made by the factory and kept, which
  // brings the count to 2.
  Logger::info("X", "kept");
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(made, 2);
  EXPECT_NE(dynamic_cast<Tagged*>(Logger::entries()->at(0).get()), nullptr);

  // Without a writer of its own the logger writes through StrUtil::trace.
  Logger::setLogFun(Logger::traceLogger);
  Logger::setTraceFun({});
  Lines traced;
  // This is a global outside the logger, which the fixture does not restore, and its replacement
  // captures a local; it is put back before the lines are compared.
  TraceFunction saved = StrUtil::trace;
  StrUtil::trace = [&](const std::string& line) { traced.push_back(line); };
  Logger::setTraceSeverity(false);
  Logger::setTraceReporter(false);
  Logger::trace("via trace");
  Logger::info("X", "plain");
  StrUtil::trace = saved;
  EXPECT_EQ(traced, (Lines{"0.000: via trace", "0.000: plain"}));
}

TEST_F(LoggerTest, TimeComesFromTheInjectedClock) {
  EXPECT_EQ(Logger::getUnixTime(), 1000);
  now = 1250;
  EXPECT_EQ(Logger::getElapsedTime(), 250);
  // Stamps now hold the clock's own reading, 1250, instead of the 250 elapsed since the start.
  Logger::setTimestampFun(Logger::getUnixTime);
  Logger::trace("t");
  EXPECT_EQ(lines.back(), "1.250: t");
}

TEST_F(LoggerTest, FilterLogsByWindowLevelReporterAndPattern) {
  // Both have the same class name, so only the object's identity can tell their entries apart.
  const Main a, b;
  for (int i = 0; i < 6; ++i) {
    // Entry i is stamped 10 * i after the start, so the window from 10 to 30 takes entries 1 to 3,
    // both ends included.
    now = 1000 + 10 * i;
    if (i % 2 == 0)
      Logger::info(&a, "even", i);
    else
      Logger::warn(&b, "odd", i);
  }
  auto messages = [](const LogEntryList& list) {
    Lines out;
    for (const auto& e : list) out.push_back(e->message());
    return out;
  };
  EXPECT_EQ(messages(Logger::filterLogs()).size(), 6u);
  EXPECT_EQ(messages(Logger::filterLogs(std::nullopt, {}, {}, 10, 30)), (Lines{"odd 1", "even 2", "odd 3"}));
  EXPECT_EQ(messages(Logger::filterLogs(std::vector<int>{LogLevel::WARN})),
            (Lines{"odd 1", "odd 3", "odd 5"}));
  // The pattern may match anywhere in the message, here the tail of "even 4".
  EXPECT_EQ(messages(Logger::filterLogs(std::nullopt, &a, "en 4")), (Lines{"even 4"}));
  EXPECT_EQ(messages(Logger::filterLogs(std::nullopt, &b, "", 25)), (Lines{"odd 3", "odd 5"}));
  EXPECT_EQ(messages(Logger::filterLogs(std::nullopt, "Main")).size(), 6u);  // by class name
  EXPECT_TRUE(Logger::filterLogs(std::nullopt, "Other").empty());
}

}  // namespace
}  // namespace abacor
