/*
 * Copies and merges JSON objects, holds the shared parser, and writes typed objects as JSON by
 * walking their property tables. The cloning functions are the copying ones applied to a fresh
 * empty object, so a value that is not an object clones to {}.
 */
#include "utils/objectParser/ObjUtil.h"

namespace abacor {

namespace {

std::shared_ptr<ObjectParser>& sharedParser() {
  static std::shared_ptr<ObjectParser> parser;
  return parser;
}

}  // namespace

nlohmann::json& ObjUtil::copy(const nlohmann::json& source, nlohmann::json& destination) {
  if (!source.is_object()) return destination;
  // A destination of another kind, null included, is discarded and starts as an empty object.
  if (!destination.is_object()) destination = nlohmann::json::object();
  for (const auto& [key, value] : source.items()) destination[key] = value;
  return destination;
}

nlohmann::json ObjUtil::clone(const nlohmann::json& object) {
  nlohmann::json out = nlohmann::json::object();
  return copy(object, out);
}

nlohmann::json& ObjUtil::clear(nlohmann::json& object) {
  if (object.is_object()) object.clear();
  return object;
}

nlohmann::json& ObjUtil::deepCopy(const nlohmann::json& source, nlohmann::json& destination,
                                  bool useDeepClone) {
  if (!source.is_object()) return destination;
  if (!destination.is_object()) destination = nlohmann::json::object();
  for (const auto& [key, s] : source.items()) {
    auto d = destination.find(key);
    // Only two objects merge, in place, which keeps destination keys the source lacks; arrays are
    // replaced whole, and a null in the source overwrites.
    if (d != destination.end() && d->is_object() && s.is_object())
      deepCopy(s, *d, useDeepClone);
    else
      destination[key] = s;
  }
  return destination;
}

nlohmann::json ObjUtil::deepClone(const nlohmann::json& object) {
  nlohmann::json out = nlohmann::json::object();
  return deepCopy(object, out);
}

ObjectParser& ObjUtil::objectParser() {
  auto& parser = sharedParser();
  // Setting a null parser therefore brings back a default one on the next call.
  if (!parser) parser = std::make_shared<ObjectParser>(false);
  return *parser;
}

void ObjUtil::setObjectParser(std::shared_ptr<ObjectParser> parser) {
  sharedParser() = std::move(parser);
}

nlohmann::ordered_json ObjUtil::toJSON(const ITypedObject& object) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const PropertyAccessor& property : object.classInfo().properties()) {
    // The section test comes first, so a property with both accessors is written as a nested
    // object; one with neither is left out.
    if (property.section) {
      // Reading a section does not change it; the accessor is shared with the parser.
      ITypedObject* section = property.section(const_cast<ITypedObject&>(object));
      out[property.name] = section ? toJSON(*section) : nlohmann::ordered_json();
    } else if (property.read) {
      out[property.name] = property.read(object);
    }
  }
  return out;
}

}  // namespace abacor
