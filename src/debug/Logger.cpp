/*
 * Runs each log message through one process-wide state: the level check, the time stamp, a kept or
 * reused entry, the log function and then the listeners of its level. Formatting and filtering
 * read the kept entries later. The setters swap single parts of that state and take effect with
 * the next message. The state is used without a lock, so calls must not overlap between threads.
 */
#include "debug/Logger.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "utils/StrUtil.h"

namespace abacor {

namespace {

double systemClock() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// The defaults of the logger. The initializers run while state() is still building its static
// object, so none of them may call a function that uses state(); storing such a function, as
// logFun and timestampFun do, is fine.
struct LoggerState {
  bool traceSeverity = true;
  bool traceReporter = true;
  bool traceTime = true;
  LogFunction logFun = Logger::traceLogger;
  TimestampFunction timestampFun = Logger::getElapsedTime;
  std::optional<LogEntryList> entries = LogEntryList{};
  // A snapshot of the levels registered when the state is built; a level registered later is
  // enabled only once setSeverityLevels() includes it.
  std::vector<int> severityLevels = LogLevel::all();
  LogEntryFactory logEntryFactory = Logger::createLogEntry;
  LogEntryPtr scratch = Logger::createLogEntry(0, {}, {}, LogEntry::NO_TIME);
  // Indexed by level; each inner list is in the order of adding.
  std::vector<std::vector<LogListener>> listeners;
  std::function<void(const std::string&)> traceFun;
  std::function<double()> clock = systemClock;
  // Read from systemClock directly, since getUnixTime() would enter state() again during its
  // construction.
  double startTime = systemClock();
};

LoggerState& state() {
  static LoggerState s;
  return s;
}

}  // namespace

bool Logger::isEnabled(int severity) {
  const auto& levels = state().severityLevels;
  return std::find(levels.begin(), levels.end(), severity) != levels.end();
}

void Logger::logMessage(int severity, const LogReporter& reporter, std::string message) {
  auto& s = state();
  if (!isEnabled(severity)) return;
  // Without a timestamp function the entry carries NaN, and its text form then shows no time.
  const double timestamp = s.timestampFun ? s.timestampFun() : LogEntry::NO_TIME;
  LogEntryPtr entry;
  if (s.entries) {
    entry = s.logEntryFactory(severity, reporter, message, timestamp);
    // Stored before the log function runs, so that function already finds the entry at the end of
    // entries().
    s.entries->push_back(entry);
  } else {
    // The next message overwrites this same object, so a receiver that needs the data later must
    // copy it rather than hold the reference.
    s.scratch->reset(severity, reporter, std::move(message), timestamp);
    entry = s.scratch;
  }
  if (s.logFun) s.logFun(*entry);
  // The table grows only when listeners are added, so a level beyond its end has none.
  if (severity < 0 || static_cast<std::size_t>(severity) >= s.listeners.size()) return;
  // A copy, so that a listener may add or remove listeners while it runs.
  const auto listeners = s.listeners[static_cast<std::size_t>(severity)];
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (**it)(*entry);
}

// Each call makes a new identity: the same function wrapped twice counts as two listeners. The
// caller needs the returned pointer to remove the listener again.
LogListener Logger::makeLogListener(LogFunction function) {
  return std::make_shared<const LogFunction>(std::move(function));
}

void Logger::addLogListener(const LogListener& listener, const std::vector<int>& levels) {
  auto& table = state().listeners;
  if (table.size() < static_cast<std::size_t>(LogLevel::count()))
    table.resize(static_cast<std::size_t>(LogLevel::count()));
  for (int level : levels) {
    if (level < 0) continue;
    if (static_cast<std::size_t>(level) >= table.size()) table.resize(static_cast<std::size_t>(level) + 1);
    auto& list = table[static_cast<std::size_t>(level)];
    // A listener added again to the same level keeps its first place and is still called once per
    // message.
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
  }
}

void Logger::removeLogListener(const LogListener& listener, const std::vector<int>& levels) {
  auto& table = state().listeners;
  for (int level : levels) {
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) continue;
    auto& list = table[static_cast<std::size_t>(level)];
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
  }
}

void Logger::noLogger(const LogEntry&) {}

void Logger::traceLogger(const LogEntry& entry) {
  const auto& s = state();
  const std::string text = entry.toString(s.traceSeverity, s.traceReporter, s.traceTime);
  if (s.traceFun)
    s.traceFun(text);
  else
    StrUtil::trace(text);
}

double Logger::getUnixTime() {
  return state().clock();
}

// Milliseconds since the start time, which is set when the state is built and again by setClock()
// and reset().
double Logger::getElapsedTime() {
  return getUnixTime() - state().startTime;
}

LogEntryPtr Logger::createLogEntry(int severity, const LogReporter& reporter, const std::string& message,
                                   double timestamp) {
  return std::make_shared<LogEntry>(severity, reporter, message, timestamp);
}

