/*
 * Keeps one process-wide table of enumeration values and their ordinals, keyed by address.
 * Registration numbers and sorts a class's values once, and lookups then scan that sorted list.
 * Asking for an ordinal registers the class by itself, whereas a lookup by name or by ordinal
 * raises EnumError until the class is registered.
 */
#include "utils/enum/EnumUtil.h"

#include <algorithm>
#include <map>
#include <string>

namespace abacor {

namespace {

struct Registry {
  std::map<const EnumType*, std::vector<const EnumBase*>> values;
  std::map<const EnumBase*, int> ordinals;
};

// The local static is built on the first call, so static initialisers elsewhere can already use
// the registry.
Registry& registry() {
  static Registry instance;
  return instance;
}

// The returned reference stays valid while further classes register, since std::map does not move
// its entries.
const std::vector<const EnumBase*>& registeredValues(const EnumType& type) {
  auto& reg = registry();
  auto it = reg.values.find(&type);
  if (it == reg.values.end())
    throw EnumError("The class (" + type.toString() + ") is not a registered enum class.");
  return it->second;
}

}  // namespace

void EnumUtil::registerClass(const EnumType& type) {
  auto& reg = registry();
  if (reg.values.count(&type)) return;
  auto tagged = type.tagged();
  if (tagged.empty())
    throw EnumError("The class (" + type.toString() + ") doesn't contain tagged enum values.");

  int largestDeclared = -1;
  std::vector<const EnumBase*> undeclared;
  std::vector<std::pair<int, const EnumBase*>> ordered;
  for (const EnumBase* value : tagged) {
    if (value->declaredOrdinal() >= 0) {
      largestDeclared = std::max(largestDeclared, value->declaredOrdinal());
      ordered.emplace_back(value->declaredOrdinal(), value);
    } else {
      undeclared.push_back(value);
    }
  }
  std::sort(undeclared.begin(), undeclared.end(),
            [](const EnumBase* a, const EnumBase* b) { return a->name() < b->name(); });
  // With 2 and 5 declared, the undeclared values get 6, 7 and so on; with none declared, −1 + 1
  // starts them at 0.
  int next = largestDeclared + 1;
  for (const EnumBase* value : undeclared) ordered.emplace_back(next++, value);
  // Values declaring the same ordinal keep their declaration order, and getValueByOrdinal returns
  // the first of them.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<const EnumBase*> list;
  for (const auto& [ordinal, value] : ordered) {
    list.push_back(value);
    reg.ordinals[value] = ordinal;
  }
  // This entry marks the class as registered, so it goes in after the ordinals are filled.
  reg.values.emplace(&type, std::move(list));
}

bool EnumUtil::isRegistered(const EnumType& type) { return registry().values.count(&type) != 0; }

const EnumBase* EnumUtil::getValueByName(const EnumType& type, std::string_view name) {
  for (const EnumBase* value : registeredValues(type))
    if (value->name() == name) return value;
  return nullptr;
}

const EnumBase* EnumUtil::getValueByOrdinal(const EnumType& type, int ordinal) {
  for (const EnumBase* value : registeredValues(type))
    if (getOrdinal(*value) == ordinal) return value;
  return nullptr;
}

const std::vector<const EnumBase*>& EnumUtil::getValues(const EnumType& type) {
  return registeredValues(type);
}

std::vector<const EnumBase*> EnumUtil::getValues(const std::vector<const EnumType*>& types) {
  std::vector<const EnumBase*> all;
  for (const EnumType* type : types) {
    if (type == nullptr) throw ArgumentError("The argument (null) is not a Class.");
    const auto& values = registeredValues(*type);
    all.insert(all.end(), values.begin(), values.end());
  }
  // A single class's list is already in order. Across classes equal ordinals are normal, and they
  // stay in the order of `types`.
  if (types.size() > 1)
    std::stable_sort(all.begin(), all.end(),
                     [](const EnumBase* a, const EnumBase* b) { return getOrdinal(*a) < getOrdinal(*b); });
  return all;
}

int EnumUtil::getOrdinal(const EnumBase& value) {
  auto& reg = registry();
  auto it = reg.ordinals.find(&value);
  if (it != reg.ordinals.end()) return it->second;
  registerClass(value.enumType());
  // Raises std::out_of_range for a value that its enumeration's tagged() list does not contain.
  return reg.ordinals.at(&value);
}

}  // namespace abacor
