#pragma once

#include <any>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "utils/enum/EnumBase.h"
#include "utils/objectParser/IObjectParserTarget.h"
#include "utils/objectParser/ObjectParserError.h"

namespace abacor {

// Turns the JSON value of a key into the value assigned to a property of a declared type.
using ObjectParserConversion = std::function<std::any(const nlohmann::json&)>;
// Applied to every key and value after reading, innermost first, as JSON revivers are;
// the value it returns replaces the old one, a discarded value removes the key.
using JSONReviver = std::function<nlohmann::json(const std::string& key, nlohmann::json value)>;

// Copies a parsed JSON object onto a typed target, key by key through the target's
// property table:
//   - a custom target first sees the whole object (and may end the parse);
//   - a property holding a parser target is a section, filled in place from an object
//     value (any other value leaves the section as it is);
//   - other properties that are not read-only are assigned, through the conversion
//     registered for their declared type when there is one;
//   - keys that cannot be applied are problems: "Property {} doesn't exist.",
//     "Property {} is read-only.", "Failed to parse property {}: " + the error's message.
// Lenient (the default), a problem is logged as a warning with "{}" replaced by the
// quoted class and key ("Property \"MathSettings.foo\" doesn't exist.") and the next key
// is processed; strict, the first problem raises an ObjectParserError without " {}"
// ("Property doesn't exist."), carrying the target and the key.
class ObjectParser {
 public:
  explicit ObjectParser(bool strict = false) : strict_(strict) {}

  bool strict() const { return strict_; }
  void setStrict(bool strict) { strict_ = strict; }

  void parseObjectTo(nlohmann::json object, ITypedObject& target) const;
  // Parses standard JSON text (a syntax error raises nlohmann's parse_error, text nesting
  // deeper than BoundedJson::MAX_DEPTH an Error, and nothing is copied), applies the reviver when there is
  // one, and copies the value onto the target.
  void parseJSONTo(std::string_view text, ITypedObject& target, const JSONReviver& reviver = nullptr) const;

  // Registers the conversion for properties of the declared type, unless one is there
  // already (the first one stays).
  void addConversion(const std::string& typeName, ObjectParserConversion conversion);
  void addConversion(const EnumType& type, ObjectParserConversion conversion) {
    addConversion(type.name, std::move(conversion));
  }
  bool hasConversion(const std::string& typeName) const { return conversions_.count(typeName) != 0; }
  bool hasConversion(const EnumType& type) const { return hasConversion(type.name); }
  void removeConversion(const std::string& typeName) { conversions_.erase(typeName); }
  void removeConversion(const EnumType& type) { removeConversion(type.name); }

  static nlohmann::json revive(nlohmann::json value, const JSONReviver& reviver, const std::string& key = "");

 private:
  bool strict_;
  std::map<std::string, ObjectParserConversion> conversions_;

  std::string applyKey(const std::string& key, nlohmann::json& value, ITypedObject& target) const;
  void problem(const std::string& pattern, const ITypedObject& target, const std::string& key) const;
};

}  // namespace abacor
