#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "utils/formatter/Formatter.h"
#include "utils/formatter/FormatterTestSupport.h"

namespace abacor {
namespace {

// Shared by the brace, nested and percent cases, which have to raise the same error.
const std::string MIXED =
    "FormatterSyntaxError: Parameter must be either specified for all replacement fields, or omitted for all "
    "replacement fields.";

// Argument for the accessor cases, with a list, a nested object and nulls. The nulls serve twice:
// they print as nothing inside a list, but a path that ends at one is an error.
FormatValue box() {
  return FormatValue::object({{"name", "box"},
                              {"items", FormatValue::list({1, "two", nullptr})},
                              {"inner", FormatValue::object({{"deep", 7}})},
                              {"none", nullptr}});
}

TEST(FormatterTest, BraceFieldsParametersAndAccessors) {
  // Nested fields are replaced before the spec is parsed: "{1}{2}" with "*>" and 5 becomes "*>5",
  // which puts three stars before "ab". An index in brackets also works as a name, so "[1]" finds
  // the member "1" of an object. A list prints its items joined by commas, with null as nothing,
  // hence "1,two,". In "{0}}}" the first brace closes the field and the other two stand for one. A
  // fill of "0" on text passes while the width is 0.
  const FormatCase cases[] = {
      {"plain text", {}, "plain text"},
      {"{} and {}", {1, "b"}, "1 and b"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{{}} {{0}} }} }", {}, "{} {0} } }"},
      {"{0}}}", {"x"}, "x}"},
      {"{}", {"a}}b"}, "a}b"},  // substituted text is rewritten too
      {"{0.name}", {box()}, "box"},
      {"{0[1]}", {FormatValue::list({10, 20})}, "20"},
      {"{0.items[1]}", {box()}, "two"},
      {"{0[1]}", {FormatValue::object({{"1", "one"}})}, "one"},
      {"{0.inner.deep}", {box()}, "7"},
      {"{0.items.length}", {box()}, "3"},
      {"{0 .name}", {box()}, "box"},  // text between accessors is passed over
      {"{0.items}", {box()}, "1,two,"},
      {"{0}", {box()}, "[object Object]"},
      {"{0:{1}}", {"ab", "*>4"}, "**ab"},
      {"{0:{1}{2}}", {"ab", "*>", 5}, "***ab"},
      {"{0:{1.w}}", {7, FormatValue::object({{"w", 3}})}, "  7"},
      {"{}{}", {true, false}, "truefalse"},
      {"{:5}|{:<5}|{:^5}|{:>5}", {"ab", "ab", "ab", "ab"}, "ab   |ab   | ab  |   ab"},
      {"{:*^6}", {"abc"}, "*abc**"},
      {"{:*^2}", {"abc"}, "abc"},
      {"{:.<4}", {"é"}, "é..."},  // widths count characters
      {"{:0}", {"no width, no error"}, "no width, no error"},
  };
  Formatter formatter;
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return formatter.formatValues(c.format, c.args); }), c.expected) << c.format;
}

