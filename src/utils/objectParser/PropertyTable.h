#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "utils/Errors.h"
#include "utils/NumText.h"
#include "utils/enum/EnumBase.h"
#include "utils/objectParser/ClassInfo.h"

namespace abacor {

// Builds the property table of a class T from its getters and setters:
//
//   static const ClassInfo INFO("MathSettings", "abacor::MathSettings",
//       PropertyTable<MathSettings>()
//           .boolean("lenientBracketChecking", &MathSettings::lenientBracketChecking,
//                    &MathSettings::setLenientBracketChecking)
//           .enumeration<AngleUnit>("defaultAngleUnit", &MathSettings::defaultAngleUnit,
//                                   &MathSettings::setDefaultAngleUnit)
//           .build());
//
// A getter with nullptr as setter gives a READ_ONLY property; a section takes the accessor
// of the nested object. Getters and setters are member pointers or callables on T.
//
// Parsed values are assigned only when their JSON type fits the declared type (a number to
// an integer property, cut toward zero and wrapped like every 32-bit integer); anything
// else raises an ArgumentError "Expected a value of type Boolean, got string.", which the object parser
// reports as a failed property.
template <class T>
class PropertyTable {
 public:
  template <class Get, class Set>
  PropertyTable& boolean(std::string name, Get get, Set set) {
    return value<bool>(std::move(name), "Boolean", get, set);
  }
  template <class Get, class Set>
  PropertyTable& int32(std::string name, Get get, Set set) {
    return value<std::int32_t>(std::move(name), "int", get, set);
  }
  template <class Get, class Set>
  PropertyTable& number(std::string name, Get get, Set set) {
    return value<double>(std::move(name), "Number", get, set);
  }
  template <class Get, class Set>
  PropertyTable& text(std::string name, Get get, Set set) {
    return value<std::string>(std::move(name), "String", get, set);
  }

  // A text that may be none (JSON null).
  template <class Get, class Set>
  PropertyTable& optionalText(std::string name, Get get, Set set) {
    PropertyAccessor p{name, {"String", nullptr, accessOf<Set>()}, nullptr, nullptr, nullptr};
    p.read = [get](const ITypedObject& o) {
      const std::optional<std::string>& v = std::invoke(get, self(o));
      return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json();
    };
    if constexpr (!std::is_null_pointer_v<Set>)
      p.write = [set](ITypedObject& o, const std::any& v) {
        const auto* j = std::any_cast<nlohmann::json>(&v);
        if (j != nullptr && j->is_null())
          std::invoke(set, self(o), std::optional<std::string>());
        else
          std::invoke(set, self(o), std::optional<std::string>(toValue<std::string>(v, "String")));
      };
    properties_.push_back(std::move(p));
    return *this;
  }

  // A property holding a value of the enumeration E (const E*, nullptr for none).
  template <class E, class Get, class Set>
  PropertyTable& enumeration(std::string name, Get get, Set set) {
    PropertyAccessor p{name, {E::TYPE.name, &E::TYPE, accessOf<Set>()}, nullptr, nullptr, nullptr};
    p.read = [get](const ITypedObject& o) -> nlohmann::ordered_json {
      const E* v = std::invoke(get, self(o));
      return v ? nlohmann::ordered_json(v->toJSON()) : nlohmann::ordered_json();
    };
    if constexpr (!std::is_null_pointer_v<Set>)
      p.write = [set](ITypedObject& o, const std::any& v) { std::invoke(set, self(o), toEnum<E>(v)); };
    properties_.push_back(std::move(p));
    return *this;
  }

  // A nested section, reached through its accessor (S& or S*); READ_ONLY.
  template <class Get>
  PropertyTable& section(std::string name, const std::string& typeName, Get get) {
    PropertyAccessor p{name, {typeName, nullptr, PropertyInfo::READ_ONLY}, nullptr, nullptr, nullptr};
    p.section = [get](ITypedObject& o) -> ITypedObject* {
      decltype(auto) s = std::invoke(get, self(o));
      if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(s)>>)
        return s;
      else
        return &s;
    };
    properties_.push_back(std::move(p));
    return *this;
  }

  // The properties of a base class, ahead of T's own.
  PropertyTable& inherit(const ClassInfo& base) {
    properties_.insert(properties_.end(), base.properties().begin(), base.properties().end());
    return *this;
  }

  std::vector<PropertyAccessor> build() { return std::move(properties_); }

 private:
  std::vector<PropertyAccessor> properties_;

  static T& self(ITypedObject& o) { return dynamic_cast<T&>(o); }
  static const T& self(const ITypedObject& o) { return dynamic_cast<const T&>(o); }

  template <class Set>
  static constexpr std::int32_t accessOf() {
    return std::is_null_pointer_v<Set> ? PropertyInfo::READ_ONLY : PropertyInfo::READ_WRITE;
  }

  template <class V, class Get, class Set>
  PropertyTable& value(std::string name, const char* typeName, Get get, Set set) {
    PropertyAccessor p{name, {typeName, nullptr, accessOf<Set>()}, nullptr, nullptr, nullptr};
    p.read = [get](const ITypedObject& o) { return nlohmann::ordered_json(V(std::invoke(get, self(o)))); };
    if constexpr (!std::is_null_pointer_v<Set>)
      p.write = [set, typeName](ITypedObject& o, const std::any& v) {
        std::invoke(set, self(o), toValue<V>(v, typeName));
      };
    properties_.push_back(std::move(p));
    return *this;
  }

  [[noreturn]] static void mismatch(const char* typeName, const std::any& v) {
    const auto* j = std::any_cast<nlohmann::json>(&v);
    throw ArgumentError(std::string("Expected a value of type ") + typeName + ", got " +
                        (j ? j->type_name() : "another type") + ".");
  }

  template <class V>
  static V toValue(const std::any& v, const char* typeName) {
    if (const V* direct = std::any_cast<V>(&v)) return *direct;
    const auto* j = std::any_cast<nlohmann::json>(&v);
    if (j != nullptr) {
      if constexpr (std::is_same_v<V, bool>) {
        if (j->is_boolean()) return j->get<bool>();
      } else if constexpr (std::is_same_v<V, std::int32_t>) {
        if (j->is_number()) return toInt32(j->get<double>());
      } else if constexpr (std::is_same_v<V, double>) {
        if (j->is_number()) return j->get<double>();
      } else if constexpr (std::is_same_v<V, std::string>) {
        if (j->is_string()) return j->get<std::string>();
      }
    }
    mismatch(typeName, v);
  }

  template <class E>
  static const E* toEnum(const std::any& v) {
    if (const auto* e = std::any_cast<const EnumBase*>(&v)) {
      if (*e == nullptr) return nullptr;
      if (&(*e)->enumType() == &E::TYPE) return static_cast<const E*>(*e);
      throw ArgumentError("Expected a value of type " + std::string(E::TYPE.name) + ", got " +
                          (*e)->enumType().name + ".");
    }
    if (const auto* e = std::any_cast<const E*>(&v)) return *e;
    mismatch(E::TYPE.name, v);
  }
};

}  // namespace abacor
