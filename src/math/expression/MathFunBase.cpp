/*
 * Lists the registry's keys and lets several names point at one shared record.
 */
#include "math/expression/MathFunBase.h"

namespace abacor {

std::vector<std::string> MathFunBase::names() const {
  std::vector<std::string> result;
  result.reserve(funs_.size());
  for (const auto& [name, info] : funs_) result.push_back(name);
  return result;
}

void MathFunBase::addAliases(std::string_view name, std::initializer_list<std::string_view> aliases) {
  const auto it = funs_.find(name);
  if (it == funs_.end()) return;
  // Copied before the inserts, which may invalidate the iterator or replace the entry it names.
  const auto record = it->second;
  for (const auto alias : aliases) funs_.insert_or_assign(std::string(alias), record);
}

}  // namespace abacor
