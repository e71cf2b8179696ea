/*
 * JSON text passes through parseJSONTo and an optional revive pass into parseObjectTo, which hands
 * each key to applyKey and recurses into sections. A failed key travels back as a text pattern, so
 * that problem alone chooses between a warning and a throw. Keys are written one by one without
 * rollback: when a strict parse throws, the keys before the bad one stay assigned.
 */
#include "utils/objectParser/ObjectParser.h"

#include "debug/Logger.h"
#include "utils/BoundedJson.h"

namespace abacor {

namespace {

void replaceFirst(std::string& text, std::string_view what, const std::string& with) {
  auto at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), with);
}

}  // namespace

// Takes its own copy because section values are moved out of it. The custom hook runs before the
// object check, so it also sees arrays, texts and null, and what it changes in the object is what
// gets copied.
void ObjectParser::parseObjectTo(nlohmann::json object, ITypedObject& target) const {
  if (auto* custom = dynamic_cast<IObjectParserCustomTarget*>(&target))
    if (custom->parseObject(object)) return;
  if (!object.is_object()) return;
  for (auto& [key, value] : object.items()) {
    std::string pattern = applyKey(key, value, target);
    if (!pattern.empty()) problem(pattern, target, key);
  }
}

// Applies one key; gives the problem's pattern, or an empty text when the key was applied.
std::string ObjectParser::applyKey(const std::string& key, nlohmann::json& value,
                                   ITypedObject& target) const {
  const PropertyAccessor* property = target.classInfo().find(key);
  if (property == nullptr) return "Property {} doesn't exist.";
  try {
    // Sections come before the access check because PropertyTable declares them READ_ONLY; in the
    // other order a nested object would be reported as read-only instead of being filled.
    ITypedObject* section = property->section ? property->section(target) : nullptr;
    if (section != nullptr && dynamic_cast<IObjectParserTarget*>(section) != nullptr) {
      if (value.is_object()) parseObjectTo(std::move(value), *section);
      return "";
    }
    if (property->info.access == PropertyInfo::READ_ONLY || !property->write)
      return "Property {} is read-only.";
    // Without a conversion the raw JSON goes into the std::any, and the property's own write
    // function checks its type and throws on a mismatch.
    auto conversion = conversions_.find(property->info.typeName);
    if (conversion != conversions_.end())
      property->write(target, conversion->second(value));
    else
      property->write(target, std::any(value));
    return "";
  } catch (const ObjectParserError&) {
    // Comes from a strict parse of a nested section. Passed on untouched, it keeps the inner
    // target and key instead of being reported against the section.
    throw;
  } catch (const std::exception& e) {
    return std::string("Failed to parse property {}: ") + e.what();
  }
}

void ObjectParser::problem(const std::string& pattern, const ITypedObject& target,
                           const std::string& key) const {
  std::string message = pattern;
  if (strict_) {
    replaceFirst(message, " {}", "");
    throw ObjectParserError(message, &target, key);
  }
  // Only the first "{}" is filled in, so braces inside an appended error message stay as they are.
  replaceFirst(message, "{}", "\"" + target.classInfo().name() + "." + key + "\"");
  Logger::warn(this, message);
}

void ObjectParser::parseJSONTo(std::string_view text, ITypedObject& target,
                               const JSONReviver& reviver) const {
  nlohmann::json value = BoundedJson::parse(text);
  if (reviver) value = revive(std::move(value), reviver);
  parseObjectTo(std::move(value), target);
}

// Works depth first: children are revived before the reviver sees their container, and the
// outermost value has the key "" by default. Array elements get their index as key, "0", "1" and
// so on.
nlohmann::json ObjectParser::revive(nlohmann::json value, const JSONReviver& reviver,
                                    const std::string& key) {
  if (value.is_object()) {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [k, v] : value.items()) {
      nlohmann::json revived = revive(std::move(v), reviver, k);
      if (!revived.is_discarded()) out[k] = std::move(revived);
    }
    value = std::move(out);
  } else if (value.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < value.size(); ++i) {
      nlohmann::json revived = revive(std::move(value[i]), reviver, std::to_string(i));
      // A discarded element becomes null rather than vanishing, so later elements keep their
      // index: [1,2,3] with 2 discarded gives [1,null,3].
      out.push_back(revived.is_discarded() ? nlohmann::json() : std::move(revived));
    }
    value = std::move(out);
  }
  return reviver(key, std::move(value));
}

void ObjectParser::addConversion(const std::string& typeName, ObjectParserConversion conversion) {
  conversions_.emplace(typeName, std::move(conversion));
}

}  // namespace abacor
