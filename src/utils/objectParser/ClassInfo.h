#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "utils/objectParser/PropertyInfo.h"

namespace abacor {

class ITypedObject;

// One entry of a class's property table: its description and how to reach it.
//   read:    the current value as JSON (empty for write-only properties);
//   write:   assigns a parsed value, either the JSON value itself or the result of the
//            conversion registered for the declared type (empty for read-only properties);
//   section: the nested object the property holds, for section properties (empty otherwise).
struct PropertyAccessor {
  std::string name;
  PropertyInfo info;
  std::function<nlohmann::ordered_json(const ITypedObject&)> read;
  std::function<void(ITypedObject&, const std::any&)> write;
  std::function<ITypedObject*(ITypedObject&)> section;
};

// What the system knows of one class: its name without and with namespace, its property
// table in declaration order and, for classes made from configuration records, a factory.
// Each class keeps one ClassInfo for the run (a function-local static).
class ClassInfo {
 public:
  using Factory = std::function<std::unique_ptr<ITypedObject>()>;

  ClassInfo(std::string name, std::string fullName, std::vector<PropertyAccessor> properties,
            Factory factory = nullptr);
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  const std::string& name() const { return name_; }
  const std::string& fullName() const { return fullName_; }
  const std::vector<PropertyAccessor>& properties() const { return properties_; }
  const std::map<std::string, PropertyInfo>& propertyInfo() const { return infoByName_; }
  const PropertyAccessor* find(const std::string& property) const;
  // A new instance, or nullptr for classes without a factory.
  std::unique_ptr<ITypedObject> create() const { return factory_ ? factory_() : nullptr; }

  // The class's text form, as messages print it: "[class SettingsModel]".
  std::string toString() const { return "[class " + name_ + "]"; }

 private:
  std::string name_;
  std::string fullName_;
  std::vector<PropertyAccessor> properties_;
  std::map<std::string, PropertyInfo> infoByName_;
  std::map<std::string, std::size_t> indexByName_;
  Factory factory_;
};

// An object that can name its class and so its property table.
class ITypedObject {
 public:
  virtual ~ITypedObject() = default;
  virtual const ClassInfo& classInfo() const = 0;
};

}  // namespace abacor
