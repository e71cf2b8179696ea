/*
 * Drives the parser with scripted token lines and a small function set, and checks values,
 * recorded errors, assignments and the lifetime of the postfix form. eval() parses a source into
 * that form, runs it and writes the outcome to a record; unless asked to keep it, the form is
 * released at once. Faults in a formula are recorded in the result, while inconsistencies between
 * the operator and function tables are thrown. Nearly every test ends by checking that the factory
 * has its tokens back.
 */
#include <cmath>

#include "math/expression/errors/MathParserError.h"
#include "math/expression/support/ParserFixture.h"

namespace abacor {
namespace {

using test::ParserFixture;

class MathParserTest : public ParserFixture {};

struct ValueCase {
  const char* line;
  double expected;
};

// Precedence, associativity and the positions of prefix and postfix forms.
TEST_F(MathParserTest, Values) {
  context.setVariable("x", 3.0);
  const double sin30 = std::sin(M_PI / 6);
  // With x = 3, "sin 10 · x" is sin 30° = 0.5 because "·" binds tighter than the function, while
  // "sin 30 ◦ ( 3 )" is 0.5 * 3 = 1.5 because "◦" binds looser. Random functions and constants
  // have fixed values here: rand yields 0.5 and pi is 3, so "pi * 2" is exactly 6.
  const ValueCase cases[] = {
      {"2 + 3 * 4", 14},
      {"2 \u00D7 3 \u2212 1", 5},
      {"j:neg 2 ^ 2", -4},  // a leading sign binds looser than ^
      {"2 ^ j:neg 1", 0.5},
      {"j:neg 3 !", -6},
      {"2 ^ 3 ^ 2", 512},  // right-associative
      {"8 / 2 / 2", 2},    // left-associative
      {"j:sin 10 \u00B7 $x", 0.5},
      {"j:sin 15 ^ 1 \u00B7 2", sin30},
      {"j:sin 30 + 1", 1.5},
      {"j:sin 30 \u25E6 ( 3 )", 1.5},
      {"f:sin ( 30 ) \u00B2", std::sin(900 * M_PI / 180)},  // the postfix applies to the argument
      {"f:sin ( 30 ) + 1", 1.5},
      {"1 / 2 \u00B7 $x", 1.0 / 6},
      {"2 \u00B7 $x ^ 2", 18},
      {"2 ^ 3 \u00B7 $x", 24},
      {"f:logN ( 2 , 8 )", 3},
      {"f:max ( 1 , 7 , 2 )", 7},
      {"f:rand ( )", 0.5},
      {"j:rand 2", 0.5},
      {"f:randR ( )", 0.5},
      {"f:randR ( 1 , 2 , 3 )", 1.5},
      {"( 2 + 3 ) * 4", 20},
      {"#pi * 2", 6},
      {"f:deferred ( )", 42},  // a deferred number is evaluated at the end
  };
  for (const auto& c : cases) {
    const auto e = eval(c.line);
    // Stops the test at the first row with an error and prints its message, which tells more than
    // a comparison with NaN.
    ASSERT_FALSE(e.hasError()) << c.line << ": " << e.errorMessage().value_or("");
    EXPECT_NEAR(number(e), c.expected, 1e-12) << c.line;
    // A deferred number may not leak out: the result has to be a plain double by the time eval()
    // returns.
    EXPECT_TRUE(std::holds_alternative<double>(e.value())) << c.line;
  }
  EXPECT_TRUE(allTokensReturned());
}

// lenient is last and defaults to false, so only rows that test an unclosed bracket need to name
// it.
struct ErrorCase {
  const char* line;
  int type;
  const char* message;
  int index;
  bool lenient = false;
};

TEST_F(MathParserTest, Errors) {
  context.setVariable("x", 3.0);
  constexpr int S = MathExpression::SYNTAX_ERROR;
  constexpr int M = MathExpression::MATH_ERROR;
  // The index names the token that could not do its work. In "2 ^ neg ( 1 , 2 , 3 )" that is the
  // function at 2, not the list. In "1 + y" the undefined variable itself is blamed, at 2, but in
  // "y += 2" it is the operator at 1, which needs the old value. An unexpected end is placed just
  // past the last token, so "(" gives 1.
  const ErrorCase cases[] = {
      {"( )", S, "Unexpected right parenthesis.", 1},
      {"( 1 , )", S, "Unexpected right parenthesis.", 3},
      {"( , 1 )", S, "Unexpected comma.", 1},
      {"(", S, "Unexpected end of expression.", 1, true},
      {"f:sin (", S, "Not enough arguments for function \"sin\" (0, expected 1).", 0, true},
      {"f:max ( 1 )", S, "Not enough arguments for function \"max\" (1, expected 2..*).", 0},
      {"f:randR ( 1 , 2 , 3 , 4 )", S, "Too many arguments for function \"randR\" (4, expected 0..3).", 0},
      {"f:sin ( 1 , 2 )", S, "Too many arguments for function \"sin\" (2, expected 1).", 0},
      // A list after a function without parentheses, also inside another operand.
      {"j:neg ( 1 , 2 )", S, "Too many arguments for function \"neg\" (2, expected 1).", 0},
      {"2 ^ j:neg ( 1 , 2 , 3 )", S, "Too many arguments for function \"neg\" (3, expected 1).", 2},
      {"j:sin j:neg ( 1 , 2 )", S, "Too many arguments for function \"neg\" (2, expected 1).", 1},
      {"j:sin ( 1 , 2 ) + 1", S, "Too many arguments for function \"sin\" (2, expected 1).", 0},
      {"j:rand", S, "Not enough arguments for function \"rand\" (0, expected 1).", 0},
      {"j:logN 2", S, "Function \"logN\" requires parentheses.", 0},
      {"( 1 , 2 )", S, "Too many values (2).", -1},
      {"", S, "Empty result.", -1},
      {"2 = 5", S, "Invalid target for assignment operator \"=\".", 1},
      {"= 5", S, "Missing target for assignment operator \"=\".", 0},
      {"5 \u2192", S, "Missing target for assignment operator \"\u2192\".", 1},
      {"5 \u2192 3", S, "Invalid target for assignment operator \"\u2192\".", 1},
      {"1 + $y", S, "Undefined variable.", 2},
      {"$y += 2", S, "Undefined variable.", 1},
      {"#e + 1", S, "Undefined constant.", 0},
      {"+ 2", S, "Not enough operands for operator \"+\" (1, expected 2).", 0},
      {"2 *", S, "Not enough operands for operator \"*\" (1, expected 2).", 1},
      {"!", S, "Not enough operands for operator \"!\" (0, expected 1).", 0},
      {"f:sin ( + )", S, "Not enough operands for operator \"+\" (1, expected 2).", 2},
      {"1 / 0", M, "Division by zero.", 1},
      {"2 + 1 / ( 3 - 3 )", M, "Division by zero.", 3},
      {"( 2", S, "Mismatched left parenthesis.", 0},
  };
  for (const auto& c : cases) {
    // Set for each row because the flag stays on the lexer. Strict checking would report the open
    // bracket of "(" or "sin (" before the parser could find the missing operand or argument.
    lexer.setLenientBracketChecking(c.lenient);
    const auto e = eval(c.line);
    EXPECT_EQ(e.errorType(), c.type) << c.line;
    EXPECT_EQ(e.errorMessage().value_or("<none>"), c.message) << c.line;
    EXPECT_EQ(e.errorIndex(), c.index) << c.line;
    // A failed run leaves NaN as its value, so a stale number from an earlier run cannot be
    // mistaken for a result.
    EXPECT_TRUE(std::isnan(number(e))) << c.line;
    // The postfix form is dropped on failure, and with it the tokens the next line counts.
    EXPECT_FALSE(e.hasRPN()) << c.line;
    EXPECT_TRUE(allTokensReturned()) << c.line;
  }
  EXPECT_EQ(eval("1 / 0").errorName(), "Math error");
  EXPECT_EQ(eval("( )").errorName(), "Syntax error");
}

TEST_F(MathParserTest, LexerErrorsKeepTheLexersPosition) {
  // The scripted failure comes after "1 +" has been read, so the parser has to give back tokens it
  // already holds.
  lexer.failAt(2);
  const auto e = eval("1 + 2 + 3");
  EXPECT_EQ(e.errorMessage().value_or(""), "Scripted failure.");
  EXPECT_EQ(e.errorIndex(), 2);
  EXPECT_TRUE(allTokensReturned());
}

TEST_F(MathParserTest, Assignments) {
  auto e = eval("$x = 5");
  EXPECT_EQ(number(e), 5);
  EXPECT_EQ(realValue(*context.getVariable("x")), 5);

  e = eval("4 \u2192 $y");
  EXPECT_EQ(number(e), 4);
  EXPECT_EQ(realValue(*context.getVariable("y")), 4);

  // Sets x back to 3, since the first assignment left 5 there, the very value expected from 3 + 2.
  context.setVariable("x", 3.0);
  e = eval("$x += 2");  // the new value for the "=" forms
  EXPECT_EQ(number(e), 5);
  EXPECT_EQ(realValue(*context.getVariable("x")), 5);

  context.setVariable("M", 3.0);
  e = eval("2 \u2192+ $M");  // the source value for the "→" forms
  EXPECT_EQ(number(e), 2);
  EXPECT_EQ(realValue(*context.getVariable("M")), 5);

  // M holds 5 from the step before, so the result is 5 - 10 = -5; with the operands swapped it
  // would be 5.
  e = eval("10 \u2192- $M");  // the variable is the left operand
  EXPECT_EQ(realValue(*context.getVariable("M")), -5);

  e = eval("7 \u2192M");  // the memory key's token names its target already
  EXPECT_EQ(number(e), 7);
  EXPECT_EQ(realValue(*context.getVariable("M")), 7);

  // "=" groups from the right: b receives 3 first, and the value of that assignment is then stored
  // in a.
  e = eval("$a = $b = 1 + 2");
  EXPECT_EQ(number(e), 3);
  EXPECT_EQ(realValue(*context.getVariable("a")), 3);
  EXPECT_EQ(realValue(*context.getVariable("b")), 3);
  EXPECT_TRUE(allTokensReturned());
}

TEST_F(MathParserTest, AKeptPostfixFormIsEvaluatedAgainstTheCurrentVariables) {
  context.setVariable("x", 2.0);
  // The second argument keeps the postfix form, so its tokens stay out of the factory until the
  // form is disposed of.
  auto e = eval("$x * 10", true);
  EXPECT_EQ(number(e), 20);
  EXPECT_TRUE(e.hasRPN());
  EXPECT_FALSE(allTokensReturned());

  // Records evaluated in between reuse a released form of their own, never the kept one.
  EXPECT_EQ(number(eval("1 + 2 * 3")), 7);
  EXPECT_EQ(number(eval("( 8 - 2 ) / 3")), 2);
  context.setVariable("x", 4.0);
  // Runs the kept form without reading the source again; x is looked up anew, giving 4 * 10.
  EXPECT_EQ(number(e.eval()), 40);
  context.unsetVariable("x");
  EXPECT_EQ(e.eval().errorMessage().value_or(""), "Undefined variable.");
  context.setVariable("x", 1.0);
  EXPECT_FALSE(e.eval().hasError());  // the outcome of the previous run is cleared
  EXPECT_EQ(number(e), 10);

  // clone() copies the record but not the form, so disposing of it through e takes it from the
  // copy too.
  const MathExpression copy = e.clone();
  e.disposeRPN();
  EXPECT_FALSE(e.hasRPN());
  EXPECT_FALSE(copy.hasRPN());  // the form is shared
  EXPECT_TRUE(allTokensReturned());
  try {
    // With no form left there is nothing to run. That is a misuse by the caller, so it is thrown
    // and not recorded.
    e.eval();
    FAIL();
  } catch (const MathParserError& error) {
    EXPECT_STREQ(error.what(), "Unparsed expression.");
    EXPECT_EQ(error.index(), -1);
  }
}

TEST_F(MathParserTest, ParseAloneKeepsTheForm) {
  // parse() stops before evaluation, so the record has a form but its value is still NaN.
  auto e = parser.parse(source("2 + 2"));
  EXPECT_TRUE(e.hasRPN());
  EXPECT_TRUE(std::isnan(number(e)));
  // The record remembers its parser, which is how e.eval() can work without being given one.
  EXPECT_EQ(e.mathParser(), &parser);
  EXPECT_EQ(number(e.eval()), 4);
  e.reset();  // releases the form
  EXPECT_TRUE(allTokensReturned());

  // Asking to keep the form has no effect when the formula fails.
  auto failed = parser.eval(source("( )"), true);
  EXPECT_TRUE(failed.hasError());
  EXPECT_FALSE(failed.hasRPN());
}

TEST_F(MathParserTest, InternalInconsistenciesAreRaised) {
  // "Ċ" has an operator record but no function; the call raises rather than recording.
  try {
    eval("2 \u010A 3");
    FAIL();
  } catch (const MathParserError& e) {
    EXPECT_STREQ(e.what(), "Unknown operator: \u010A.");
    EXPECT_EQ(e.index(), 1);
    EXPECT_EQ(e.expression(), nullptr);  // the record made by the call is gone
  }
  // This record belongs to the test and outlives the throw, so the error can point to it; a record
  // made inside the call cannot be handed out that way.
  MathExpression record;
  try {
    parser.eval(source("2 \u010A 3"), false, record);
    FAIL();
  } catch (const MathParserError& e) {
    EXPECT_EQ(e.expression(), &record);
  }
  // Throwing must not lose tokens either: those taken before the exception have to be back in the
  // factory.
  EXPECT_TRUE(allTokensReturned());
  try {
    eval("5 \u010A 2");
    FAIL();
  } catch (const MathParserError& e) {
    EXPECT_STREQ(e.what(), "Unknown operator: \u010A.");
    EXPECT_EQ(e.index(), 1);
  }
  EXPECT_TRUE(allTokensReturned());
  try {
    eval("j:nothing 2");
    FAIL();
  } catch (const MathParserError& e) {
    EXPECT_STREQ(e.what(), "Unknown function: nothing.");
  }
  EXPECT_TRUE(allTokensReturned());
  // Gives "*" a function of three parameters although the infix operator supplies two operands. It
  // comes last because it changes the registry for the rest of the test.
  fun.addFun("*", [](const MathValue& x, const MathValue&, const MathValue&) { return x; });
  EXPECT_THROW(eval("2 * 3"), MathParserError);  // "Invalid operator function: *"
  EXPECT_TRUE(allTokensReturned());
}

TEST_F(MathParserTest, TheValueHookSeesWhatEntersAndLeavesOperations) {
  std::vector<double> seen;
  // The hook sees a value on its way in or out and may replace or refuse it. The range check
  // stands before push_back, so a refused value is not listed in seen.
  parser.setValueTransform([&](const MathValue& v) {
    const double x = realValue(v);
    if (std::fabs(x) >= 1e100) throw ArithmeticError("Out of range.");
    seen.push_back(x);
    return v;
  });
  context.setVariable("x", 3.0);
  EXPECT_EQ(number(eval("2 + $x")), 5);
  EXPECT_EQ(seen, (std::vector<double>{2, 3, 5}));  // number, variable, result; not the end again

  // seen collects across calls and has to be emptied before each new sequence is compared.
  seen.clear();
  EXPECT_EQ(number(eval("$y = 4")), 4);
  EXPECT_EQ(seen, (std::vector<double>{4, 4, 4}));  // number, stored value, result

  seen.clear();
  context.setVariable("M", 1.0);
  eval("2 \u2192+ $M");
  // M starts at 1, so 1 + 2 = 3 is stored, while the result is the source value 2.
  EXPECT_EQ(seen, (std::vector<double>{2, 1, 3, 2}));  // number, variable, stored, result

  seen.clear();
  eval("#pi");
  EXPECT_EQ(seen, (std::vector<double>{3}));

  auto typed = eval("1 + 1e100");  // a typed number fails while parsing: a syntax error
  EXPECT_EQ(typed.errorType(), MathExpression::SYNTAX_ERROR);
  EXPECT_EQ(typed.errorMessage().value_or(""), "Out of range.");
  EXPECT_EQ(typed.errorIndex(), 2);

  // Both operands are below the limit and pass; the product reaches 1e100 and is refused, so the
  // error sits at the "*", index 1.
  auto result = eval("1e50 * 1e50");  // a result fails while evaluating: a math error
  EXPECT_EQ(result.errorType(), MathExpression::MATH_ERROR);
  EXPECT_EQ(result.errorMessage().value_or(""), "Out of range.");
  EXPECT_EQ(result.errorIndex(), 1);
  EXPECT_TRUE(allTokensReturned());
}

TEST_F(MathParserTest, DebugTextOfTheRecord) {
  // Parts that do not apply are left out: the error fields on success, the source when the record
  // was made from a value.
  EXPECT_EQ(eval("2 + 3").toString(), "[MathExpression source=\"2+3\" value=5]");
  EXPECT_EQ(eval("j:sin 30 \u2192M").toString(),
            "[MathExpression source=\"sin 30M\u2192\" value=0.49999999999999994]");
  EXPECT_EQ(
      eval("1 / 0").toString(),
      "[MathExpression source=\"1/0\" value=NaN errorName=\"Math error\" errorMessage=\"Division by zero.\" "
      "errorIndex=1]");
  EXPECT_EQ(MathExpression::fromValue(2.0).toString(), "[MathExpression value=2]");
  // "null" means that no value was set, as distinct from the NaN of a failed formula.
  EXPECT_EQ(MathExpression().toString(), "[MathExpression value=null]");
}

TEST_F(MathParserTest, RecordsFromValuesAndErrors) {
  MathExpression record = eval("1 + 1");
  // Writing into an existing record replaces its earlier outcome and clears its link to the
  // parser. The value becomes NaN, whereas the freshly made error record below holds no value.
  MathExpression::fromError(std::string("1+"), MathExpression::SYNTAX_ERROR, "Bad.", 1, record);
  EXPECT_EQ(record.errorName(), "Syntax error");
  EXPECT_EQ(record.mathParser(), nullptr);
  EXPECT_TRUE(std::isnan(number(record)));
  const auto fresh = MathExpression::fromError(std::string("x"), MathExpression::MATH_ERROR, "Bad.");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(fresh.value()));
  EXPECT_EQ(fresh.errorIndex(), -1);
  // Storing a value also clears the error that the record held.
  MathExpression::fromValue(3.0, record);
  EXPECT_FALSE(record.hasError());
  EXPECT_EQ(number(record), 3);
}

// The hot path: a warm parser on a reused record makes no new tokens, however often it runs.
TEST_F(MathParserTest, AMillionWarmEvaluationsMakeNoNewTokens) {
  context.setVariable("x", 2.0);
  // With x = 2 this is -(2 ^ 2) + max(1, 2 * 3) * sin 30° = -4 + 6 * 0.5 = -1, stored in y. It
  // covers a sign, an argument list, an implied product and an assignment in one line.
  IMathTokenProvider* formula = source("j:neg 2 ^ 2 + f:max ( 1 , $x \u00B7 3 ) * j:sin 30 \u2192 $y");
  MathExpression record;
  // The warm-up run: it makes the tokens the formula needs and leaves them in the pool. The counts
  // are taken after it, since a first run has to create tokens.
  parser.eval(formula, false, record);
  ASSERT_FALSE(record.hasError()) << record.errorMessage().value_or("");
  const auto created = factory.createdCount();
  const auto pooled = factory.pooledCount();
  for (int i = 0; i < 1000000; ++i) parser.eval(formula, false, record);
  EXPECT_EQ(factory.createdCount(), created);
  // An unchanged pool shows that the runs put back as many tokens as they took.
  EXPECT_EQ(factory.pooledCount(), pooled);
  EXPECT_NEAR(number(record), -1, 1e-12);
}

}  // namespace
}  // namespace abacor
