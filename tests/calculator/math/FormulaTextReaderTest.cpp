// Reading formula text into keypad tokens: every text form, the refusals with their columns,
// and the round trip of the editor's text for formulas typed on the keypad.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calculator/display/FormulaTokenCellText.h"
#include "calculator/keypad/KeyActionTable.h"
#include "calculator/math/FormulaTextReader.h"
#include "calculator/support/KeypadDriver.h"
#include "calculator/support/SessionTokens.h"
#include "math/expression/MathParser.h"

namespace abacor {
namespace {

class FormulaTextReaderTest : public ::testing::Test {
 protected:
  KeypadDriver app;
  FormulaTextReader reader{*app.session().appController().mathParser()->mathFun()};

  std::string read(const std::string& text) { return describeTokens(reader.read(text)); }
};

struct Reading {
  const char* text;
  const char* tokens;
};

TEST_F(FormulaTextReaderTest, ReadsEveryForm) {
  const Reading table[] = {
      // Numbers and exponents.
      {"2.5e-3", "2.5e − 3"},
      {"1e+5", "1e + 5"},
      {"1e\u22125", "1e − 5"},
      {".5", ".5"},
      {"2e", "2 c:e"},
      {"2e3", "2e3"},
      // The exponent key at a number's start, and the constant e elsewhere.
      {"e5", "e5"},
      {"2+e-3", "2 + e − 3"},
      {"(e5)", "( e5 )"},
      {"e", "c:e"},
      {"e(2)", "c:e ( 2 )"},
      {"e + 1", "c:e + 1"},
      // Operators by symbol and ASCII form.
      {"1+2-3\u22124", "1 + 2 − 3 − 4"},
      {"2*3\u00D74\u00B75", "2 × 3 × 4 × 5"},
      {"6/3\u00F72", "6 ÷ 3 ÷ 2"},
      {"2^3", "2 ^ 3"},
      {"3\u00B2\u00B3\u207B\u00B9!", "3 ² ³ ⁻¹ !"},
      {"7\\2", "7 \\ 2"},
      {"7 mod 2", "7 % 2"},
      {"7%2", "7 % 2"},
      {"50%", "50 ṗ"},
      {"50%+1", "50 ṗ + 1"},
      {"%3", "% 3"},
      {"mod 3", "% 3"},
      {"A% modeⁿ1", "v:A ṗ % j:expE 1"},
      {"7 mod (-3)", "7 % ( − 3 )"},
      {"5\u1E57", "5 ṗ"},
      {"3\u207F\u221A8", "3 ⁿ√ 8"},
      // Assignments.
      {"A:=2", "v:A a:= 2"},
      {"B=3", "v:B a:= 3"},
      {"5\u2192M", "5 a:→:M"},
      {"5\u2192M+", "5 a:→+:M"},
      {"5\u2192M\u2212", "5 a:→-:M"},
      {"5\u2192M-", "5 a:→-:M"},
      // Functions by name, alias and symbol.
      {"sin(30)", "j:sin ( 30 )"},
      {"sin 30", "j:sin 30"},
      {"sin30", "j:sin 30"},
      {"sinh1", "j:sinh 1"},
      {"asin 1", "j:arcsin 1"},
      {"sin\u207B\u00B9 1", "j:arcsin 1"},
      {"tanh\u207B\u00B9(0)", "j:arctanh ( 0 )"},
      {"\u221A2", "j:sqrt 2"},
      {"sqrt(2)", "j:sqrt ( 2 )"},
      {"\u00B3\u221A8", "j:curt 8"},
      {"10\u207F2", "j:exp10 2"},
      {"e\u207F1", "j:expE 1"},
      {"lg 100", "j:log10 100"},
      {"ld 8", "j:log2 8"},
      {"log2(8)", "j:log2 ( 8 )"},
      {"logN(2,8)", "j:logN ( 2 , 8 )"},
      {"random", "j:rand"},
      {"max(3,7)", "f:max ( 3 , 7 )"},
      {"min (1,2)", "f:min ( 1 , 2 )"},
      {"randomRange(1,2)", "f:randR ( 1 , 2 )"},
      {"roundToDigits(1.25,1)", "f:roundD ( 1.25 , 1 )"},
      {"roundN(7,5)", "f:roundN ( 7 , 5 )"},
      {"abs(-2)", "j:abs ( − 2 )"},
      {"gcd(12,18)", "f:gcd ( 12 , 18 )"},
      // Aliases people type, and function names in any case where nothing else reads.
      {"exp(1)", "j:expE ( 1 )"},
      {"cbrt(27)", "j:curt ( 27 )"},
      {"nCr(5,2)", "f:ncr ( 5 , 2 )"},
      {"nPr(5,2)", "f:npr ( 5 , 2 )"},
      {"ans+1", "v:Ans + 1"},
      {"SIN(30)", "j:sin ( 30 )"},
      {"Sqrt 4", "j:sqrt 4"},
      {"ABS(-2)", "j:abs ( − 2 )"},
      {"EXP 1", "j:expE 1"},
      {"NCR(5,2)", "f:ncr ( 5 , 2 )"},
      {"LG 100", "j:log10 100"},
      {"Asin 30", "v:A j:sin 30"},
      {"MAX", "v:M v:A v:X"},
      // Constants, variables, brackets.
      {"2pi", "2 c:pi"},
      {"2\u03C0", "2 c:pi"},
      {"e i", "c:e c:i"},
      {"M+Ans", "v:M + v:Ans"},
      {"AB", "v:A v:B"},
      {"AAns", "v:A v:Ans"},
      {"Xrand3", "v:X v:rand3"},
      {"rand3", "v:rand3"},
      {"eln 2", "c:e j:ln 2"},
      {"Amax(1,2)", "v:A f:max ( 1 , 2 )"},
      {"(1+2)", "( 1 + 2 )"},
      // Blanks: dropped, except where the two sides would read differently together.
      {"  1 +\t2\n", "1 + 2"},
      {"2 3", "2 ␣ 3"},
      {"1 .5", "1 ␣ .5"},
      {"2 e3", "2 ␣ e3"},
      {"2e 3", "2 c:e ␣ 3"},
      {"2e -3", "2 c:e ␣ − 3"},
      {"2e- 3", "2 c:e − ␣ 3"},
      {"2 \u00B3 \u221A8", "2 ³ ␣ j:sqrt 8"},
      {"10\u207F \u221A4", "j:exp10 ␣ j:sqrt 4"},
      {"expE sqrt 4", "j:expE ␣ j:sqrt 4"},
      {"2\u00B3sqrt(8)", "2 ³ ␣ j:sqrt ( 8 )"},
      {"5\u2192M +1", "5 a:→:M ␣ + 1"},
      {"", ""},
      // Texts two formulas show alike read as one of them.
      {"10\u207F\u221A8", "10 ⁿ√ 8"},
      {"e\u207F\u221A8", "c:e ⁿ√ 8"},
      {"110\u207F", "1 j:exp10"},
  };
  for (const Reading& row : table) {
    EXPECT_EQ(read(row.text), row.tokens) << row.text;
  }
}

TEST_F(FormulaTextReaderTest, RefusesTextNamingTheFirstUnreadablePart) {
  const Reading table[] = {
      {"sine(30)", "Unknown name \"sine\" at column 1."},
      {"2+log(100)", "Unknown name \"log\" at column 3: use lg (base 10), ln (base e) or logN(base, x)."},
      {"LOG(100)", "Unknown name \"LOG\" at column 1."},
      {"a+1", "Unknown name \"a\" at column 1."},
      {"ANS", "Unknown name \"ANS\" at column 1."},
      {"2ex", "Unknown name \"ex\" at column 2."},
      {"\u03C0+x", "Unknown name \"x\" at column 3."},
      {"2$", "Unexpected character \"$\" at column 2."},
      {"1+[2]", "Unexpected character \"[\" at column 3."},
      {"5\u2192A", "Unexpected character \"\u2192\" at column 2."},
      {"2\u207F", "Unexpected character \"\u207F\" at column 2."},
      {"1\x01", "Unexpected character U+0001 at column 2."},
      {"7 mod -3", "Expected a number, name or \"(\" after \"mod\" at column 3."},
      {"7mod", "Expected a number, name or \"(\" after \"mod\" at column 2."},
      {"max 3", "Missing \"(\" after \"max\" at column 1."},
      {"2Amin", "Missing \"(\" after \"min\" at column 3."},
      {"\u03C0\xFF", "Invalid UTF-8 at column 2."},
      {"1\xE2\x88", "Invalid UTF-8 at column 2."},
      {"\xC0\x80", "Invalid UTF-8 at column 1."},
  };
  for (const Reading& row : table) {
    try {
      reader.read(row.text);
      ADD_FAILURE() << "read " << row.text;
    } catch (const FormulaTextError& e) {
      EXPECT_STREQ(e.what(), row.tokens);
    }
  }
}

// Keys the generator types, with the pairs left out that the editor shows like another
// formula (they read as that one, see ReadsEveryForm): the unary "-" (shown "-", read "−"),
// modulo (shown "%"), blanks and the exponent "e" other than between digits or at a number's
// start after an operator or bracket, the constant e before a digit or a sign, the constant
// e right after a digit, "√" after "³", "10ⁿ" or "eⁿ", and a sign after "→M".
class KeypadFormulas {
 public:
  explicit KeypadFormulas(unsigned seed) : random_(seed) {
    MathTokenCache& cache = MathTokenCache::instance();
    for (const KeyAction& a : KeyActionTable::actions()) {
      if (a.command != KeyCommand::INPUT_TOKEN || a.id == "opUnaryMinus" || a.id == "opModulo") continue;
      const TokenKey& k = a.token;
      if (k.kind == MathToken::BLANK) continue;
      if (k.kind == MathToken::NUMBER_CHAR) {
        keys_.push_back(cache.getNumberCharToken(k.text));
      } else if (k.kind == MathToken::VARIABLE || k.kind == MathToken::CONSTANT) {
        keys_.push_back(cache.getIdentifierToken(k.kind, k.text));
      } else if (k.kind == MathToken::OP_ASSIGN) {
        keys_.push_back(cache.getOpAssignToken(k.text));
      } else if (k.text.empty()) {
        keys_.push_back(cache.getMathToken(k.kind));
      } else {
        keys_.push_back(cache.getOperatorToken(k.kind, k.text));
      }
    }
    for (const char* f : {"sin", "cosh", "arctan", "arcsinh"})
      keys_.push_back(cache.getOperatorToken(MathToken::FUN_JUXTA, f));
    for (const char* op : {"\u2192", "\u2192+", "\u2192-"}) keys_.push_back(cache.getOpAssignToken(op, "M"));
  }

