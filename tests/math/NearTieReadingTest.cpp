#include <gtest/gtest.h>

#include <cstdlib>

#include "math/Double.h"

namespace abacor {
namespace {

// Texts a few units of the 23rd digit away from a midpoint between two doubles, but not on
// it: the windowed correction alone settled on the farther double. They must read as the
// nearest double, as glibc's correctly rounded strtod reads them, while exact midpoints keep
// their own rule.
TEST(NearTieReading, ReadsTheNearestDoubleBesideAMidpoint) {
  for (const char* text : {"9999999999999998.99999997932000000", "\t9999999999999998.99999997932",
                           "9999999999999998.999999999", "70000000000000000000000.1",
                           "-70000000000000000000000.1", "9007199254740992.99999999999"}) {
    Double fast, reference;
    fast.parseDouble(text);
    reference.parseDoubleReference(text);
    EXPECT_EQ(fast.number(), std::strtod(text, nullptr)) << text;
    EXPECT_EQ(reference.number(), std::strtod(text, nullptr)) << text;
  }
  struct Tie {
    const char* text;
    double expected;
  } ties[] = {{"9007199254740993", 9007199254740994.0}, {"9007199254740999", 9007199254741000.0},
              {"9007199254740995", 9007199254740994.0}};
  for (const auto& tie : ties) EXPECT_EQ(Double().parseDouble(tie.text).number(), tie.expected) << tie.text;
}

}  // namespace
}  // namespace abacor