TEST(FormatterTest, BraceFieldErrors) {
  // Malformed fields and paths raise a syntax error, absent arguments an argument error, and a
  // spec that cannot be parsed a plain Error. The index is where the field starts, and the quoted
  // text runs from there to the end of the format, except for nested fields, which are quoted
  // alone. A null argument counts as missing. Nested fields need an explicit parameter, so "{:{}}"
  // is refused, and "{:{0}}" mixes both modes. Zero filling implies align "=", which text does not
  // allow once there is a width.
  const FormatCase cases[] = {
      {"{} {0}", {1}, MIXED},
      {"{0} {}", {1}, MIXED},
      {"{:{0}}", {1}, MIXED},
      {"ab{", {}, R"(FormatterSyntaxError: Invalid replacement field at index 2: "{".)"},
      {"a{x}b", {1}, R"(FormatterSyntaxError: Invalid replacement field at index 1: "{x}b".)"},
      {"{ 0}", {1}, R"(FormatterSyntaxError: Invalid replacement field at index 0: "{ 0}".)"},
      {"{!}", {1}, R"(FormatterSyntaxError: Invalid replacement field at index 0: "{!}".)"},
      {"{!1u}", {1}, R"(FormatterSyntaxError: Invalid replacement field at index 0: "{!1u}".)"},
      {"{:{}}", {1}, R"(FormatterSyntaxError: Invalid replacement field at index 0: "{:{}}".)"},
      {"{0:{1:x}}", {1, 2}, R"(FormatterSyntaxError: Invalid replacement field at index 0: "{0:{1:x}}".)"},
      {"{:x", {1}, R"(FormatterSyntaxError: Invalid replacement field at index 0: "{:x".)"},
      {"{} {}", {1}, R"(FormatterArgumentError: Missing value for replacement field at index 3: "{}".)"},
      {"a {0}.",
       {nullptr},
       R"(FormatterArgumentError: Missing value for replacement field at index 2: "{0}.".)"},
      {"{3.name}",
       {1},
       R"(FormatterArgumentError: Missing value for replacement field at index 0: "{3.name}".)"},
      {"{0.none}", {box()}, R"(FormatterSyntaxError: Invalid parameter: "0.none".)"},
      {"{0.nothing}", {box()}, R"(FormatterSyntaxError: Invalid parameter: "0.nothing".)"},
      {"{0.items[2]}", {box()}, R"(FormatterSyntaxError: Invalid parameter: "0.items[2]".)"},
      {"{0.items[9]}", {box()}, R"(FormatterSyntaxError: Invalid parameter: "0.items[9]".)"},
      {"{0.name.}", {box()}, R"(FormatterSyntaxError: Invalid parameter: "0.name.".)"},
      {"{0x}", {1}, R"(FormatterSyntaxError: Invalid parameter: "0x".)"},
      {"{0[1]x}", {FormatValue::list({1, 2})}, R"(FormatterSyntaxError: Invalid parameter: "0[1]x".)"},
      {"{0[1}", {FormatValue::list({1, 2})}, R"(FormatterSyntaxError: Invalid parameter: "0[1".)"},
      {"{0:{1}}", {1}, R"(FormatterArgumentError: Missing value for nested replacement field: "{1}".)"},
      {"{0:{3.a}}", {1}, R"(FormatterArgumentError: Missing value for nested replacement field: "{3.a}".)"},
      {"{0:{1.a}}", {1, box()}, R"(FormatterSyntaxError: Invalid parameter: "1.a".)"},
      {"{0!zz}", {1}, R"(FormatterSyntaxError: Unknown conversion: "zz".)"},
      {"{0:5q}", {1}, R"(Error: Invalid format spec: "5q".)"},
      {"{:=5}", {"ab"}, R"(FormatterSyntaxError: Invalid align "=" in format spec "=5".)"},
      {"{:05s}", {"ab"}, R"(FormatterSyntaxError: Invalid align "=" in format spec "05s".)"},
  };
  Formatter formatter;
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return formatter.formatValues(c.format, c.args); }), c.expected) << c.format;
}

TEST(FormatterTest, ArgumentsFromJsonAndTheClock) {
  Formatter formatter;
  const auto json = nlohmann::ordered_json::parse(R"({"b": [1, 2.5, "x"], "a": null, "c": {"d": true}})");
  EXPECT_EQ(formatter.format("{0.b[1]} {0.b[2]} {0.c.d} {0.b.length}", json), "2.5 x true 3");
  // A JSON null reached by a path is treated like a member that does not exist.
  EXPECT_EQ(outcome([&] { return formatter.format("{0.a}", json); }),
            R"(FormatterSyntaxError: Invalid parameter: "0.a".)");
  // A system clock time point turns into a date that counts milliseconds since the Unix epoch.
  const FormatValue now(std::chrono::system_clock::time_point(std::chrono::milliseconds(1524659409832)));
  ASSERT_TRUE(now.isDate());
  EXPECT_EQ(now.time(), 1524659409832);
}

