#pragma once

#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "utils/formatter/IFormattable.h"

namespace abacor {

// One argument of the formatter: no value (null), a truth value, a number, a text, a list,
// an object with named properties in their own order, a date, or a value that formats
// itself.
// Small and cheap to copy (lists, objects and self-formatting values are shared, never
// changed), and built implicitly from the usual C++ values so that call sites stay plain:
//
//   format("{} {} {}", 42, "text", true)
//   format("{0.name} has {0.items[1]}",
//          FormatValue::object({{"name", "box"}, {"items", FormatValue::list({1, 2})}}))
//
// Every number is a double, as in the calculator; integer types convert to it. A date is a
// whole number of milliseconds since 1970-01-01 00:00:00 UTC, as DateUtil takes it, made by
// FormatValue::date(ms) or from a system-clock time point. A JSON value (nlohmann::json or
// ordered_json) converts to the matching kinds.
class FormatValue {
 public:
  using List = std::vector<FormatValue>;
  using Object = std::vector<std::pair<std::string, FormatValue>>;
  enum class Kind { NONE, BOOLEAN, NUMBER, TEXT, LIST, OBJECT, DATE, FORMATTABLE };
  struct Date {
    std::int64_t time;  // milliseconds since the Unix epoch
  };

  FormatValue() noexcept = default;
  FormatValue(std::nullptr_t) noexcept {}  // NOLINT: implicit on purpose (all of these)
  FormatValue(bool value) noexcept : data_(value) {}
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
      FormatValue(T value)
  noexcept : data_(static_cast<double>(value)) {}
  FormatValue(char value) : data_(std::string(1, value)) {}
  FormatValue(const char* text);  // nullptr gives no value
  template <class T>
  FormatValue(const T*) = delete;  // other pointers would turn into truth values
  FormatValue(std::string text) : data_(std::move(text)) {}
  FormatValue(std::string_view text) : data_(std::string(text)) {}
  FormatValue(List items) : data_(std::make_shared<const List>(std::move(items))) {}
  FormatValue(Object properties) : data_(std::make_shared<const Object>(std::move(properties))) {}
  FormatValue(Date value) noexcept : data_(value) {}
  FormatValue(std::chrono::system_clock::time_point time) noexcept
      : data_(Date{std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count()}) {}
  FormatValue(std::shared_ptr<const IFormattable> value);
  template <class T>
  requires(std::derived_from<T, IFormattable>) FormatValue(std::shared_ptr<T> value)
      : FormatValue(std::shared_ptr<const IFormattable>(std::move(value))) {}
  FormatValue(const nlohmann::json& value);
  FormatValue(const nlohmann::ordered_json& value);

  static FormatValue date(std::int64_t time) { return FormatValue(Date{time}); }
  static FormatValue list(std::initializer_list<FormatValue> items) { return FormatValue(List(items)); }
  static FormatValue object(std::initializer_list<std::pair<std::string, FormatValue>> properties) {
    return FormatValue(Object(properties));
  }

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isNull() const { return kind() == Kind::NONE; }
  bool isBoolean() const { return kind() == Kind::BOOLEAN; }
  bool isNumber() const { return kind() == Kind::NUMBER; }
  bool isText() const { return kind() == Kind::TEXT; }
  bool isList() const { return kind() == Kind::LIST; }
  bool isObject() const { return kind() == Kind::OBJECT; }
  bool isDate() const { return kind() == Kind::DATE; }
  bool isFormattable() const { return kind() == Kind::FORMATTABLE; }
  // A whole number in 0 … 4294967295 (−0 included) / in −2147483648 … 2147483647.
  bool isUInt32() const;
  bool isInt32() const;

  // The stored value; calling the wrong one is a programming fault (std::bad_variant_access).
  bool boolean() const { return std::get<bool>(data_); }
  double number() const { return std::get<double>(data_); }
  const std::string& text() const { return std::get<std::string>(data_); }
  const List& items() const { return *std::get<ListPtr>(data_); }
  const Object& properties() const { return *std::get<ObjectPtr>(data_); }
  std::int64_t time() const { return std::get<Date>(data_).time; }
  const IFormattable& formattable() const { return *std::get<FormattablePtr>(data_); }

  // Accessor steps; no value when there is nothing there.
  //   property: an object's property by name, "length" of a list or text, a
  //             self-formatting value's own property;
  //   element:  a list's item by index, an object's property named by the index's digits.
  FormatValue property(std::string_view name) const;
  FormatValue element(std::size_t index) const;

  // The value's own text: "null", "true", numbers by numberToString, text as it is, a list
  // as its items' texts joined by "," (no value as ""), an object as "[object Object]", a
  // date in local time as "Sun Jan 07 2018 09:05:00 UTC+0100", a self-formatting value by
  // its toString.
  std::string toString() const;
  void appendTo(std::string& out) const;

 private:
  using ListPtr = std::shared_ptr<const List>;
  using ObjectPtr = std::shared_ptr<const Object>;
  using FormattablePtr = std::shared_ptr<const IFormattable>;
  // The order of the alternatives is the order of Kind.
  std::variant<std::monostate, bool, double, std::string, ListPtr, ObjectPtr, Date, FormattablePtr> data_;
};

}  // namespace abacor