  // The next key to type after the previous one (none at the start).
  const MathToken* next(const MathToken* previous) {
    for (;;) {
      const MathToken* t = keys_[random_() % keys_.size()];
      if (fits(previous, t)) return t;
    }
  }
  // Whether a formula may end after this token.
  static bool mayEnd(const MathToken* t) { return !(isChar(t, "e") || t->type() == MathToken::BLANK); }
  // A digit or ".": a blank between two of them stays.
  static bool isDigit(const MathToken* t) {
    return t && t->type() == MathToken::NUMBER_CHAR && !isChar(t, "e");
  }

 private:
  std::mt19937 random_;
  std::vector<const MathToken*> keys_;

  static bool isChar(const MathToken* t, const char* c) {
    return t && t->type() == MathToken::NUMBER_CHAR && static_cast<const NumberCharToken*>(t)->value() == c;
  }
  static bool isConstantE(const MathToken* t) {
    return t && t->type() == MathToken::CONSTANT && static_cast<const IdentifierToken*>(t)->name() == "e";
  }
  static bool isOp(const MathToken* t, std::string_view op) {
    return t && (t->type() == MathToken::OPERATOR || t->type() == MathToken::FUN_JUXTA) &&
           static_cast<const OperatorToken*>(t)->op() == op;
  }
  // Where an operand may start and the text before does not end in a letter (the exponent
  // key at a number's start: "2+e5", "(e5").
  static bool startsOperand(const MathToken* previous) {
    if (previous == nullptr) return true;
    switch (previous->type()) {
      case MathToken::OPERATOR:
      case MathToken::LEFT_PAREN:
      case MathToken::RIGHT_PAREN:
      case MathToken::LIST_SEP:
      case MathToken::OP_ASSIGN:
        return true;
      default:
        return false;
    }
  }
  bool fits(const MathToken* previous, const MathToken* t) {
    if (isChar(previous, "e") || (previous && previous->type() == MathToken::BLANK))
      return isDigit(t) && !isChar(t, ".");
    if (isChar(t, "e")) return isDigit(previous) || startsOperand(previous);
    // The constant e before a digit or a sign shows as the exponent key's "e5", "e+5".
    if (isConstantE(previous)) return !isDigit(t) && !isOp(t, "+") && !isOp(t, "\u2212") && !isOp(t, "-");
    if (isConstantE(t)) return !isDigit(previous);
    if (isOp(t, "sqrt")) return !(isOp(previous, "³") || isOp(previous, "exp10") || isOp(previous, "expE"));
    if (previous && previous->type() == MathToken::OP_ASSIGN && (isOp(t, "+") || isOp(t, "−")))
      return static_cast<const OpAssignToken*>(previous)->op() == "=";
    return true;
  }
};

TEST_F(FormulaTextReaderTest, EditorTextOfKeypadFormulasReadsBackAsTheSameTokens) {
  KeypadFormulas formulas(20261224);
  const MathToken* blank = MathTokenCache::instance().getMetaToken(MathToken::BLANK, " ");
  std::mt19937 lengths(7);
  for (int n = 0; n < 2000; ++n) {
    app.session().keypadController().clearAC();
    const MathToken* previous = nullptr;
    const int length = 1 + static_cast<int>(lengths() % 12);
    for (int i = 0; i < length || (previous && !KeypadFormulas::mayEnd(previous)); ++i) {
      const MathToken* t = formulas.next(previous);
      if (KeypadFormulas::isDigit(previous) && KeypadFormulas::isDigit(t) && lengths() % 8 == 0) {
        app.session().keypadController().inputToken(blank);
        app.session().settle();
      }
      app.session().keypadController().inputToken(t);
      app.session().settle();
      previous = app.model().getTokenAt(app.model().numTokens() - 1).token();
    }
    const std::string text = FormulaTokenCellText::formulaText(app.model().tokens());
    std::string readBack;
    try {
      readBack = read(text);
    } catch (const FormulaTextError& e) {
      readBack = e.what();
    }
    ASSERT_EQ(readBack, shownFormula(app.model())) << "text: " << text;
  }
}

TEST_F(FormulaTextReaderTest, PasteIsOneEditAtTheCaretAndAFormulaOfItsOwnAfterAResult) {
  CalculatorSession& s = app.session();
  press(s, "1 2");
  s.keypadController().moveCaretLeft();
  int tokensChanges = 0;
  app.model().addEventListener("tokensChange", [&](const Event&) { ++tokensChanges; });
  s.keypadController().inputTokens(reader.read("+3×"));
  EXPECT_EQ(tokensChanges, 1);
  EXPECT_EQ(shownFormula(app.model()), "1 + 3 × 2");
  EXPECT_EQ(app.viewModel().caretIndex(), 4);
  s.keypadController().equals();
  s.keypadController().inputTokens(reader.read("\u22122"));
  EXPECT_EQ(shownFormula(app.model()), "− 2");
  s.keypadController().equals();
  EXPECT_EQ(app.model().answerVariable(), -2.0);
  tokensChanges = 0;
  s.keypadController().inputTokens({});
  EXPECT_EQ(tokensChanges, 0);
}

}  // namespace
}  // namespace abacor