// If the mode of one call survived into the next, "{0}" after "{}" would raise the error for mixed
// parameters.
TEST(FormatterTest, ParameterModesAreResetForEveryCall) {
  Formatter formatter;
  EXPECT_EQ(formatter.format("{}", 1), "1");
  EXPECT_EQ(formatter.format("{0}", 2), "2");
  EXPECT_EQ(formatter.sprintf("%s", 3), "3");
  EXPECT_EQ(formatter.sprintf("%0$s", 4), "4");
}

TEST(FormatterTest, Integers) {
  // Prefix and sign stay in front of zero filling: 255 as "08x" is "0x", four zeros and "ff".
  // Groups have three digits in decimal, two in hexadecimal and four in binary, and "*" as
  // separator writes a blank. The filling zeros are grouped too, so 1234 at width 9 gives
  // "0,001,234", and -1234 at width 8 gives "-001,234" because the sign uses one place. Whole
  // doubles count as integers, and negative zero loses its sign. The code 0xD800 is a surrogate,
  // which UTF-8 cannot hold, so "c" writes the replacement character U+FFFD.
  const FormatCase cases[] = {
      {"{:x}", {255}, "0xff"},
      {"{:#x}", {255}, "0xff"},
      {"{:X}", {255}, "0XFF"},
      {"{:08x}", {255}, "0x0000ff"},
      {"{:8x}", {255}, "    0xff"},
      {"{:<8x}|", {255}, "0xff    |"},
      {"{:*=8x}", {255}, "0x****ff"},
      {"{:_x}", {65535}, "0xff_ff"},
      {"{:011_x}", {65535}, "0x0_00_ff_ff"},  // one whole group "00_", then "0_" for the last room
      {"{:b}", {5}, "0b101"},
      {"{:_b}", {255}, "0b1111_1111"},
      {"{:o}", {8}, "0o10"},
      {"{:,o}", {123456}, "0o361100"},  // octal is never grouped
      {"{:,}", {1234567}, "1,234,567"},
      {"{:_}", {1234567}, "1_234_567"},
      {"{:*}", {1234567}, "1 234 567"},
      {"{:09,}", {1234}, "00001,234"},  // "u" turns "=" into right alignment
      {"{:09,d}", {1234}, "0,001,234"},
      {"{:010,d}", {1234}, "00,001,234"},
      {"{:08,d}", {-1234}, "-001,234"},
      {"{:09,d}", {-1234}, "-0,001,234"},
      {"{:07,d}", {1234}, "001,234"},
      {"{:06,d}", {1234}, "01,234"},
      {"{:+d}", {5}, "+5"},
      {"{: d}|{: d}", {5, -5}, " 5|-5"},
      {"{:+08}", {-42}, "-0000042"},
      {"{:+08d}", {42}, "+0000042"},
      {"{:=+8d}", {42}, "+     42"},
      {"{:^7d}", {-42}, "  -42  "},
      {"{}", {-2147483648.0}, "-2147483648"},
      {"{}", {4294967295.0}, "4294967295"},
      {"{:d}", {-0.0}, "0"},
      {"{:u}", {-0.0}, "0"},
      {"{:c}", {65}, "A"},
      {"{:c}", {0x20AC}, "€"},
      {"{:*>3c}", {65}, "**A"},
      {"{:c}", {0xD800}, "\xEF\xBF\xBD"},
  };
  Formatter formatter;
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return formatter.formatValues(c.format, c.args); }), c.expected) << c.format;
}

