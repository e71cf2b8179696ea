/*
 * Keeps the level names in one growing table where a level's number is its index, so numbers stay
 * valid as levels are added. The lists of levels are computed from the current table size at each
 * call.
 */
#include "debug/LogLevel.h"

namespace abacor {

namespace {

std::vector<std::string>& names() {
  static std::vector<std::string> table{"", "alert", "crit", "err", "warn", "notice", "info", "debug"};
  return table;
}

}  // namespace

int LogLevel::registerLevel(const std::string& name) {
  // Growing the table may move its strings, so a reference from getName() must not be held across
  // this call. A repeated name gets a second number.
  names().push_back(name);
  return count() - 1;
}

const std::string& LogLevel::getName(int level) {
  static const std::string unknown;
  if (level < 0 || level >= count()) return unknown;
  return names()[static_cast<std::size_t>(level)];
}

int LogLevel::count() {
  return static_cast<int>(names().size());
}

std::vector<int> LogLevel::all(bool includingNone) {
  std::vector<int> levels;
  for (int level = count() - 1; level >= (includingNone ? 0 : 1); --level) levels.push_back(level);
  return levels;
}

std::vector<int> LogLevel::downTo(int level) {
  std::vector<int> levels;
  for (int l = level; l < count(); ++l) levels.push_back(l);
  return levels;
}

std::vector<int> LogLevel::upTo(int level, bool includingNone) {
  std::vector<int> levels;
  for (int l = level; l >= (includingNone ? 0 : 1); --l) levels.push_back(l);
  return levels;
}

}  // namespace abacor
