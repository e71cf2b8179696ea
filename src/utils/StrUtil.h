#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "utils/Errors.h"
#include "utils/ValueText.h"
#include "utils/formatter/Formatter.h"

namespace abacor {

// The function that writes debug text. It takes any number of values, joins their default
// texts by single blanks (joinValueTexts) and hands the line to its sink. An empty sink
// writes nothing.
//   StrUtil::trace("x =", 1.5);          // writes "x = 1.5"
//   StrUtil::trace = StrUtil::noTrace;   // silences it
class TraceFunction {
 public:
  using Sink = std::function<void(const std::string&)>;

  TraceFunction() = default;
  // From any function of one text, so that a lambda can be assigned directly. The copy test
  // comes first: it stops the check before asking whether a TraceFunction makes a Sink,
  // which would need this very constructor (clang 14 rejects that loop).
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, TraceFunction> && std::is_constructible_v<Sink, F>)
      TraceFunction(F&& sink)
      : sink_(std::forward<F>(sink)) {}  // NOLINT: implicit on purpose

  template <class... Args>
  void operator()(const Args&... values) const {
    if (sink_) sink_(joinValueTexts(values...));
  }
  const Sink& sink() const { return sink_; }
  bool isSilent() const { return !sink_; }

 private:
  Sink sink_;
};

// Ordering of property names for objectToString: true when a goes before b.
using NameOrder = std::function<bool(const std::string& a, const std::string& b)>;

// Text helpers: filling, trimming, splitting and repetition by exact rules that the number
// printing and digit grouping rely on, readable text of any value, raw bit and hex digits.
//
//   lpad("7", "ab", 4) → "ab7"     only whole copies of the pad are added
//   splitw("1234567", 3) → 123 456 7       splitw("1234567", 3, true) → 1 234 567
//   rtrim0_dp(".500") → ".5"       rtrim0_dp(".000") → ""
//   valueToString(json::array({"a", 1})) → ["a", 1]
//   valueToHexString(1.5) → "3ff8000000000000"   valueToHexString(1) → "00000001"
//
// "Any value" is a JSON value (null, Boolean, number, text, list, object); a typed vector
// is a std::vector of numbers, truth values or texts. Numbers in JSON that are stored as
// integers print in decimal, reals through numberToString.
class StrUtil {
 public:
  static constexpr int TO_STRING_MAX_DEPTH = 2;

  // The text repeated count times, built by doubling; "" when count ≤ 0.
  // Fails with RangeError "Expected a non-empty string." for an empty text.
  static std::string repeat(std::string_view text, int count);
  // Whole copies of pad, floor((length − text length) ÷ pad length) of them, before or after
  // the text. Fails with RangeError "Expected a non-empty pad." for an empty pad.
  static std::string lpad(std::string_view text, std::string_view pad, int length);
  static std::string rpad(std::string_view text, std::string_view pad, int length);

  // Without the leading / trailing / both runs of ch; a ch of more than one character (or
  // none) matches nothing.
  static std::string ltrim(std::string_view text, std::string_view ch = " ");
  static std::string rtrim(std::string_view text, std::string_view ch = " ");
  static std::string trim(std::string_view text, std::string_view ch = " ");
  // Trailing "0" characters removed, then one trailing ".".
  static std::string rtrim0_dp(std::string_view fraction);

  // Pieces of at most width characters; with shortFirst the odd piece comes first.
  // Fails with RangeError "Expected a positive width." when width ≤ 0.
  static std::vector<std::string> splitw(std::string_view text, int width, bool shortFirst = false);