std::vector<std::string> Logger::formatLogs(const LogEntryList* entries, bool wantSeverity, bool wantReporter,
                                            bool wantTimestamp) {
  // The pointer leads into the state's own list, so nothing is copied; it stays null when entries
  // are not kept, and the result is then empty.
  if (entries == nullptr) entries = state().entries ? &*state().entries : nullptr;
  std::vector<std::string> lines;
  if (entries == nullptr) return lines;
  lines.reserve(entries->size());
  for (const auto& entry : *entries)
    lines.push_back(entry->toString(wantSeverity, wantReporter, wantTimestamp));
  return lines;
}

namespace {

// A class name also matches messages logged by objects shown under that name, while an object
// matches by address alone, so two objects of one class stay apart.
bool reporterMatches(const LogReporter& wanted, const LogReporter& actual) {
  if (!wanted.isSet()) return true;
  if (wanted.isClass()) return actual.className() == wanted.className();
  return actual.identity() == wanted.identity();
}

}  // namespace

LogEntryList Logger::filterLogs(const std::optional<std::vector<int>>& levels, const LogReporter& reporter,
                                const std::string& messagePattern, double minTimestamp, double maxTimestamp,
                                const LogEntryList* entries) {
  if (entries == nullptr) entries = state().entries ? &*state().entries : nullptr;
  LogEntryList selected;
  if (entries == nullptr) return selected;
  for (const auto& entry : *entries) {
    const double t = entry->timestamp();
    // Written as a negated comparison so that an entry without a time (NaN) is skipped once a
    // lower bound is given.
    if (!std::isnan(minTimestamp) && !(t >= minTimestamp)) continue;
    // Ending the loop here relies on time order: with times 100, 300, 200 and a maximum of 250 it
    // stops at 300 and never reaches 200. An entry without a time passes this test.
    if (!std::isnan(maxTimestamp) && t > maxTimestamp) break;
    if (levels && std::find(levels->begin(), levels->end(), entry->severity()) == levels->end()) continue;
    if (!reporterMatches(reporter, entry->reporter())) continue;
    if (entry->message().find(messagePattern) == std::string::npos) continue;
    selected.push_back(entry);
  }
  return selected;
}

bool Logger::traceSeverity() {
  return state().traceSeverity;
}
void Logger::setTraceSeverity(bool value) {
  state().traceSeverity = value;
}
bool Logger::traceReporter() {
  return state().traceReporter;
}
void Logger::setTraceReporter(bool value) {
  state().traceReporter = value;
}
bool Logger::traceTime() {
  return state().traceTime;
}
void Logger::setTraceTime(bool value) {
  state().traceTime = value;
}
const LogFunction& Logger::logFun() {
  return state().logFun;
}
// An empty function turns this output off; entries are still kept and listeners still called.
void Logger::setLogFun(LogFunction function) {
  state().logFun = std::move(function);
}
const TimestampFunction& Logger::timestampFun() {
  return state().timestampFun;
}
void Logger::setTimestampFun(TimestampFunction function) {
  state().timestampFun = std::move(function);
}
const LogEntryList* Logger::entries() {
  return state().entries ? &*state().entries : nullptr;
}
// Passing nullopt stops the keeping and drops the stored list; an empty list starts a fresh one.
// Iterators into the former list must not be used afterwards.
void Logger::setEntries(std::optional<LogEntryList> entries) {
  state().entries = std::move(entries);
}
const std::vector<int>& Logger::severityLevels() {
  return state().severityLevels;
}
void Logger::setSeverityLevels(std::vector<int> levels) {
  state().severityLevels = std::move(levels);
}
const LogEntryFactory& Logger::logEntryFactory() {
  return state().logEntryFactory;
}

void Logger::setLogEntryFactory(LogEntryFactory factory) {
  auto& s = state();
  s.logEntryFactory = factory ? std::move(factory) : LogEntryFactory(createLogEntry);
  // The factory is called at once with severity 0, no reporter and an empty message, so it must
  // cope with those and return a non-null entry, which logMessage() and scratchEntry()
  // dereference.
  s.scratch = s.logEntryFactory(0, {}, {}, LogEntry::NO_TIME);
}

const LogEntry& Logger::scratchEntry() {
  return *state().scratch;
}
const std::function<void(const std::string&)>& Logger::traceFun() {
  return state().traceFun;
}
void Logger::setTraceFun(std::function<void(const std::string&)> function) {
  state().traceFun = std::move(function);
}

void Logger::setClock(std::function<double()> clock) {
  auto& s = state();
  s.clock = clock ? std::move(clock) : std::function<double()>(systemClock);
  // Restarts elapsed time: if the new clock reads 5000 here and 6500 later, getElapsedTime() gives
  // 1500. Entries already kept retain their old stamps.
  s.startTime = s.clock();
}

void Logger::reset() {
  // Assigning a whole new state also covers any field added later, provided it has an initializer.
  state() = LoggerState{};
}

}  // namespace abacor
