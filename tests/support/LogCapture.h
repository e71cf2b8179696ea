#pragma once

#include <string>
#include <vector>

#include "debug/Logger.h"

namespace abacor {

// Collects the messages logged at the given levels while it lives ("[warn] message" form
// without reporter or time); nothing is written to the debug output meanwhile.
class LogCapture {
 public:
  explicit LogCapture(std::vector<int> levels = {LogLevel::WARN}) : levels_(std::move(levels)) {
    Logger::reset();
    Logger::setLogFun(&Logger::noLogger);
    Logger::setEntries(std::nullopt);
    listener_ = Logger::makeLogListener(
        [this](const LogEntry& e) { lines.push_back(e.reporterClassName() + ": " + e.message()); });
    Logger::addLogListener(listener_, levels_);
  }
  ~LogCapture() { Logger::reset(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> take() {
    auto out = std::move(lines);
    lines.clear();
    return out;
  }

  std::vector<std::string> lines;

 private:
  std::vector<int> levels_;
  LogListener listener_;
};

}  // namespace abacor