TEST(FormatterTest, ValuesOfTheWrongClass) {
  // Values are not coerced to suit a type: the text "1.5" is no number and true is no integer.
  // 4294967295 fits 32 unsigned bits but not signed ones, so "d" refuses it. The message quotes
  // the spec as written and the argument's own text.
  const FormatCase cases[] = {
      {"{:x}",
       {-1},
       R"(FormatterArgumentError: Expected an unsigned integer value for replacement field with format spec "x", but got "-1".)"},
      {"{:u}",
       {1.5},
       R"(FormatterArgumentError: Expected an unsigned integer value for replacement field with format spec "u", but got "1.5".)"},
      {"{:c}",
       {"A"},
       R"(FormatterArgumentError: Expected an unsigned integer value for replacement field with format spec "c", but got "A".)"},
      {"{:d}",
       {4294967295.0},
       R"(FormatterArgumentError: Expected a signed integer value for replacement field with format spec "d", but got "4294967295".)"},
      {"{:+i}",
       {true},
       R"(FormatterArgumentError: Expected a signed integer value for replacement field with format spec "+i", but got "true".)"},
      {"{:.2f}",
       {"1.5"},
       R"(FormatterArgumentError: Expected a numeric value for replacement field with format spec ".2f", but got "1.5".)"},
  };
  Formatter formatter;
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return formatter.formatValues(c.format, c.args); }), c.expected) << c.format;
}

TEST(FormatterTest, PercentFields) {
  // The parameter number ends with "$" and counts from 0, so "%0$08x" is argument 0 with spec
  // "08x". A "-" is the sign option here, not left alignment as in C: "%-5d" still pads on the
  // left, and "<" is what moves the number. A conversion name comes before "!", ahead of the spec.
  const FormatCase cases[] = {
      {"100%% %s", {"sure"}, "100% sure"},
      {"%s-%s", {"a", "b"}, "a-b"},
      {"%1$s %0$s", {"a", "b"}, "b a"},
      {"%0$08x", {255}, "0x0000ff"},
      {"%*^6s", {"abc"}, "*abc**"},
      {"%,d", {1234567}, "1,234,567"},
      {"%5d|%-5d|%<5d", {1, 2, 3}, "    1|    2|3    "},
      {"%u!s", {"abc"}, "ABC"},
      {"%0$u!s", {"abc"}, "ABC"},
      {"{0}}", {}, "{0}}"},  // braces mean nothing here
      {"%s %0$s", {1}, MIXED},
      {"%q", {1}, R"(FormatterSyntaxError: Invalid replacement field at index 0: "%q".)"},
      {"ab%", {1}, R"(FormatterSyntaxError: Invalid replacement field at index 2: "%".)"},
      {"%5$", {1}, R"(FormatterSyntaxError: Invalid replacement field at index 0: "%5$".)"},
      {"%s %s", {1}, R"(FormatterArgumentError: Missing value for replacement field at index 3: "%s".)"},
      {"%zz!s", {1}, R"(FormatterSyntaxError: Unknown conversion: "zz".)"},
  };
  Formatter formatter;
  // A local stand-alone "u" that knows one word, enough to show that the conversion ran before the
  // spec "s".
  formatter.addConversion(
      "u", [](const FormatValue& v) { return FormatValue(v.toString() == "abc" ? "ABC" : "?"); });
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return formatter.sprintfValues(c.format, c.args); }), c.expected) << c.format;
}

// A value that formats itself. The spec arrives unparsed, so it may be free text such as "any
// text" that the spec grammar would refuse.
struct Money final : IFormattable {
  std::string toFormattedString(std::string_view spec) const override {
    return "money<" + std::string(spec) + ">";
  }
  std::string toString() const override { return "12 EUR"; }
  FormatValue property(std::string_view name) const override {
    // Null is the answer for an unknown name.
    return name == "cents" ? FormatValue(1200) : nullptr;
  }
};

// Returning nullopt declines the value and lets the next handler try. The type is tested first, so
// text() is read only from text values.
std::optional<std::string> tagHandler(std::string_view spec, const FormatValue& value) {
  if (!value.isText() || value.text() != "tag") return std::nullopt;
  return std::string(1, '<').append(spec).append(1, '>');
}

// Accepts any text, "tag" included, so its place behind tagHandler matters.
std::optional<std::string> otherHandler(std::string_view, const FormatValue& value) {
  if (!value.isText()) return std::nullopt;
  return "other";
}

