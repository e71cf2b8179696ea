/*
 * Checks how FormatSpec splits a format spec into its fields, how it classes type letters and
 * which texts it refuses. Parsed specs are compared through toString, so one string covers the
 * whole state.
 */
#include <gtest/gtest.h>

#include "utils/Errors.h"
#include "utils/formatter/FormatSpec.h"

namespace abacor {
namespace {

struct SpecCase {
  const char* text;
  const char* expected;  // the diagnostic form without the leading "[FormatSpec " and source
};

// Cuts the fields out of the diagnostic form; the head's size is subtracted because substr takes a
// length, not an end position.
std::string fields(const FormatSpec& spec) {
  std::string s = spec.toString();
  const std::string head = "[FormatSpec ";
  return s.substr(head.size(), s.find(" source=") - head.size());
}

// A "0" before the width sets fill "0" and align "=", even over an explicit choice: "*<08" loses
// both "*" and "<". A first character counts as fill only if an align character follows, so "<<"
// fills with "<". A point without digits means precision 0, while -1 means none was given.
TEST(FormatSpecTest, GrammarDefaultsAndTheZeroRule) {
  const SpecCase cases[] = {
      {"",
       R"(fill=" " align="" sign="-" altForm=false upperCase=false groupSep="" width=0 precision=-1 type="")"},
      {"<",
       R"(fill=" " align="<" sign="-" altForm=false upperCase=false groupSep="" width=0 precision=-1 type="")"},
      {"<<",
       R"(fill="<" align="<" sign="-" altForm=false upperCase=false groupSep="" width=0 precision=-1 type="")"},
      {"*^6",
       R"(fill="*" align="^" sign="-" altForm=false upperCase=false groupSep="" width=6 precision=-1 type="")"},
      {"•>4",
       R"(fill="•" align=">" sign="-" altForm=false upperCase=false groupSep="" width=4 precision=-1 type="")"},
      {"+#010_.3X",
       R"(fill="0" align="=" sign="+" altForm=true upperCase=true groupSep="_" width=10 precision=3 type="x")"},
      {"*<08",
       R"(fill="0" align="=" sign="-" altForm=false upperCase=false groupSep="" width=8 precision=-1 type="")"},
      {"0",
       R"(fill="0" align="=" sign="-" altForm=false upperCase=false groupSep="" width=0 precision=-1 type="")"},
      {" *.e",
       R"(fill=" " align="" sign=" " altForm=false upperCase=false groupSep=" " width=0 precision=0 type="e")"},
      {"=,",
       R"(fill=" " align="=" sign="-" altForm=false upperCase=false groupSep="," width=0 precision=-1 type="")"},
      {"5",
       R"(fill=" " align="" sign="-" altForm=false upperCase=false groupSep="" width=5 precision=-1 type="")"},
  };
  // One object parses the rows in turn, so a field that parse failed to reset would leak into the
  // next row: "=," must lose the blank sign and precision 0 of the row before.
  FormatSpec spec;
  for (const auto& c : cases) {
    spec.parse(c.text);
    EXPECT_EQ(fields(spec), c.expected) << c.text;
    EXPECT_EQ(spec.source, c.text);
  }
  EXPECT_EQ(FormatSpec("x").toString(),
            R"([FormatSpec fill=" " align="" sign="-" altForm=false upperCase=false groupSep="" width=0 )"
            R"(precision=-1 type="x" source="x"])");
}

TEST(FormatSpecTest, TypeClasses) {
  for (char t : std::string("di")) EXPECT_TRUE(FormatSpec(std::string(1, t)).isIntType()) << t;
  for (char t : std::string("uboxXc")) EXPECT_TRUE(FormatSpec(std::string(1, t)).isUIntType()) << t;
  for (char t : std::string("eEfFgGnaAp")) EXPECT_TRUE(FormatSpec(std::string(1, t)).isFloatType()) << t;
  FormatSpec text("s");
  EXPECT_FALSE(text.isIntType() || text.isUIntType() || text.isFloatType());
}

TEST(FormatSpecTest, TextThatDoesNotFitIsAPlainError) {
  // Among these are a third "<" after fill and align, a type ahead of the width, and numbers with
  // too many digits. ADD_FAILURE, unlike FAIL, lets the loop go on.
  for (const char* text : {"5q", "S", "D", "x5", "..2", ",,", "-+", "<<<", "1000000", ".99999999999"}) {
    try {
      FormatSpec spec(text);
      ADD_FAILURE() << text;
    } catch (const Error& e) {
      EXPECT_EQ(e.message(), "Invalid format spec: \"" + std::string(text) + "\".");
    }
  }
}

}  // namespace
}  // namespace abacor
