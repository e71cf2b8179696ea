#pragma once

#include <string>
#include <vector>

namespace abacor {

// Severity levels of log messages: consecutive integers, a lower number more severe, 0 no
// severity. The eight standard levels are registered when the class is first used; further
// levels may be registered after them and take the next numbers.
//   all() → [7, 6, 5, 4, 3, 2, 1, 0]   downTo(WARN) → [4, 5, 6, 7]   upTo(WARN) → [4, 3, 2, 1]
class LogLevel {
 public:
  static constexpr int UNSET = 0;
  static constexpr int ALERT = 1;
  static constexpr int CRIT = 2;
  static constexpr int ERR = 3;
  static constexpr int WARN = 4;
  static constexpr int NOTICE = 5;
  static constexpr int INFO = 6;
  static constexpr int DEBUG = 7;

  // Stores the name and gives it the next level number.
  static int registerLevel(const std::string& name);
  // The level's name; "" for 0 and for a level that was never registered.
  static const std::string& getName(int level);
  // The number of registered levels, 0 included (8 for the standard set).
  static int count();

  static std::vector<int> none() { return {}; }
  // Every level from the least severe down to 1, then 0 when includingNone.
  static std::vector<int> all(bool includingNone = true);
  // The level and every less severe one, ascending.
  static std::vector<int> downTo(int level);
  // The level and every more severe one, descending to 1 (to 0 when includingNone).
  static std::vector<int> upTo(int level, bool includingNone = false);
};

}  // namespace abacor
