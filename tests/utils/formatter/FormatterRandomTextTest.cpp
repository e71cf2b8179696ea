// Random format texts over the characters that matter to both syntaxes: every call either
// gives a text or raises one of the system's errors, never anything else (and, under the
// sanitizers, never reads or writes out of bounds).
#include <gtest/gtest.h>

#include <random>

#include "utils/StrUtil.h"

namespace abacor {
namespace {

TEST(FormatterRandomTextTest, OnlyTheSystemsErrorsEscape) {
  static constexpr std::string_view ALPHABET = "{}{}:!%$.[]0129<>=^+-# ,_*xXdfFeEgGnaApscuboj%é";
  const std::vector<FormatValue> args{
      255, -1.5, "text", FormatValue::list({1, "two"}), FormatValue::object({{"a", 1}}), FormatValue::date(0),
      true};
  std::mt19937 rng(20181225);
  std::uniform_int_distribution<std::size_t> pick(0, ALPHABET.size() - 1);
  std::uniform_int_distribution<int> length(1, 12);
  Formatter& formatter = StrUtil::formatter();
  int texts = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int i = length(rng); i > 0; --i) text += ALPHABET[pick(rng)];
    for (const bool braces : {true, false}) {
      try {
        if (braces)
          formatter.formatValues(text, args);
        else
          formatter.sprintfValues(text, args);
        ++texts;
      } catch (const Error&) {
      }
    }
  }
  EXPECT_GT(texts, 1000) << "the alphabet should produce valid fields too";
}

}  // namespace
}  // namespace abacor