TEST(FormatterTest, HandlersAndSelfFormattingOnlyInBraceFields) {
  Formatter formatter;
  auto money = std::make_shared<Money>();
  EXPECT_EQ(formatter.format("{0:any text}|{0.cents:,}", money), "money<any text>|1,200");
  // Percent fields ignore toFormattedString and use toString; its six characters already exceed
  // the width of 5.
  EXPECT_EQ(formatter.sprintf("%s|%5s", money, money), "12 EUR|12 EUR");

  formatter.addHandler(tagHandler);
  formatter.addHandler(otherHandler);
  // Adding the same handler again must not create a second entry, because the single removal below
  // has to get rid of it.
  formatter.addHandler(tagHandler);
  EXPECT_TRUE(formatter.hasHandler(tagHandler));
  // Handlers are asked in the order they were added: "tag" stops at the first, "word" goes on to
  // the second, and 5 is declined by both and formatted as usual.
  EXPECT_EQ(formatter.format("{:x y}|{}|{}", "tag", "word", 5), "<x y>|other|5");
  EXPECT_EQ(formatter.sprintf("%s", "tag"), "tag");
  formatter.removeHandler(tagHandler);
  EXPECT_FALSE(formatter.hasHandler(tagHandler));
  // With tagHandler gone, the same text now falls to otherHandler.
  EXPECT_EQ(formatter.format("{}", "tag"), "other");
}

// Formats itself through the same formatter, in the other parameter mode.
struct Pair final : IFormattable {
  explicit Pair(Formatter& f) : formatter(f) {}
  std::string toFormattedString(std::string_view spec) const override {
    // Numbered parameters are used on purpose, since the outer call in the test below uses
    // automatic ones.
    return formatter.format("({0}{1}{0})", std::string(spec), "-");
  }
  std::string toString() const override { return "pair"; }
  // Held by reference, so the formatter must outlive the value.
  Formatter& formatter;
};

TEST(FormatterTest, ASelfFormattingValueMayFormatThroughTheSameFormatter) {
  Formatter formatter;
  const FormatValue pair(std::make_shared<Pair>(formatter));
  // The inner call must restore the outer one's mode and position: the last field still has to
  // take argument 2 and must not raise the error for mixed parameters.
  EXPECT_EQ(formatter.format("{} {:x} {}", 1, pair, 2), "1 (x-x) 2");
  // The check for mixing still works after the nested call.
  EXPECT_EQ(outcome([&] { return formatter.format("{} {0}", 1); }), MIXED);
}

TEST(FormatterTest, ConversionsKeepTheirFirstFunctionAndMayGiveNothing) {
  Formatter formatter;
  formatter.addConversion("a", [](const FormatValue&) { return FormatValue("first"); });
  // The name is already taken, so this call has no effect; replacing a conversion needs
  // removeConversion first.
  formatter.addConversion("a", [](const FormatValue&) { return FormatValue("second"); });
  // An empty FormatValue signals that the argument cannot be converted, which the formatter
  // reports with the original argument's text.
  formatter.addConversion("none", [](const FormatValue&) { return FormatValue(); });
  EXPECT_TRUE(formatter.hasConversion("a"));
  // The width applies to the converted text: "first" has five characters, so one blank is added.
  EXPECT_EQ(formatter.format("{!a:>6}", 1), " first");
  EXPECT_EQ(outcome([&] {
              return formatter.format("{0!none}", FormatValue::list({1, 2}));
            }),
            R"(FormatterArgumentError: Invalid argument "1,2" for conversion: "none".)");
  formatter.removeConversion("a");
  EXPECT_FALSE(formatter.hasConversion("a"));
  EXPECT_EQ(outcome([&] { return formatter.format("{!a}", 1); }),
            R"(FormatterSyntaxError: Unknown conversion: "a".)");
}

}  // namespace
}  // namespace abacor
