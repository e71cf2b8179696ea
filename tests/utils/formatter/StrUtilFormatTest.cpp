/*
 * Exercises the text formatting of StrUtil, whose calls go through one formatter shared by the
 * process and, for output, through a replaceable trace function. Cases that swap either of them
 * put the default back at their end, since the change would otherwise reach later cases.
 */
#include <gtest/gtest.h>

#include "utils/StrUtil.h"

namespace abacor {
namespace {

TEST(StrUtilFormatTest, SharedFormatterWithEveryConversionAndTheDateHandler) {
  EXPECT_EQ(StrUtil::format("{:#x}", 255), "0xff");
  EXPECT_EQ(StrUtil::format("{:08x}", 255), "0x0000ff");
  EXPECT_EQ(StrUtil::format("{:,}", 1234567), "1,234,567");
  EXPECT_EQ(StrUtil::format("{:*^6}", "abc"), "*abc**");
  // Automatic and explicit argument numbers may not be mixed in one format.
  EXPECT_THROW(StrUtil::format("{} {0}", 1), FormatterSyntaxError);
  EXPECT_EQ(StrUtil::format("{0!u} {0!ec}", "a b"), "A B a%20b");
  EXPECT_EQ(StrUtil::format("{0:%U%F}", FormatValue::date(1524659409832)), "2018-04-25");
  // Positions in sprintf count from 0 too, so both conversions read 255.
  EXPECT_EQ(StrUtil::sprintf("%0$s|%0$x", 255), "255|0xff");
  EXPECT_EQ(&StrUtil::formatter(), &StrUtil::formatter());
  EXPECT_EQ(StrUtil::formatter().exponentWidth(), 0);
}

TEST(StrUtilFormatTest, FormatterCanBeReplaced) {
  auto own = std::make_unique<Formatter>(3);
  Formatter* ownPointer = own.get();
  StrUtil::setFormatter(std::move(own));
  EXPECT_EQ(&StrUtil::formatter(), ownPointer);
  EXPECT_THROW(StrUtil::format("{!u}", "a"), FormatterSyntaxError);
  // Null brings back a formatter that knows the "u" conversion.
  StrUtil::setFormatter(nullptr);
  EXPECT_EQ(StrUtil::format("{!u}", "a"), "A");
}

TEST(StrUtilFormatTest, TformatAndPrintfWriteThroughTrace) {
  std::vector<std::string> lines;
  StrUtil::trace = [&](const std::string& line) { lines.push_back(line); };
  StrUtil::tformat("{} + {} = {}", 1, 2, 3);
  // A plain width pads on the right here: "b" in width 5 gets four spaces after it.
  StrUtil::printf("%s|%5s", "a", "b");
  StrUtil::trace = StrUtil::defaultTrace;
  EXPECT_EQ(lines, (std::vector<std::string>{"1 + 2 = 3", "a|b    "}));
}

}  // namespace
}  // namespace abacor