  // "[" items "]" ("[...]" when maxDepth < 0), each item through valueToString(maxDepth − 1).
  static std::string arrayToString(const nlohmann::json& list, int maxDepth = TO_STRING_MAX_DEPTH,
                                   bool sortNames = true, const NameOrder& sortOptions = {});
  static std::string arrayToString(const nlohmann::ordered_json& list, int maxDepth = TO_STRING_MAX_DEPTH,
                                   bool sortNames = true, const NameOrder& sortOptions = {});
  // "{" name ": " value, … "}" ("{...}" when maxDepth < 0); names sorted as text when
  // sortNames is set (by sortOptions when given), else in the object's own order.
  static std::string objectToString(const nlohmann::json& object, int maxDepth = TO_STRING_MAX_DEPTH,
                                    bool sortNames = true, const NameOrder& sortOptions = {});
  static std::string objectToString(const nlohmann::ordered_json& object, int maxDepth = TO_STRING_MAX_DEPTH,
                                    bool sortNames = true, const NameOrder& sortOptions = {});
  // "null", "true"/"false", the number's text, text in double quotes (not escaped), a list
  // bracketed, an object braced.
  static std::string valueToString(const nlohmann::json& value, int maxDepth = TO_STRING_MAX_DEPTH,
                                   bool sortNames = true, const NameOrder& sortOptions = {});
  static std::string valueToString(const nlohmann::ordered_json& value, int maxDepth = TO_STRING_MAX_DEPTH,
                                   bool sortNames = true, const NameOrder& sortOptions = {});
  template <class T>
  static std::string valueToString(const std::vector<T>& vector, int maxDepth = TO_STRING_MAX_DEPTH,
                                   bool sortNames = true, const NameOrder& sortOptions = {}) {
    return vectorToString(vector, maxDepth, sortNames, sortOptions);
  }

  // The bracketed form of a typed vector.
  template <class T>
  static std::string vectorToString(const std::vector<T>& vector, int maxDepth = TO_STRING_MAX_DEPTH,
                                    bool /*sortNames*/ = true, const NameOrder& /*sortOptions*/ = {}) {
    if (maxDepth < 0) return "[...]";
    std::string out = "[";
    bool first = true;
    for (const auto& item : vector) {
      if (!first) out += ", ";
      first = false;
      appendVectorItem(out, static_cast<const T&>(item));
    }
    out += ']';
    return out;
  }
  // A JSON value is never a typed vector: fails with ArgumentError
  // "The value argument (" value ") is not a Vector.".
  static std::string vectorToString(const nlohmann::json& value, int maxDepth = TO_STRING_MAX_DEPTH,
                                    bool sortNames = true, const NameOrder& sortOptions = {});

  // Exactly 32 binary / 8 lower-case hexadecimal digits.
  static std::string intToBinaryString(std::uint32_t value);
  static std::string intToHexString(std::uint32_t value);

  // Digits of the value's raw bytes. Integers in the signed or unsigned 32-bit range go to
  // intToBinaryString / intToHexString (negative ones as their two's complement); any other
  // value is written big-endian — a number (also an integer beyond 32 bits) as its 8 bytes
  // of IEEE-754 double, text as its UTF-8 bytes, a Boolean as one byte, a list, object or
  // null as its CBOR encoding — and read as 32-bit words, then one 16-bit group, then one
  // byte, each group filled with "0" to its full width.
  static std::string valueToBinaryString(const nlohmann::json& value);
  static std::string valueToHexString(const nlohmann::json& value);

  // The replaceable debug text writer; by default it writes each line to standard error.
  static TraceFunction trace;
  // Writes nothing; assign it to trace to silence output.
  static const TraceFunction noTrace;
  // The default writer, for restoring trace.
  static const TraceFunction defaultTrace;

  // The shared text formatter, created on first use with exponent width 0, every standard
  // conversion and the date handler; setFormatter replaces it (nullptr: a fresh one next).
  //   StrUtil::format("{:,}", 1234567) → "1,234,567"    StrUtil::sprintf("%05.1f", 2.25) → "002.3"
  // tformat and printf write the result through trace instead of returning it.
  static Formatter& formatter();
  static void setFormatter(std::unique_ptr<Formatter> formatter);
  template <class... Args>
  static std::string format(std::string_view text, const Args&... args) {
    return formatter().format(text, args...);
  }
  template <class... Args>
  static std::string sprintf(std::string_view text, const Args&... args) {
    return formatter().sprintf(text, args...);
  }
  template <class... Args>
  static void tformat(std::string_view text, const Args&... args) {
    trace(format(text, args...));
  }
  template <class... Args>
  static void printf(std::string_view text, const Args&... args) {
    trace(sprintf(text, args...));
  }

 private:
  static std::string fill(std::string_view text, std::string_view pad, int length, bool before);
  template <class T>
  static void appendVectorItem(std::string& out, const T& item) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      out += '"';
      out += std::string_view(item);
      out += '"';
    } else {
      appendValueText(out, item);
    }
  }
};

}  // namespace abacor
