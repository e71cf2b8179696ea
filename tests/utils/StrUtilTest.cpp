/*
 * Pins the exact results and error texts of the StrUtil string helpers: padding, repetition,
 * trimming, splitting, text forms of JSON values and typed vectors, and raw hex or binary digits.
 * Many tests loop over a local table of rows and stream the input into the failure message, so
 * that a failing row can be told from its neighbours. The trace test differs in that it swaps a
 * function shared by the whole process and must put the old one back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ExpectError.h"
#include "utils/StrUtil.h"

namespace abacor {
namespace {

using nlohmann::json;
using Pieces = std::vector<std::string>;

// A copy of the pad is added only while it still fits. With "7", "ab" and length 4 three
// characters are missing, so one copy goes in and the result stays at three characters; at length
// 5 two copies fit exactly. A length not above that of the text, negative ones included, adds
// nothing.
TEST(StrUtil, Filling) {
  struct Row {
    const char* text;
    const char* pad;
    int length;
    const char* left;
    const char* right;
  } rows[] = {
      {"7", "ab", 4, "ab7", "7ab"},  // only whole copies of the pad
      {"7", "ab", 5, "abab7", "7abab"},
      {"12345", "0", 3, "12345", "12345"},  // already longer: unchanged
      {"5", "0", 8, "00000005", "50000000"},
      {"", "0", 3, "000", "000"},
      {"x", "0", -10, "x", "x"},
      {"x", "0", 1, "x", "x"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(StrUtil::lpad(r.text, r.pad, r.length), r.left) << r.text << "/" << r.pad << "/" << r.length;
    EXPECT_EQ(StrUtil::rpad(r.text, r.pad, r.length), r.right) << r.text << "/" << r.pad << "/" << r.length;
  }
  expectError<RangeError>([] { StrUtil::lpad("1", "", 5); }, "Expected a non-empty pad.");
  // With length 0 there is nothing to fill, yet the empty pad is still an error.
  expectError<RangeError>([] { StrUtil::rpad("1", "", 0); }, "Expected a non-empty pad.");
}

TEST(StrUtil, RepeatBuildsByDoublingLikePlainRepetition) {
  // The range crosses the powers of two up to 32 and the counts between them, where doubling alone
  // does not reach n copies.
  for (int n = 0; n <= 40; ++n) {
    std::string plain;
    for (int i = 0; i < n; ++i) plain += "ab";
    EXPECT_EQ(StrUtil::repeat("ab", n), plain) << n;
  }
  // A negative count acts like zero, whereas an empty string is refused even when no copy is asked
  // for.
  EXPECT_EQ(StrUtil::repeat("x", -1), "");
  expectError<RangeError>([] { StrUtil::repeat("", 0); }, "Expected a non-empty string.");
  expectError<RangeError>([] { StrUtil::repeat("", 3); }, "Expected a non-empty string.");
}

TEST(StrUtil, Trimming) {
  struct Row {
    const char* text;
    const char* ch;
    const char* left;
    const char* right;
    const char* both;
  } rows[] = {
      {"  a b  ", " ", "a b  ", "  a b", "a b"},
      {"00100", "0", "100", "001", "1"},
      {"0000", "0", "", "", ""},
      {"", " ", "", "", ""},
      {"xxaxx", "xx", "xxaxx", "xxaxx", "xxaxx"},  // a char of two characters matches nothing
      {"abc", "", "abc", "abc", "abc"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(StrUtil::ltrim(r.text, r.ch), r.left) << r.text;
    EXPECT_EQ(StrUtil::rtrim(r.text, r.ch), r.right) << r.text;
    EXPECT_EQ(StrUtil::trim(r.text, r.ch), r.both) << r.text;
  }
  EXPECT_EQ(StrUtil::trim("  z "), "z");
  // Trailing zeros go first, then one point left at the end: "1.0.0" becomes "1.0." and then
  // "1.0", where it stops. Text without a point loses its zeros too, so "100" gives "1"; callers
  // have to pass decimal places, not whole numbers.
  struct Dp {
    const char* in;
    const char* out;
  } dps[] = {{".500", ".5"}, {".000", ""}, {".", ""},       {"", ""},
             {".25", ".25"}, {"100", "1"}, {"1.0.0", "1.0"}};
  for (const auto& d : dps) EXPECT_EQ(StrUtil::rtrim0_dp(d.in), d.out) << d.in;
}

// The flag decides where the remainder goes. Seven characters at width 3 leave one over, which is
// the last piece "7" by default order and the first piece "1" with shortFirst.
TEST(StrUtil, Splitting) {
  struct Row {
    const char* text;
    int width;
    bool shortFirst;
    Pieces pieces;
  } rows[] = {
      {"1234567", 3, false, {"123", "456", "7"}},
      {"1234567", 3, true, {"1", "234", "567"}},
      {"123456", 3, true, {"123", "456"}},  // no empty first piece
      {"123456", 3, false, {"123", "456"}},
      {"", 3, false, {}},
      {"", 3, true, {}},
      {"12", 5, true, {"12"}},
      {"12", 5, false, {"12"}},
      {"12345", 1, true, {"1", "2", "3", "4", "5"}},
  };
  for (const auto& r : rows)
    EXPECT_EQ(StrUtil::splitw(r.text, r.width, r.shortFirst), r.pieces) << r.text << "/" << r.width;
  expectError<RangeError>([] { StrUtil::splitw("abc", 0); }, "Expected a positive width.");
  // The width is checked even for empty text, which would otherwise give no pieces.
  expectError<RangeError>([] { StrUtil::splitw("", -1); }, "Expected a positive width.");
}

// This form is for reading and cannot be parsed back as JSON: names have no quotes, and quotes
// inside strings are not escaped. Doubles keep up to 17 significant digits, which is why the
// rounding error of 0.1 + 0.2 shows.
TEST(StrUtil, ValuesAsText) {
  struct Row {
    json value;
    const char* text;
  } rows[] = {
      {nullptr, "null"},
      {true, "true"},
      {false, "false"},
      {1, "1"},
      {-7, "-7"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1e+21"},
      {"a \"b\"", "\"a \"b\"\""},  // quoted, not escaped
      {json::array({"a", 1}), "[\"a\", 1]"},
      {json::array(), "[]"},
      {json::object(), "{}"},
      {json{{"b", 2}, {"a", 1}}, "{a: 1, b: 2}"},
      {json{{"k", json::array({1, json{{"x", nullptr}}})}}, "{k: [1, {x: null}]}"},
  };
  for (const auto& r : rows) EXPECT_EQ(StrUtil::valueToString(r.value), r.text) << r.text;
}

// A limit of n shows the contents of n + 1 levels. The default stops inside the fourth array, a
// limit of 3 reaches the 1 there, and -1 elides even the outermost contents.
TEST(StrUtil, DepthLimitShowsTheFourthLevelElided) {
  json four = json::array({json::array({json::array({json::array({1})})})});
  EXPECT_EQ(StrUtil::valueToString(four), "[[[[...]]]]");
  EXPECT_EQ(StrUtil::valueToString(four, 3), "[[[[1]]]]");
  EXPECT_EQ(StrUtil::arrayToString(json::array({1}), -1), "[...]");
  json objects = {{"a", {{"b", {{"c", {{"d", 1}}}}}}}};
  EXPECT_EQ(StrUtil::objectToString(objects), "{a: {b: {c: {...}}}}");
  EXPECT_EQ(StrUtil::objectToString(json{{"a", 1}}, -1), "{...}");
}

TEST(StrUtil, ObjectNamesSortedOrInOwnOrder) {
  // An ordered_json keeps insertion order, so the unsorted result can differ from the sorted one;
  // a plain json would already have sorted its names.
  nlohmann::ordered_json object;
  object["b"] = 2;
  object["a"] = 1;
  object["C"] = 3;
  // The default order compares character codes, which puts "C" before "a".
  EXPECT_EQ(StrUtil::objectToString(object), "{C: 3, a: 1, b: 2}");
  EXPECT_EQ(StrUtil::objectToString(object, 2, false), "{b: 2, a: 1, C: 3}");
  // The cast is needed because std::tolower is undefined for negative char values.
  auto caseless = [](const std::string& x, const std::string& y) {
    return std::tolower(static_cast<unsigned char>(x[0])) < std::tolower(static_cast<unsigned char>(y[0]));
  };
  EXPECT_EQ(StrUtil::objectToString(object, 2, true, caseless), "{a: 1, b: 2, C: 3}");
}

TEST(StrUtil, TypedVectors) {
  EXPECT_EQ(StrUtil::vectorToString(std::vector<double>{1.5, 0.1 + 0.2}), "[1.5, 0.30000000000000004]");
  EXPECT_EQ(StrUtil::vectorToString(std::vector<int>{1, -2}), "[1, -2]");
  EXPECT_EQ(StrUtil::valueToString(std::vector<std::string>{"a", "b"}), "[\"a\", \"b\"]");
  EXPECT_EQ(StrUtil::vectorToString(std::vector<bool>{true, false}), "[true, false]");
  EXPECT_EQ(StrUtil::vectorToString(std::vector<double>{}, -1), "[...]");
  // A JSON array prints like a vector but is not accepted as one; the message carries its text,
  // with a plain string shown unquoted.
  expectError<ArgumentError>(
      [] {
        StrUtil::vectorToString(json::array({1, 2}));
      },
      "The value argument ([1, 2]) is not a Vector.");
  expectError<ArgumentError>([] { StrUtil::vectorToString(json("x")); },
                             "The value argument (x) is not a Vector.");
}

// Integers that fit 32 bits, signed or unsigned, give eight hex digits, so -1 and 4294967295 look
// the same. Other numbers give the 64 bits of the double: 4294967296 is 2^32, its biased exponent
// is 1023 + 32 = 1055, or 41f in hex.
TEST(StrUtil, RawDigits) {
  EXPECT_EQ(StrUtil::intToBinaryString(5), "00000000000000000000000000000101");
  EXPECT_EQ(StrUtil::intToBinaryString(0xFFFFFFFFu), std::string(32, '1'));
  EXPECT_EQ(StrUtil::intToHexString(0xABCu), "00000abc");
  struct Row {
    json value;
    const char* hex;
  } rows[] = {
      {1, "00000001"},
      {-1, "ffffffff"},
      {4294967295u, "ffffffff"},
      {1.5, "3ff8000000000000"},
      {1.0, "3ff0000000000000"},           // a real, even when whole
      {4294967296LL, "41f0000000000000"},  // beyond 32 bits: a number
      {true, "01"},
      {"a", "61"},
      {"ab", "6162"},
      {"abcde", "6162636465"},        // one word, then one byte
      {"abcdefg", "61626364656667"},  // one word, one 16-bit group, one byte
      {"", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(StrUtil::valueToHexString(r.value), r.hex) << r.value.dump();
  EXPECT_EQ(StrUtil::valueToBinaryString(1), "00000000000000000000000000000001");
  EXPECT_EQ(StrUtil::valueToBinaryString("ab"), "0110000101100010");
  EXPECT_EQ(StrUtil::valueToBinaryString(false), "00000000");
  EXPECT_EQ(StrUtil::valueToBinaryString(-2.0),
            "1100000000000000000000000000000000000000000000000000000000000000");
  EXPECT_EQ(StrUtil::valueToHexString(json::array({1})), "8101");  // CBOR of [1]
}

TEST(StrUtil, TraceIsReplaceable) {
  std::vector<std::string> lines;
  TraceFunction saved = StrUtil::trace;
  // The lambda refers to the local vector, so it must not stay installed after the test returns.
  StrUtil::trace = [&](const std::string& line) { lines.push_back(line); };
  StrUtil::trace("x =", 1.5, true, json{{"a", 1}}, json("t"));
  StrUtil::trace();
  StrUtil::trace = StrUtil::noTrace;
  StrUtil::trace("dropped");
  StrUtil::noTrace(1, 2);
  StrUtil::trace = saved;
  // The call without arguments still produced an empty line, and nothing was added while noTrace
  // was installed.
  EXPECT_EQ(lines, (Pieces{"x = 1.5 true {a: 1} t", ""}));
}

}  // namespace
}  // namespace abacor
