/*
 * Builds padded, trimmed and split text, readable text of JSON values, and binary or hexadecimal
 * digits. The two JSON types share one set of templates: the public overloads pass a value to
 * anyText, which hands lists and objects to their own writers, and these call valueToString again
 * for each member with one level of depth less. Digit output first tries to see the value as a
 * 32-bit word and otherwise turns it into big-endian bytes that are written group by group. Debug
 * lines go to standard error through a replaceable function object.
 */
#include "utils/StrUtil.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "utils/CharConv.h"

namespace abacor {

namespace {

// Through C's stderr, not std::cerr: the C++ streams brought their start-up (eight streams and
// their locales, made before main) and 100 KB of code into the WebAssembly core.
void writeLine(const std::string& line) {
  // Written by length, so a zero byte inside the line does not end it early.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

// Appends `count` copies of `piece` by doubling: the piece is appended when the current bit
// of the count is set, then doubled, so n copies cost about log2(n) concatenations.
void appendCopies(std::string& out, std::string_view piece, int count) {
  // The count must not be negative, since it is converted to unsigned; both callers pass positive
  // counts. For 5 (binary 101) the single piece is appended, the run doubles to 2 and then 4
  // copies, and those 4 are appended.
  std::string run(piece);
  out.reserve(out.size() + piece.size() * static_cast<std::size_t>(count));
  for (unsigned n = static_cast<unsigned>(count); n != 0; n >>= 1) {
    if (n & 1u) out += run;
    // The last round skips the doubling, because that larger run would never be used.
    if (n > 1) run += run;
  }
}

bool matchesChar(std::string_view ch, char c) {
  return ch.size() == 1 && ch[0] == c;
}

// Collects the names before ordering them, so the object itself is not touched. A caller's order
// may rank different names as equal; the stable sort then keeps them in the object's own order.
template <class Json>
std::vector<std::string> propertyNames(const Json& object, bool sortNames, const NameOrder& order) {
  std::vector<std::string> names;
  names.reserve(object.size());
  for (auto it = object.begin(); it != object.end(); ++it) names.push_back(it.key());
  if (sortNames) {
    if (order)
      std::stable_sort(names.begin(), names.end(), order);
    else
      std::sort(names.begin(), names.end());
  }
  return names;
}

// The depth counts nested containers, and the check comes before any item is read. With maxDepth
// 2, four nested lists around 1 print as "[[[[...]]]]": the levels run 2, 1, 0, and the innermost
// list arrives with -1. Plain values have no such check, so they still print at depth -1.
template <class Json>
std::string listText(const Json& list, int maxDepth, bool sortNames, const NameOrder& order) {
  if (maxDepth < 0) return "[...]";
  std::string out = "[";
  bool first = true;
  for (const auto& item : list) {
    if (!first) out += ", ";
    first = false;
    out += StrUtil::valueToString(item, maxDepth - 1, sortNames, order);
  }
  out += ']';
  return out;
}

template <class Json>
std::string objectText(const Json& object, int maxDepth, bool sortNames, const NameOrder& order) {
  if (maxDepth < 0) return "{...}";
  std::string out = "{";
  bool first = true;
  for (const auto& name : propertyNames(object, sortNames, order)) {
    if (!first) out += ", ";
    first = false;
    out += name;
    out += ": ";
    // Looked up by name because the sorted names no longer follow the object's iteration order.
    out += StrUtil::valueToString(object.at(name), maxDepth - 1, sortNames, order);
  }
  out += '}';
  return out;
}

// Signed and unsigned integers are read through their own 64-bit types, so values above the signed
// maximum keep their digits. Binary values leave the switch and use the library's own dump.
template <class Json>
std::string anyText(const Json& value, int maxDepth, bool sortNames, const NameOrder& order) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      return "null";
    case nlohmann::json::value_t::boolean:
      return value.template get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_integer:
      return std::to_string(value.template get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return std::to_string(value.template get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
      return numberToString(value.template get<double>());
    case nlohmann::json::value_t::string:
      return "\"" + value.template get_ref<const std::string&>() + "\"";
    case nlohmann::json::value_t::array:
      return listText(value, maxDepth, sortNames, order);
    case nlohmann::json::value_t::object:
      return objectText(value, maxDepth, sortNames, order);
    case nlohmann::json::value_t::binary:
      break;
  }
  return value.dump();
}

// A JSON integer that fits the signed or unsigned 32-bit range, as its 32-bit pattern.
template <class Json>
bool asWord(const Json& value, std::uint32_t& word) {
  // The unsigned test must come first, because is_number_integer is also true for unsigned values.
  // Read as signed, 2^64 - 1 would become -1 and pass the range check below as a word.
  if (value.is_number_unsigned()) {
    auto u = value.template get<std::uint64_t>();
    if (u > 0xFFFFFFFFull) return false;
    word = static_cast<std::uint32_t>(u);
    return true;
  }
  if (value.is_number_integer()) {
    auto i = value.template get<std::int64_t>();
    if (i < INT32_MIN || i > static_cast<std::int64_t>(UINT32_MAX)) return false;
    // The conversion wraps modulo 2^32, so -1 and 4294967295 give the same pattern, ffffffff.
    word = static_cast<std::uint32_t>(i);
    return true;
  }
  return false;
}

// Numbers arrive here when asWord has refused them: reals, and integers outside the 32-bit ranges.
// Such integers are converted to double first, so beyond 2^53 their low digits may be rounded.
std::vector<std::uint8_t> rawBytes(const nlohmann::json& value) {
  std::vector<std::uint8_t> bytes;
  if (value.is_number()) {
    auto bits = bitCast<std::uint64_t>(value.get<double>());
    // Shifting from the top byte down gives big-endian order whatever the byte order of the
    // machine.
    for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    bytes.assign(text.begin(), text.end());
  } else if (value.is_boolean()) {
    bytes.push_back(value.get<bool>() ? 1 : 0);
  } else {
    bytes = nlohmann::json::to_cbor(value);
  }
  return bytes;
}

// Reads the bytes as 32-bit words while four remain, then one 16-bit group, then one byte;
// each group is written with `digitsPerByte` digits per byte of `base` (2 or 16).
std::string groupDigits(const std::vector<std::uint8_t>& bytes, bool hex) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  const unsigned bitsPerDigit = hex ? 4 : 1;
  std::string out;
  std::size_t i = 0;
  // Writes the highest digit first: a 32-bit group in hex starts at shift 28 and steps down by 4
  // to 0, giving 8 digits with leading zeros kept.
  auto emit = [&](std::uint32_t group, unsigned bits) {
    for (int shift = static_cast<int>(bits - bitsPerDigit); shift >= 0;
         shift -= static_cast<int>(bitsPerDigit))
      out += DIGITS[(group >> shift) & (hex ? 0xFu : 1u)];
  };
  // i never passes the size, so the unsigned subtraction cannot wrap. Seven bytes split into
  // groups of 4, 2 and 1, which makes 8 + 4 + 2 = 14 hex digits.
  for (; bytes.size() - i >= 4; i += 4)
    emit(std::uint32_t{bytes[i]} << 24 | std::uint32_t{bytes[i + 1]} << 16 |
             std::uint32_t{bytes[i + 2]} << 8 | bytes[i + 3],
         32);
  if (bytes.size() - i >= 2) {
    emit(std::uint32_t{bytes[i]} << 8 | bytes[i + 1], 16);
    i += 2;
  }
  if (i < bytes.size()) emit(bytes[i], 8);
  return out;
}

}  // namespace

// A string at the top level is added without quotes, unlike in valueToString; strings inside a
// list or object are still quoted.
void appendJsonText(std::string& out, const nlohmann::json& value) {
  if (value.is_string())
    out += value.get_ref<const std::string&>();
  else
    out += StrUtil::valueToString(value);
}

void appendJsonText(std::string& out, const nlohmann::ordered_json& value) {
  if (value.is_string())
    out += value.get_ref<const std::string&>();
  else
    out += StrUtil::valueToString(value);
}

TraceFunction StrUtil::trace{writeLine};
const TraceFunction StrUtil::noTrace{};
// Holds its own copy of the sink, so assigning to trace does not change it.
const TraceFunction StrUtil::defaultTrace{writeLine};

std::string StrUtil::repeat(std::string_view text, int count) {
  // Checked before the count, so an empty text fails even when count is 0.
  if (text.empty()) throw RangeError("Expected a non-empty string.");
  std::string out;
  if (count > 0) appendCopies(out, text, count);
  return out;
}

std::string StrUtil::fill(std::string_view text, std::string_view pad, int length, bool before) {
  if (pad.empty()) throw RangeError("Expected a non-empty pad.");
  // Both lengths are made signed first: a text longer than length then gives a negative number
  // instead of a huge unsigned one. For a 3-character text, a 2-character pad and length 10, 7 are
  // missing, so 3 copies fit and the result has 9 characters.
  const auto missing = static_cast<long long>(length) - static_cast<long long>(text.size());
  const long long n = missing <= 0 ? 0 : missing / static_cast<long long>(pad.size());
  if (n <= 0) return std::string(text);
  std::string out;
  if (!before) out += text;
  appendCopies(out, pad, static_cast<int>(n));
  if (before) out += text;
  return out;
}

std::string StrUtil::lpad(std::string_view text, std::string_view pad, int length) {
  return fill(text, pad, length, true);
}

std::string StrUtil::rpad(std::string_view text, std::string_view pad, int length) {
  return fill(text, pad, length, false);
}

std::string StrUtil::ltrim(std::string_view text, std::string_view ch) {
  std::size_t start = 0;
  while (start < text.size() && matchesChar(ch, text[start])) ++start;
  return std::string(text.substr(start));
}

std::string StrUtil::rtrim(std::string_view text, std::string_view ch) {
  std::size_t end = text.size();
  while (end > 0 && matchesChar(ch, text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string StrUtil::trim(std::string_view text, std::string_view ch) {
  // The temporary string from rtrim lives until the whole expression ends, so the view that ltrim
  // reads stays valid.
  return ltrim(rtrim(text, ch), ch);
}

// Zeros are removed whether or not there is a point: "2.0" gives "2", but "100" gives "1". Callers
// should therefore pass text whose trailing zeros carry no value.
std::string StrUtil::rtrim0_dp(std::string_view fraction) {
  std::size_t end = fraction.size();
  while (end > 0 && fraction[end - 1] == '0') --end;
  if (end > 0 && fraction[end - 1] == '.') --end;
  return std::string(fraction.substr(0, end));
}

std::vector<std::string> StrUtil::splitw(std::string_view text, int width, bool shortFirst) {
  if (width <= 0) throw RangeError("Expected a positive width.");
  std::vector<std::string> pieces;
  const auto w = static_cast<std::size_t>(width);
  std::size_t pos = 0;
  // Taking the remainder first leaves a multiple of width for the loop: 7 characters at width 3
  // give a piece of 1, then two of 3. Without shortFirst, substr shortens the last piece instead.
  // An empty text gives no pieces.
  if (shortFirst && text.size() % w != 0) {
    pos = text.size() % w;
    pieces.emplace_back(text.substr(0, pos));
  }
  for (; pos < text.size(); pos += w) pieces.emplace_back(text.substr(pos, w));
  return pieces;
}

std::string StrUtil::arrayToString(const nlohmann::json& list, int maxDepth, bool sortNames,
                                   const NameOrder& sortOptions) {
  return listText(list, maxDepth, sortNames, sortOptions);
}

std::string StrUtil::arrayToString(const nlohmann::ordered_json& list, int maxDepth, bool sortNames,
                                   const NameOrder& sortOptions) {
  return listText(list, maxDepth, sortNames, sortOptions);
}

std::string StrUtil::objectToString(const nlohmann::json& object, int maxDepth, bool sortNames,
                                    const NameOrder& sortOptions) {
  return objectText(object, maxDepth, sortNames, sortOptions);
}

std::string StrUtil::objectToString(const nlohmann::ordered_json& object, int maxDepth, bool sortNames,
                                    const NameOrder& sortOptions) {
  return objectText(object, maxDepth, sortNames, sortOptions);
}

std::string StrUtil::valueToString(const nlohmann::json& value, int maxDepth, bool sortNames,
                                   const NameOrder& sortOptions) {
  return anyText(value, maxDepth, sortNames, sortOptions);
}

std::string StrUtil::valueToString(const nlohmann::ordered_json& value, int maxDepth, bool sortNames,
                                   const NameOrder& sortOptions) {
  return anyText(value, maxDepth, sortNames, sortOptions);
}

std::string StrUtil::vectorToString(const nlohmann::json& value, int, bool, const NameOrder&) {
  std::string text;
  // Puts a string value into the message without quotes.
  appendJsonText(text, value);
  throw ArgumentError("The value argument (" + text + ") is not a Vector.");
}

std::string StrUtil::intToBinaryString(std::uint32_t value) {
  std::string out(32, '0');
  // Filled from the right: the lowest bit goes to the last position, then the value shifts down by
  // one.
  for (int i = 31; i >= 0; --i, value >>= 1)
    out[static_cast<std::size_t>(i)] = static_cast<char>('0' + (value & 1u));
  return out;
}

std::string StrUtil::intToHexString(std::uint32_t value) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out(8, '0');
  // Each step takes the low four bits, so 255 becomes "000000ff".
  for (int i = 7; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = DIGITS[value & 0xFu];
  return out;
}

std::string StrUtil::valueToBinaryString(const nlohmann::json& value) {
  std::uint32_t word;
  // The stored type decides, not the numeric value: the integer 1 gives 32 digits, while the real
  // 1.0 goes through its bytes and gives 64.
  if (asWord(value, word)) return intToBinaryString(word);
  return groupDigits(rawBytes(value), false);
}

std::string StrUtil::valueToHexString(const nlohmann::json& value) {
  std::uint32_t word;
  if (asWord(value, word)) return intToHexString(word);
  // The text "abcde" has five bytes, one full word and a single byte, and gives "6162636465".
  return groupDigits(rawBytes(value), true);
}

}  // namespace abacor
