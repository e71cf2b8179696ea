#pragma once

#include <limits>
#include <string>

#include "debug/LogReporter.h"

namespace abacor {

// One log record: severity, reporter, the joined message and the time stamp in milliseconds
// (not a number when unset).
//
// Its one-line text form, each part only when wanted and present:
//   time (seconds, three decimals)  "[" severity name "] "  reporter class ": "  message
//   LogEntry(INFO, "Main", "ready", 1500).toString()     → "1.500 [info] Main: ready"
//   LogEntry(UNSET, none, "x", 2000).toString()          → "2.000: x"
//   LogEntry(WARN, none, "low", NaN).toString()          → "[warn] low"
class LogEntry {
 public:
  static constexpr double NO_TIME = std::numeric_limits<double>::quiet_NaN();

  explicit LogEntry(int severity = 0, LogReporter reporter = {}, std::string message = {},
                    double timestamp = NO_TIME);
  virtual ~LogEntry() = default;

  int severity() const { return severity_; }
  const std::string& severityName() const;
  const LogReporter& reporter() const { return reporter_; }
  const std::string& reporterClassName() const { return reporter_.className(); }
  const std::string& message() const { return message_; }
  double timestamp() const { return timestamp_; }
  // The time stamp in seconds with exactly three decimals: 1500 → "1.500", 12 → "0.012";
  // NaN → "NaN".
  std::string timestampString() const;

  std::string toString(bool wantSeverity = true, bool wantReporter = true, bool wantTimestamp = true) const;

  // Overwrites every field; the logger reuses one entry this way while it keeps none.
  void reset(int severity = 0, LogReporter reporter = {}, std::string message = {},
             double timestamp = NO_TIME);

 private:
  int severity_;
  LogReporter reporter_;
  std::string message_;
  double timestamp_;
};

}  // namespace abacor
