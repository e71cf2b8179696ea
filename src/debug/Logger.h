#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "debug/LogEntry.h"
#include "debug/LogLevel.h"
#include "debug/LogReporter.h"
#include "utils/ValueText.h"

namespace abacor {

using LogEntryPtr = std::shared_ptr<LogEntry>;
using LogEntryList = std::vector<LogEntryPtr>;
using LogFunction = std::function<void(const LogEntry&)>;
// Listeners are compared by identity, so a listener is a shared function object:
//   auto listener = Logger::makeLogListener([](const LogEntry& e) { … });
using LogListener = std::shared_ptr<const LogFunction>;
using LogEntryFactory = std::function<LogEntryPtr(int severity, const LogReporter& reporter,
                                                  const std::string& message, double timestamp)>;
using TimestampFunction = std::function<double()>;

// The logging facade shared by the whole app. A message has a severity, an optional reporter
// (an object or class, shown by its class name) and values of any kind, written in their
// default texts (joinValueTexts: reals through numberToString) and joined by blanks:
//
//   Logger::info(this, "Loaded", count, "items in", 0.25, "s");   // "… [info] Main: Loaded 3 items in 0.25
//   s" Logger::trace("x");                                            // "0.120: x"
//
// A disabled severity costs one lookup: nothing is built, kept, written or passed on. An
// accepted message becomes an entry, kept in `entries` (or, when entries are not kept,
// written into one reused scratch entry), passed to `logFun` and then to the listeners of
// its level, the most recently added first.
//
// All state is process-wide and lives for the run; reset() restores every default (tests
// call it around each case). The clock is injectable through setClock.
class Logger {
 public:
  template <class... Values>
  static void trace(const Values&... values) {
    log(LogLevel::UNSET, nullptr, values...);
  }
  template <class Reporter, class... Values>
  static void report(const Reporter& reporter, const Values&... values) {
    log(LogLevel::UNSET, reporter, values...);
  }
  template <class Reporter, class... Values>
  static void debug(const Reporter& reporter, const Values&... values) {
    log(LogLevel::DEBUG, reporter, values...);
  }
  template <class Reporter, class... Values>
  static void info(const Reporter& reporter, const Values&... values) {
    log(LogLevel::INFO, reporter, values...);
  }
  template <class Reporter, class... Values>
  static void notice(const Reporter& reporter, const Values&... values) {
    log(LogLevel::NOTICE, reporter, values...);
  }
  template <class Reporter, class... Values>
  static void warn(const Reporter& reporter, const Values&... values) {
    log(LogLevel::WARN, reporter, values...);
  }
  template <class Reporter, class... Values>
  static void error(const Reporter& reporter, const Values&... values) {
    log(LogLevel::ERR, reporter, values...);
  }
  template <class Reporter, class... Values>
  static void critical(const Reporter& reporter, const Values&... values) {
    log(LogLevel::CRIT, reporter, values...);
  }
  template <class Reporter, class... Values>
  static void alert(const Reporter& reporter, const Values&... values) {
    log(LogLevel::ALERT, reporter, values...);
  }
  template <class Reporter, class... Values>
  static void log(int severity, const Reporter& reporter, const Values&... values) {
    if (!isEnabled(severity)) return;
    logMessage(severity, LogReporter(reporter), joinValueTexts(values...));
  }

  static bool isEnabled(int severity);
  // Logs an already joined message; the level check is repeated.
  static void logMessage(int severity, const LogReporter& reporter, std::string message);

  static LogListener makeLogListener(LogFunction function);
  static void addLogListener(const LogListener& listener, const std::vector<int>& levels);
  static void removeLogListener(const LogListener& listener, const std::vector<int>& levels);
  template <class... Levels>
  requires(std::is_integral_v<Levels>&&...) static void addLogListener(const LogListener& listener,
                                                                       Levels... levels) {
    addLogListener(listener, std::vector<int>{static_cast<int>(levels)...});
  }
  template <class... Levels>
  requires(std::is_integral_v<Levels>&&...) static void removeLogListener(const LogListener& listener,
                                                                          Levels... levels) {
    removeLogListener(listener, std::vector<int>{static_cast<int>(levels)...});
  }

  static void noLogger(const LogEntry& entry);
  // Writes the entry's text form, with the three trace switches, through traceFun.
  static void traceLogger(const LogEntry& entry);
  static double getUnixTime();
  static double getElapsedTime();
  static LogEntryPtr createLogEntry(int severity, const LogReporter& reporter, const std::string& message,
                                    double timestamp);

  // The text form of each entry (of the kept ones when entries is null), in order.
  static std::vector<std::string> formatLogs(const LogEntryList* entries = nullptr, bool wantSeverity = true,
                                             bool wantReporter = true, bool wantTimestamp = true);
  // The entries (the kept ones when entries is null; they are in time order) from the first
  // at or after minTimestamp up to the last at or before maxTimestamp (NaN: no bound), that
  // pass every given test: a severity among levels (no levels: any), the same reporter object
  // or, for a reporter given as a class name, the same class name (no reporter: any), and
  // a message that contains the pattern text (empty: any). Entries that fail a test are
  // skipped.
  static LogEntryList filterLogs(const std::optional<std::vector<int>>& levels = std::nullopt,
                                 const LogReporter& reporter = {}, const std::string& messagePattern = {},
                                 double minTimestamp = LogEntry::NO_TIME,
                                 double maxTimestamp = LogEntry::NO_TIME,
                                 const LogEntryList* entries = nullptr);

  static bool traceSeverity();
  static void setTraceSeverity(bool value);
  static bool traceReporter();
  static void setTraceReporter(bool value);
  static bool traceTime();
  static void setTraceTime(bool value);
  static const LogFunction& logFun();
  static void setLogFun(LogFunction function);
  static const TimestampFunction& timestampFun();
  static void setTimestampFun(TimestampFunction function);
  // The kept entries; null when entries are not kept.
  static const LogEntryList* entries();
  static void setEntries(std::optional<LogEntryList> entries);
  static const std::vector<int>& severityLevels();
  static void setSeverityLevels(std::vector<int> levels);
  static const LogEntryFactory& logEntryFactory();
  // Stores the factory and remakes the scratch entry with it.
  static void setLogEntryFactory(LogEntryFactory factory);
  // The entry reused for every message while entries are not kept.
  static const LogEntry& scratchEntry();
  // The logger's own text writer; when empty, StrUtil::trace writes.
  static const std::function<void(const std::string&)>& traceFun();
  static void setTraceFun(std::function<void(const std::string&)> function);

  // Replaces the clock (milliseconds since the Unix epoch) and takes a new start time from it.
  static void setClock(std::function<double()> clock);
  // Every field, the listeners, the clock and the start time back to their defaults.
  static void reset();
};

}  // namespace abacor
