#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "utils/objectParser/ObjectParser.h"

namespace abacor {

// Copies of plain JSON objects, the shared object parser, and the JSON form of a typed
// object.
//   deepCopy({"a": {"b": 1}}, {"a": {"c": 2}}) → {"a": {"b": 1, "c": 2}}
//   copy({"a": {"b": 1}}, {"a": {"c": 2}})     → {"a": {"b": 1}}
class ObjUtil {
 public:
  // True for objects, lists, byte arrays and null; false for texts, numbers and booleans.
  static bool isObject(const nlohmann::json& value) {
    return value.is_null() || value.is_object() || value.is_array() || value.is_binary();
  }

  // Assigns every key of source to destination (shallow); returns destination.
  static nlohmann::json& copy(const nlohmann::json& source, nlohmann::json& destination);
  static nlohmann::json clone(const nlohmann::json& object);
  static nlohmann::json& clear(nlohmann::json& object);
  // Merges source into destination: where both hold an object at a key, the source object
  // is merged into the destination's; otherwise the source value replaces the destination's.
  // JSON values are always copied whole, so useDeepClone changes nothing here; it is kept so
  // that callers read as the style merge is described.
  static nlohmann::json& deepCopy(const nlohmann::json& source, nlohmann::json& destination,
                                  bool useDeepClone = true);
  static nlohmann::json deepClone(const nlohmann::json& object);

  // The shared parser, made on first use as a lenient parser without conversions.
  static ObjectParser& objectParser();
  static void setObjectParser(std::shared_ptr<ObjectParser> parser);
  static void parseObjectTo(const nlohmann::json& object, ITypedObject& target) {
    objectParser().parseObjectTo(object, target);
  }
  static void parseJSONTo(std::string_view text, ITypedObject& target, const JSONReviver& reviver = nullptr) {
    objectParser().parseJSONTo(text, target, reviver);
  }

  // Every readable property of the object in the order of its table, sections as nested
  // objects and enumeration values as their names.
  static nlohmann::ordered_json toJSON(const ITypedObject& object);
};

}  // namespace abacor
