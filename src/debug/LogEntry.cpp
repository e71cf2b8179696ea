/*
 * Holds one log record and renders it as a line of text. toString() puts the wanted and present
 * parts before the message and looks the severity name up at each call. reset() replaces the
 * fields in place, so whoever shares the entry sees the new values.
 */
#include "debug/LogEntry.h"

#include <charconv>
#include <cmath>

#include "debug/LogLevel.h"
#include "utils/CharConv.h"
#include "utils/NumText.h"

namespace abacor {

LogEntry::LogEntry(int severity, LogReporter reporter, std::string message, double timestamp)
    : severity_(severity),
      reporter_(std::move(reporter)),
      message_(std::move(message)),
      timestamp_(timestamp) {}

void LogEntry::reset(int severity, LogReporter reporter, std::string message, double timestamp) {
  severity_ = severity;
  reporter_ = std::move(reporter);
  message_ = std::move(message);
  timestamp_ = timestamp;
}

const std::string& LogEntry::severityName() const {
  return LogLevel::getName(severity_);
}

std::string LogEntry::timestampString() const {
  const double seconds = timestamp_ / 1000;
  if (!std::isfinite(seconds)) return numberToString(seconds);
  // The longest finite double has 309 digits before the point; with sign, point and three decimals
  // that makes 314 characters, which fit.
  char buffer[400];
  auto result = doubleToChars(buffer, buffer + sizeof buffer, seconds, 3);
  return std::string(buffer, result.ptr);
}

std::string LogEntry::toString(bool wantSeverity, bool wantReporter, bool wantTimestamp) const {
  const bool severityPart = wantSeverity && severity_ != 0;
  const bool reporterPart = wantReporter && reporter_.isSet();
  std::string out;
  // NaN fails this comparison, so an unset time is left out just like a negative one.
  if (wantTimestamp && timestamp_ >= 0) {
    out += timestampString();
    out += severityPart || reporterPart ? " " : ": ";
  }
  if (severityPart) {
    out += '[';
    out += severityName();
    out += "] ";
  }
  if (reporterPart) {
    out += reporter_.className();
    out += ": ";
  }
  out += message_;
  return out;
}

}  // namespace abacor
