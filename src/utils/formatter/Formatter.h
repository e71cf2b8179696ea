#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "utils/formatter/FormatSpec.h"
#include "utils/formatter/FormatValue.h"
#include "utils/formatter/FormatterErrors.h"

namespace abacor {

// A text formatter with two syntaxes over one format spec language (see FormatSpec).
//
// Brace fields (`format`): "{" [parameter] ["!" conversion] [":" spec] "}"
//   format("{:#x}", 255)           → "0xff"        format("{:08x}", 255)   → "0x0000ff"
//   format("{:,}", 1234567)        → "1,234,567"   format("{:*^6}", "abc") → "*abc**"
//   format("{0.name}", object)     → a property    format("{0[1]}", list)  → an element
//   format("{0:{1}}", 3.5, ".2f")  → "3.50"        (nested fields in the format spec)
//   format("{!u}", "abc")          → "ABC"         (a registered conversion)
//   "{{" writes "{"; afterwards every "}}" of the whole result becomes "}".
// Either every field names its parameter or none does; mixing them in one call fails.
//
// Percent fields (`sprintf`): "%" [digits... "$"] [conversion "!"] [spec chars] typeLetter
//   sprintf("%5.2f|%x", 3.14159, 255) → " 3.14|0xff"    sprintf("%1$s %0$s", "a", "b") → "b a"
//   "%%" writes "%". No handlers, no self-formatting values, no "}}" rewriting.
//
// A value is written by the first handler that answers, else by its own toFormattedString
// (brace fields only), else by the rules of its type letter; without a letter a whole
// 32-bit number is an integer ("u" or "d"), any other number "n" (17 significant digits,
// general notation), anything else text.
//
// Not reentrant while a field is being formatted: handlers and conversions must not call
// back into a formatter.
class Formatter {
 public:
  // Turns a value into another; returning no value makes the field fail.
  using Conversion = std::function<FormatValue(const FormatValue&)>;
  // Formats values of its own kind: gets the format spec text and the value, answers
  // with the text or with nothing to pass the value on.
  using Handler = std::optional<std::string> (*)(std::string_view spec, const FormatValue& value);

  explicit Formatter(std::int32_t exponentWidth = 0) : exponentWidth_(exponentWidth) {}

  template <class... Args>
  std::string format(std::string_view text, const Args&... args) {
    const std::array<FormatValue, sizeof...(Args)> values{FormatValue(args)...};
    return formatValues(text, values);
  }
  template <class... Args>
  std::string sprintf(std::string_view text, const Args&... args) {
    const std::array<FormatValue, sizeof...(Args)> values{FormatValue(args)...};
    return sprintfValues(text, values);
  }
  std::string formatValues(std::string_view text, std::span<const FormatValue> args);
  std::string sprintfValues(std::string_view text, std::span<const FormatValue> args);

  // Minimum digits of the exponent of "e", "g", "n" and "a" results; ≤ 1 leaves them as
  // produced. With 2: format("{:e}", 1.0) → "1.000000e+00".
  std::int32_t exponentWidth() const { return exponentWidth_; }
  void setExponentWidth(std::int32_t width) { exponentWidth_ = width; }
  // The smallest decimal exponent that "g" and "n" still write in fixed notation.
  std::int32_t fixedMinExponent() const { return fixedMinExponent_; }
  void setFixedMinExponent(std::int32_t exponent) { fixedMinExponent_ = exponent; }

  // An identifier that is registered already keeps its function.
  void addConversion(const std::string& id, Conversion conversion);
  bool hasConversion(std::string_view id) const;
  void removeConversion(std::string_view id);

  // Handlers are asked in the order they were added; each one is in the list at most once.
  void addHandler(Handler handler);
  bool hasHandler(Handler handler) const;
  void removeHandler(Handler handler);

 private:
  struct Field;
  class CallScope;

  bool parseBraceField(std::string_view text, std::size_t start, Field& field) const;
  bool parsePercentField(std::string_view text, std::size_t start, Field& field) const;
  void writeField(std::string& out, std::string_view text, const Field& field,
                  std::span<const FormatValue> args, bool braces);
  std::string substituteNested(std::string_view spec, std::span<const FormatValue> args) const;
  void recordMode(bool explicitParameter);
  std::optional<FormatValue> resolveParameter(std::string_view parameter,
                                              std::span<const FormatValue> args) const;
  FormatValue convert(std::string_view id, const FormatValue& value) const;

  // The value rules.
  void appendValue(std::string& out, std::string_view spec, const FormatValue& value, bool braces);
  void appendUnsigned(std::string& out, const FormatSpec& spec, double value) const;
  void appendSigned(std::string& out, const FormatSpec& spec, double value) const;
  void appendFloat(std::string& out, const FormatSpec& spec, double value) const;
  std::string floatDigits(const FormatSpec& spec, double magnitude) const;
  static std::string groupDigits(std::string_view digits, std::size_t width, char separator);
  static void checkValueClass(const FormatSpec& spec, const FormatValue& value);
  static void appendNumber(std::string& out, const FormatSpec& spec, std::string_view prefix,
                           std::string_view digits, std::string_view suffix, std::size_t groupWidth,
                           char defaultAlign);
  static void appendText(std::string& out, const FormatSpec& spec, std::string_view text, char align);
  static void appendSignAware(std::string& out, const FormatSpec& spec, std::string_view prefix,
                              std::string_view digits, std::string_view suffix, std::size_t groupWidth);

  std::int32_t exponentWidth_;
  std::int32_t fixedMinExponent_ = -4;
  std::map<std::string, Conversion, std::less<>> conversions_;
  std::vector<Handler> handlers_;
  bool explicitSeen_ = false;
  bool automaticSeen_ = false;
  std::size_t autoIndex_ = 0;
};

}  // namespace abacor
