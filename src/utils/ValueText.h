#pragma once

#include <concepts>
#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "utils/NumText.h"

namespace abacor {

// The default text form of a value wherever values of any kind are written into a message
// (log lines, trace output): text as it is, reals through numberToString, integers in
// decimal, truth values "true"/"false", no value "null", errors their message, anything
// with a toString() (records, enumeration values) its own text, a JSON value as
// StrUtil::valueToString writes it (a JSON text without quotes), lists bracketed.
//
//   joinValueTexts("Result:", 0.1 + 0.2, 3, true) → "Result: 0.30000000000000004 3 true"

// Writes a JSON value; defined with StrUtil.
void appendJsonText(std::string& out, const nlohmann::json& value);
void appendJsonText(std::string& out, const nlohmann::ordered_json& value);

template <class T>
concept HasToStringMember = requires(const T& v) {
  { v.toString() } -> std::convertible_to<std::string>;
};

template <class T>
void appendValueText(std::string& out, const T& value);

namespace valuetext_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace valuetext_detail

template <class T>
void appendValueText(std::string& out, const T& value) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<V, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_same_v<V, char>) {
    out += value;
  } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
    out += "null";
  } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
    out += value == nullptr ? "null" : value;
  } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    out += std::string_view(value);
  } else if constexpr (std::is_integral_v<V>) {
    out += std::to_string(value);
  } else if constexpr (std::is_floating_point_v<V>) {
    appendNumber(out, static_cast<double>(value));
  } else if constexpr (std::is_enum_v<V>) {
    out += std::to_string(static_cast<std::underlying_type_t<V>>(value));
  } else if constexpr (std::is_same_v<V, nlohmann::json> || std::is_same_v<V, nlohmann::ordered_json>) {
    appendJsonText(out, value);
  } else if constexpr (HasToStringMember<V>) {
    out += value.toString();
  } else if constexpr (std::is_base_of_v<std::exception, V>) {
    out += value.what();
  } else if constexpr (std::is_pointer_v<V>) {
    if (value == nullptr)
      out += "null";
    else
      appendValueText(out, *value);
  } else if constexpr (valuetext_detail::IsOptional<V>::value) {
    if (value)
      appendValueText(out, *value);
    else
      out += "null";
  } else if constexpr (valuetext_detail::IsVector<V>::value) {
    out += '[';
    bool first = true;
    for (const auto& item : value) {
      if (!first) out += ", ";
      first = false;
      appendValueText(out, static_cast<const typename V::value_type&>(item));
    }
    out += ']';
  } else {
    static_assert(sizeof(V) == 0, "no text form for this type: give it a toString() const");
  }
}

template <class T>
std::string valueText(const T& value) {
  std::string out;
  appendValueText(out, value);
  return out;
}

// The values' texts joined by single blanks; no values give "".
template <class... Args>
std::string joinValueTexts(const Args&... values) {
  std::string out;
  bool first = true;
  ((first ? void(first = false) : void(out += ' '), appendValueText(out, values)), ...);
  return out;
}

}  // namespace abacor
