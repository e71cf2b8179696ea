/*
 * Fixes the default text of various argument types passed to joinValueTexts, which joins them by
 * single blanks.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "utils/Errors.h"
#include "utils/StrUtil.h"
#include "utils/ValueText.h"

namespace abacor {
namespace {

struct Record {
  std::string toString() const { return "[Record a=1]"; }
};

TEST(ValueText, JoinsDefaultTextsByBlanks) {
  const double inf = std::numeric_limits<double>::infinity();
  const Record record;
  const Record* none = nullptr;
  std::string name = "n";
  EXPECT_EQ(joinValueTexts(), "");
  EXPECT_EQ(joinValueTexts("a"), "a");
  EXPECT_EQ(joinValueTexts("sum", 0.1 + 0.2, 3, -4LL, 7u, true, -inf),
            "sum 0.30000000000000004 3 -4 7 true -Infinity");
  EXPECT_EQ(joinValueTexts(name, std::string_view("v"), 'c', nullptr), "n v c null");
  // An object with toString reads the same by value and through a pointer; a null pointer gives
  // "null" instead of being followed.
  EXPECT_EQ(joinValueTexts(record, &record, none), "[Record a=1] [Record a=1] null");
  EXPECT_EQ(joinValueTexts(RangeError("Bad."), std::optional<int>{}, std::optional<double>{2.5}),
            "Bad. null 2.5");
  // Strings nested in JSON keep their quotes, unlike string arguments.
  EXPECT_EQ(joinValueTexts(std::vector<double>{1, 1e-7}, nlohmann::json{{"k", "v"}}), "[1, 1e-7] {k: \"v\"}");
  EXPECT_EQ(joinValueTexts(1.0f), "1");
}

}  // namespace
}  // namespace abacor
