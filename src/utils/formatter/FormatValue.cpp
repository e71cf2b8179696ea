/*
 * Turns C++ and JSON values into formatter arguments, steps into them by name or index, and writes
 * their plain text. JSON is converted as a whole when the value is built, so later steps work on
 * FormatValue data alone. A step that finds nothing gives no value instead of an error, which lets
 * steps be chained.
 */
#include "utils/formatter/FormatValue.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "utils/DateUtil.h"
#include "utils/NumText.h"
#include "utils/formatter/Utf8.h"

namespace abacor {

FormatValue IFormattable::property(std::string_view) const {
  return {};
}

namespace {

// Recurses through arrays and objects. Numbers become doubles, so whole numbers beyond 2^53 may be
// rounded. Properties keep the JSON type's own order: sorted by key for json, as inserted for
// ordered_json. Null, and binary data too, end up as no value.
template <class Json>
FormatValue fromJson(const Json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::boolean:
      return FormatValue(value.template get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return FormatValue(value.template get<double>());
    case nlohmann::json::value_t::string:
      return FormatValue(value.template get_ref<const std::string&>());
    case nlohmann::json::value_t::array: {
      FormatValue::List items;
      items.reserve(value.size());
      for (const auto& item : value) items.push_back(fromJson(item));
      return FormatValue(std::move(items));
    }
    case nlohmann::json::value_t::object: {
      FormatValue::Object properties;
      properties.reserve(value.size());
      for (auto it = value.begin(); it != value.end(); ++it) properties.emplace_back(it.key(), fromJson(*it));
      return FormatValue(std::move(properties));
    }
    default:
      return {};
  }
}

}  // namespace

// A null pointer leaves data_ at its first alternative; std::string must not be built from one.
FormatValue::FormatValue(const char* text) {
  if (text != nullptr) data_ = std::string(text);
}

// A null pointer becomes no value, so that kind() does not report FORMATTABLE with nothing for
// formattable() to refer to.
FormatValue::FormatValue(std::shared_ptr<const IFormattable> value) {
  if (value) data_ = std::move(value);
}

FormatValue::FormatValue(const nlohmann::json& value) : FormatValue(fromJson(value)) {}
FormatValue::FormatValue(const nlohmann::ordered_json& value) : FormatValue(fromJson(value)) {}

// NaN fails the comparisons and infinity the range, so both give false, as does 2.5 through trunc.
bool FormatValue::isUInt32() const {
  if (!isNumber()) return false;
  const double v = number();
  return v >= 0 && v <= 4294967295.0 && std::trunc(v) == v;
}

bool FormatValue::isInt32() const {
  if (!isNumber()) return false;
  const double v = number();
  return v >= -2147483648.0 && v <= 2147483647.0 && std::trunc(v) == v;
}

// Objects are searched in order and the first match wins if a name occurs twice.
FormatValue FormatValue::property(std::string_view name) const {
  switch (kind()) {
    case Kind::OBJECT:
      for (const auto& [key, value] : properties())
        if (key == name) return value;
      return {};
    case Kind::LIST:
      return name == "length" ? FormatValue(items().size()) : FormatValue();
    case Kind::TEXT:
      // The length comes from utf8Length, not from the byte count of the string.
      return name == "length" ? FormatValue(utf8Length(text())) : FormatValue();
    case Kind::FORMATTABLE:
      return formattable().property(name);
    default:
      return {};
  }
}

FormatValue FormatValue::element(std::size_t index) const {
  if (isList()) return index < items().size() ? items()[index] : FormatValue();
  // element(2) on an object looks up the property "2".
  if (isObject()) return property(std::to_string(index));
  return {};
}

void FormatValue::appendTo(std::string& out) const {
  switch (kind()) {
    case Kind::NONE:
      out += "null";
      break;
    case Kind::BOOLEAN:
      out += boolean() ? "true" : "false";
      break;
    case Kind::NUMBER:
      appendNumber(out, number());
      break;
    case Kind::TEXT:
      out += text();
      break;
    case Kind::LIST: {
      bool first = true;
      for (const auto& item : items()) {
        if (!first) out += ',';
        first = false;
        // Only items inside a list drop the "null" text. Nested lists get no brackets, so 1, null,
        // (2, 3) is written "1,,2,3".
        if (!item.isNull()) item.appendTo(out);
      }
      break;
    }
    case Kind::OBJECT:
      out += "[object Object]";
      break;
    case Kind::DATE:
      out += DateUtil::format("%a %b %d %Y %T UTC%z", time());
      break;
    case Kind::FORMATTABLE:
      out += formattable().toString();
      break;
  }
}

std::string FormatValue::toString() const {
  std::string out;
  appendTo(out);
  return out;
}

}  // namespace abacor
