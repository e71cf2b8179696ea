/*
 * Keeps a property table in its given order and indexes it by name, so find needs no scan.
 */
#include "utils/objectParser/ClassInfo.h"

namespace abacor {

ClassInfo::ClassInfo(std::string name, std::string fullName, std::vector<PropertyAccessor> properties,
                     Factory factory)
    : name_(std::move(name)),
      fullName_(std::move(fullName)),
      properties_(std::move(properties)),
      factory_(std::move(factory)) {
  // With a repeated name the later entry wins in both maps, though properties() still lists both.
  for (std::size_t i = 0; i < properties_.size(); ++i) {
    infoByName_[properties_[i].name] = properties_[i].info;
    indexByName_[properties_[i].name] = i;
  }
}

const PropertyAccessor* ClassInfo::find(const std::string& property) const {
  auto it = indexByName_.find(property);
  return it == indexByName_.end() ? nullptr : &properties_[it->second];
}

}  // namespace abacor
