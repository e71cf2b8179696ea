/*
 * Tests the text form of key presses, first the parser alone and then a whole calculator session
 * driven by it. KeyLine::parse() turns plain characters into the keys of a US keyboard and names
 * in angle brackets into special keys or chords, and reports an unknown chord instead of returning
 * codes. The session tests type such lines and compare the display snapshot. State carries over
 * from one typed line to the next within a test, so their order matters.
 */
#include <gtest/gtest.h>

#include "calculator/keypad/KeyActionTable.h"
#include "calculator/keypad/KeyCode.h"
#include "calculator/session/CalculatorSession.h"
#include "calculator/session/KeyLine.h"
#include "io/MemoryStorageService.h"
#include "support/LogCapture.h"

namespace abacor {
namespace {

using K = KeyCode;
using Codes = std::vector<int>;

// A character stands for its key plus Shift where the US layout needs it: "+" becomes Shift with
// the equals key and "*" becomes Shift with 8. A lower-case letter is the bare key, and a capital
// adds Shift.
TEST(KeyLine, CharactersAreTheirUsKeys) {
  struct Case {
    const char* line;
    Codes codes;
  } cases[] = {
      {"2+3*4", {K::digit(2), K::shift(K::EQUALS), K::digit(3), K::shift(K::digit(8)), K::digit(4)}},
      {"sS", {K::letter('S'), K::shift(K::letter('S'))}},
      {"(-)^!%",
       {K::shift(K::digit(9)), K::MINUS, K::shift(K::digit(0)), K::shift(K::digit(6)), K::shift(K::digit(1)),
        K::shift(K::digit(5))}},
      {". ,=/\\", {K::PERIOD, K::SPACE, K::COMMA, K::EQUALS, K::SLASH, K::BACKSLASH}},
      // Controls and bytes beyond ASCII press no key.
      {"\t1\xC3\x97", {K::digit(1)}},
      {"", {}},
  };
  for (const Case& c : cases) {
    KeyLine line = KeyLine::parse(c.line);
    EXPECT_EQ(line.codes, c.codes) << c.line;
    EXPECT_FALSE(line.unknownChord) << c.line;
  }
}

// Modifiers may come in either order, and letter case does not matter inside a chord: <Ctrl+s>
// equals <Ctrl+S>. Symbols still bring their own Shift, so <Ctrl++> is Ctrl and Shift with the
// equals key. A ">" can be the key itself, as in <Ctrl+>>.
TEST(KeyLine, Chords) {
  struct Case {
    const char* line;
    Codes codes;
  } cases[] = {
      {"5<Ctrl+S>", {K::digit(5), K::ctrl(K::letter('S'))}},
      {"<Ctrl+s>", {K::ctrl(K::letter('S'))}},
      {"<Alt+Shift+5>", {K::shortcut(K::digit(5), false, true, true)}},
      {"<Shift+Alt+5>", {K::shortcut(K::digit(5), false, true, true)}},
      {"<Ctrl+=>", {K::ctrl(K::EQUALS)}},
      {"<Ctrl++>", {K::ctrl(K::shift(K::EQUALS))}},
      {"<Ctrl+Home><End>", {K::ctrl(K::HOME), K::END}},
      {"<Enter><Esc><Backspace><Delete><Insert>", {K::ENTER, K::ESCAPE, K::BACKSPACE, K::DELETE, K::INSERT}},
      {"<Left><Right><Up><Down><Space>", {K::LEFT, K::RIGHT, K::UP, K::DOWN, K::SPACE}},
      {"<F1><F12><Shift+F5>", {K::function(1), K::function(12), K::shift(K::function(5))}},
      {"<>><<>", {K::shift(K::PERIOD), K::shift(K::COMMA)}},
      {"<Ctrl+>>", {K::ctrl(K::shift(K::PERIOD))}},
  };
  for (const Case& c : cases) {
    KeyLine line = KeyLine::parse(c.line);
    EXPECT_EQ(line.codes, c.codes) << c.line;
    EXPECT_FALSE(line.unknownChord) << c.line;
  }
}

TEST(KeyLine, UnknownChordsTypeNothing) {
  struct Case {
    const char* line;
    const char* chord;
  } cases[] = {
      {"1<Foo>2", "<Foo>"},    {"<Ctrl+>", "<Ctrl+>"}, {"<F13>", "<F13>"},       {"<F0>", "<F0>"},
      {"2<Ctrl+S", "<Ctrl+S"}, {"<>", "<>"},           {"<Meta+S>", "<Meta+S>"},
  };
  for (const Case& c : cases) {
    KeyLine line = KeyLine::parse(c.line);
    // One bad chord discards the whole line: "1<Foo>2" yields no codes, not even for the 1 before
    // it. An unclosed chord is reported up to the end of the line.
    EXPECT_TRUE(line.codes.empty()) << c.line;
    EXPECT_EQ(line.unknownChord, c.chord) << c.line;
  }
}

// The keypad's shortcuts as the command line types them.
class TypedSessionTest : public ::testing::Test {
 protected:
  // Declared before the session, so it is constructed first and destroyed last, and covers the
  // session's whole lifetime.
  LogCapture log{{LogLevel::ERR}};
  CalculatorSession session{std::make_shared<MemoryStorageService>()};
  void SetUp() override { ASSERT_TRUE(session.start()); }
  // Returns the state after the line has been typed. Nothing is reset between calls.
  DisplaySnapshot type(const char* line) {
    EXPECT_TRUE(session.typeLine(line)) << line;
    return session.snapshot();
  }
};

TEST_F(TypedSessionTest, OverwriteModeAndFunctionPairsThroughTheKeys) {
  // Insert toggles to overwrite; max typed over min keeps min's "(".
  EXPECT_EQ(type("z1,2<Insert><Home>x").formula, "max(1,2");
  // The value belongs to the replaced function: max(1,2) is 2, where min would have given 1.
  EXPECT_EQ(session.snapshot().value, "2");
  EXPECT_FALSE(session.snapshot().insertMode);
  // Back to insert mode: 7 goes before 5.
  EXPECT_EQ(type("<Insert>5<Home>7").formula, "75");
  // Overwrite: a digit over a function removes its parenthesis.
  EXPECT_EQ(type("<Insert>z<Home>3").formula, "3");
}

TEST_F(TypedSessionTest, AnswerAfterAResultAndUnaryMinus) {
  type("2+3");
  EXPECT_EQ(type("*2").formula, "Ans×2");
  // The line before left the answer 5, so Ans×2 is 10, and the subtraction of 4 below continues
  // from that 10.
  EXPECT_EQ(session.snapshot().value, "10");
  // The minus key is the arithmetic "−", so it starts with Ans too.
  EXPECT_EQ(type("-4").formula, "Ans−4");
  EXPECT_EQ(session.snapshot().value, "6");
}

TEST_F(TypedSessionTest, InverseAndHyperbolicToggles) {
  DisplaySnapshot s = type("ih");
  EXPECT_EQ(s.status.substr(0, 13), "   Inv  Hyp  ");
  s = type("s0.5");
  EXPECT_EQ(s.formula, "sinh⁻¹ 0.5");
  // The toggles apply to one function: the s key used both up for sinh⁻¹, and the status columns
  // are blank again.
  EXPECT_EQ(s.status.substr(0, 13), "             ");
}

TEST_F(TypedSessionTest, ClearKeys) {
  type("7<Ctrl+S>");
  type("1+1");
  // F9 … F11 clear the modes, the memory and the history.
  type("<F7><F1>");
  EXPECT_EQ(session.snapshot().format, "SCIENTIFIC");
  type("<F9>");
  EXPECT_EQ(session.snapshot().format, "NORMAL_1");
  type("<F10>");
  EXPECT_EQ(session.snapshot().memory, 0.0);
  // Clearing the memory leaves the answer of 1+1 alone; it is F11 that resets it to 0 along with
  // the history.
  EXPECT_EQ(session.snapshot().answer, 2.0);
  type("<F11>");
  EXPECT_EQ(session.snapshot().history, "1/1");
  EXPECT_EQ(session.snapshot().answer, 0.0);
  // Esc clears the formula and shows the null result.
  DisplaySnapshot s = type("9<Left><Esc>");
  EXPECT_EQ(s.formula, "");
  EXPECT_EQ(s.display.digits, "0");
}

}  // namespace
}  // namespace abacor
