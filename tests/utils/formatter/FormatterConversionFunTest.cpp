/*
 * Runs the optional conversions and the date handler through a real Formatter, after extend has
 * added them. A conversion changes the argument first, and the format spec then applies to its
 * result. Failures are compared as text through outcome, so results and errors share one table.
 */
#include <gtest/gtest.h>

#include <limits>

#include "utils/formatter/FormatterConversionFun.h"
#include "utils/formatter/FormatterHandlerFun.h"
#include "utils/formatter/FormatterTestSupport.h"
#include "utils/formatter/UriCodec.h"

namespace abacor {
namespace {

Formatter extended() {
  Formatter formatter;
  FormatterConversionFun::extend(formatter);
  return formatter;
}

TEST(FormatterConversionFunTest, StandardConversions) {
  const double inf = std::numeric_limits<double>::infinity();
  // The number conversions read a leading number from the argument's text and give NaN if there is
  // none; an exponent without digits, as in "1e", is dropped. JSON has no NaN or infinity, so both
  // become null. "eu" leaves separators such as "/" and "?" alone where "ec" escapes them, and
  // "du" likewise keeps "%2F" as written. A cut, overlong or surrogate UTF-8 sequence is an error.
  // In the row for "255 apples" the conversion yields the number 255, which "x" can then format.
  const FormatCase cases[] = {
      {"{!i}", {"  -12.7kg"}, "-12"},
      {"{!i}", {"0x1F"}, "31"},
      {"{!i}", {"px"}, "NaN"},
      {"{!i}", {1e21}, "1"},  // the text of 1e21 is "1e+21"
      {"{!f}", {" 2.5e1x"}, "25"},
      {"{!f}", {".5"}, "0.5"},
      {"{!f}", {"-Infinityx"}, "-Infinity"},
      {"{!f}", {"1e"}, "1"},
      {"{!f}", {"e5"}, "NaN"},
      {"{!n}", {"0.25"}, "0.25"},
      {"{!n:.3f}", {"0.1"}, "0.100"},
      {"{!n}", {"1.5x"}, "1.5"},
      {"{!n}", {"abc"}, "NaN"},
      {"{!u}|{!l}", {"Straße 1a", "ABC Déf"}, "STRAßE 1A|abc déf"},
      {"{!u}", {inf}, "INFINITY"},
      {"{!j}",
       {FormatValue::object({{"a", FormatValue::list({1, "x\"y", nullptr, true})}, {"b", 0.5}})},
       R"({"a":[1,"x\"y",null,true],"b":0.5})"},
      {"{!j}",
       {FormatValue::list({std::numeric_limits<double>::quiet_NaN(), inf, 1e21, 1e-7})},
       "[null,null,1e+21,1e-7]"},
      {"{!j}", {FormatValue::date(1524659409832)}, R"("2018-04-25T12:30:09.832Z")"},
      {"{!j}", {"tab\there"}, R"("tab\there")"},
      {"{!J}",
       {FormatValue::object(
           {{"a", FormatValue::list({1, FormatValue::object({})})}, {"b", FormatValue::list({})}})},
       "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": []\n}"},
      {"{!J}", {3}, "3"},
      {"{!eu}", {"http://x.org/a b/ü?q=1&r=[2]#f"}, "http://x.org/a%20b/%C3%BC?q=1&r=%5B2%5D#f"},
      {"{!ec}", {"a b/ü?q=1&r=-_.!~*'()"}, "a%20b%2F%C3%BC%3Fq%3D1%26r%3D-_.!~*'()"},
      {"{!du}", {"a%20b%2F%3f%C3%BC"}, "a b%2F%3fü"},
      {"{!dc}", {"a%20b%2F%3f%C3%BC"}, "a b/?ü"},
      {"{!dc}", {"%F0%9F%98%80"}, "😀"},
      {"{!dc}", {"100%"}, R"(FormatterArgumentError: Invalid argument "100%" for conversion: "dc".)"},
      {"{!dc}", {"%C3"}, R"(FormatterArgumentError: Invalid argument "%C3" for conversion: "dc".)"},
      {"{!dc}", {"%C0%80"}, R"(FormatterArgumentError: Invalid argument "%C0%80" for conversion: "dc".)"},
      {"{!du}",
       {"%ED%A0%80"},
       R"(FormatterArgumentError: Invalid argument "%ED%A0%80" for conversion: "du".)"},
      {"{!ec}", {"\xFF"}, "FormatterArgumentError: Invalid argument \"\xFF\" for conversion: \"ec\"."},
      {"{!i:x}", {"255 apples"}, "0xff"},
      {"{0!u:*^7}", {"abc"}, "**ABC**"},
  };
  Formatter formatter = extended();
  for (const auto& c : cases)
    EXPECT_EQ(outcome([&] { return formatter.formatValues(c.format, c.args); }), c.expected) << c.format;
}

TEST(FormatterConversionFunTest, GroupsCanBeLeftOut) {
  Formatter formatter;
  // The two groups switched off hold "i" and "j", the two left on hold "u" and "dc".
  FormatterConversionFun::extend(formatter, false, true, false, true);
  EXPECT_FALSE(formatter.hasConversion("i"));
  EXPECT_FALSE(formatter.hasConversion("j"));
  EXPECT_TRUE(formatter.hasConversion("u"));
  EXPECT_TRUE(formatter.hasConversion("dc"));
}

TEST(FormatterConversionFunTest, UriRoundTrips) {
  // The text mixes separators, a blank and characters of two, three and four UTF-8 bytes. It is
  // valid UTF-8, so the encoders have a result to dereference.
  const std::string text = "päth/to file?x=ä&y=#frag;€😀";
  EXPECT_EQ(UriCodec::decodeUri(*UriCodec::encodeUri(text)), text);
  EXPECT_EQ(UriCodec::decodeUriComponent(*UriCodec::encodeUriComponent(text)), text);
}

TEST(FormatterHandlerFunTest, DatesThroughDateUtil) {
  Formatter formatter;
  FormatterHandlerFun::extend(formatter);
  // Extending twice must not leave a second entry: the single removal at the end has to clear the
  // handler.
  FormatterHandlerFun::extend(formatter);
  const FormatValue date = FormatValue::date(1524659409832);
  // The field with "%U" shows the UTC time of this date, and "%s" gives milliseconds, not seconds.
  EXPECT_EQ(formatter.format("{0:%U%F %T}|{0:%s}", date), "2018-04-25 12:30:09|1524659409832");
  EXPECT_EQ(outcome([&] { return formatter.format("{:%x}", date); }),
            R"(Error: Invalid replacement field at index 0: "x".)");
  // A date field without a format spec keeps the date's own text.
  EXPECT_EQ(formatter.format("{}", date), FormatValue(date).toString());
  // The handler declines text, so the spec reaches the ordinary parser, which does not know "%F".
  EXPECT_EQ(outcome([&] { return formatter.format("{:%F}", "not a date"); }),
            R"(Error: Invalid format spec: "%F".)")
      << "other values are not the handler's";
  formatter.removeHandler(FormatterHandlerFun::formatDate);
  EXPECT_FALSE(formatter.hasHandler(FormatterHandlerFun::formatDate));
}

}  // namespace
}  // namespace abacor
