// Typical calculator formulas, parsed and evaluated afresh each time: our engine on keypad token
// streams (typed number characters, operators, functions, brackets) against muparser on the
// same formulas as text (SetExpr + Eval; degrees converted to radians in the text). One
// benchmark iteration is one formula, so the time per iteration is the time per formula.
// The WebAssembly build has no muparser: there BM_eval_formulas checks only that every formula
// evaluates, and its peer is the native build's BM_eval_formulas (scripts/wasm-bench).
#include <benchmark/benchmark.h>
#ifdef ABACOR_BENCH_MUPARSER
#include <muParser.h>
#endif

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/display/StatusBarText.h"
#include "calculator/math/lexers/FormulaTokenVectorMathTokenProvider.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/session/CalculatorSession.h"
#include "calculator/session/DisplaySnapshot.h"
#include "calculator/session/KeyLine.h"
#include "io/MemoryStorageService.h"
#include "math/expression/MathEngine.h"
#include "support/AllocCounter.h"
#include "support/TypedFormulas.h"
#include "utils/Errors.h"

namespace {

using namespace abacor;

struct Formula {
  // Blank-separated keypad items: digits, "." and "e" are typed characters; f:name is a
  // function with parentheses (its "(" follows), j:name one without.
  const char* tokens;
  const char* muparser;
};

const Formula FORMULAS[] = {
    {"2 + 3 \u00D7 4", "2+3*4"},
    {"( 1 + 2 ) \u00D7 ( 3 + 4 )", "(1+2)*(3+4)"},
    {"j:sin 30", "sin(30*_pi/180)"},
    {"f:cos ( 60 ) + f:sin ( 30 )", "cos(60*_pi/180)+sin(30*_pi/180)"},
    {"1 \u00F7 2 + 1 \u00F7 3 + 1 \u00F7 4", "1/2+1/3+1/4"},
    {"3.14159 \u00D7 2.5 ^ 2", "3.14159*2.5^2"},
    {"f:ln ( 10 ) \u00D7 f:log10 ( 1000 )", "ln(10)*log10(1000)"},
    {"f:sqrt ( 2 ) \u00D7 f:sqrt ( 8 )", "sqrt(2)*sqrt(8)"},
    {"f:max ( 1 , 5 , 3 ) + f:min ( 4 , 2 )", "max(1,5,3)+min(4,2)"},
    {"2 ^ 10 \u2212 1000", "2^10-1000"},
    {"f:tan ( 45 ) \u00D7 f:cos ( 0 )", "tan(45*_pi/180)*cos(0*_pi/180)"},
    {"( 2 + 3 ) \u00D7 ( 4 \u2212 1 ) \u00F7 5", "(2+3)*(4-1)/5"},
    {"1.5e3 + 2.5e \u2212 2", "1.5e3+2.5e-2"},
    {"f:abs ( \u2212 7 ) + 0.5", "abs(-7)+0.5"},
    {"f:expE ( 1 ) ^ 2", "exp(1)^2"},
    {"f:arctan ( 1 ) \u00D7 4", "atan(1)*180/_pi*4"},
    {"100 \u00D7 ( 1 + 0.05 ) ^ 10", "100*(1+0.05)^10"},
    {"9.81 \u00D7 12.5 ^ 2 \u00F7 2", "9.81*12.5^2/2"},
    {"f:sqrt ( 3 ^ 2 + 4 ^ 2 )", "sqrt(3^2+4^2)"},
    {"( ( 1.25 + 2.75 ) \u00D7 3 \u2212 4 \u00F7 2 ) ^ 2 + f:sin ( 30 ) \u00D7 f:cos ( 60 ) \u2212 f:sqrt ( "
     "144 ) + 17",
     "((1.25+2.75)*3-4/2)^2+sin(30*_pi/180)*cos(60*_pi/180)-sqrt(144)+17"},
};
constexpr std::size_t FORMULA_COUNT = std::size(FORMULAS);

// Percentages and a complex product, measured with the formulas above (the keyboard set of
// the app benchmark has none of them). The peer has neither: it computes the percentage of
// the left operand itself, and the real part of the complex product; ours is compared by
// that real part.
const Formula MORE_FORMULAS[] = {
    {"120 \u2212 15 \u1E57", "120-120*15/100"},
    {"( 50 + 10 ) \u1E57 \u00D7 200 \u00D7 5 \u1E57", "(50+10)/100*200*5/100"},
    {"( 3 + 4 #i ) \u00D7 ( 1 \u2212 2 #i )", "3*1-4*(-2)"},
};
constexpr std::size_t EVAL_COUNT = FORMULA_COUNT + std::size(MORE_FORMULAS);

const Formula& evalFormula(std::size_t i) {
  return i < FORMULA_COUNT ? FORMULAS[i] : MORE_FORMULAS[i - FORMULA_COUNT];
}

#ifdef ABACOR_BENCH_MUPARSER
// The real part of a complex value, the real value of any other.
double comparable(const MathValue& value) {
  if (const auto* z = std::get_if<ComplexNumber>(&value)) return z->re();
  return realValue(value);
}
#endif

// A formula as the keypad builds it: formula tokens over the shared tokens of the cache.
void fill(FormulaTokenList& list, MathTokenCache& cache, const std::string& line) {
  std::istringstream in(line);
  std::string item;
  const auto add = [&](const MathToken* token) { list.add(std::make_unique<FormulaToken>(token)); };
  while (in >> item) {
    if (item.find_first_not_of("0123456789.e") == std::string::npos) {
      for (const char c : item) add(cache.getNumberCharToken(std::string(1, c)));
    } else if (item == "(") {
      add(cache.getMathToken(MathToken::LEFT_PAREN));
    } else if (item == ")") {
      add(cache.getMathToken(MathToken::RIGHT_PAREN));
    } else if (item == ",") {
      add(cache.getMathToken(MathToken::LIST_SEP));
    } else if (item.rfind("f:", 0) == 0) {
      add(cache.getOperatorToken(MathToken::FUN_PAREN, item.substr(2)));
    } else if (item.rfind("j:", 0) == 0) {
      add(cache.getOperatorToken(MathToken::FUN_JUXTA, item.substr(2)));
    } else if (item.rfind("#", 0) == 0) {
      add(cache.getIdentifierToken(MathToken::CONSTANT, item.substr(1)));
    } else {
      add(cache.getOperatorToken(MathToken::OPERATOR, item));
    }
  }
}

// The engine as the app builds it, with a value filter like the app's.
struct Engine {
  Engine() {
    parser.setValueTransform([](const MathValue& value) {
      if (const double* x = std::get_if<double>(&value); x && !(std::fabs(*x) < 1e100)) {
        throw ArithmeticError("Out of range.");
      }
      return value;
    });
    engine.context().setConstant("i", ComplexNumber(0, 1));
    for (std::size_t i = 0; i < EVAL_COUNT; ++i) fill(formulas[i], cache, evalFormula(i).tokens);
  }

  MathEngine engine;
  MathParser& parser = engine.parser();
  MathTokenCache cache;
  FormulaTokenList formulas[EVAL_COUNT];
  // The app's one provider, pointed at each formula in turn.
  FormulaTokenVectorMathTokenProvider provider;

  MathExpression& eval(std::size_t i, MathExpression& record) {
    provider.setSource(&formulas[i]);
    return parser.eval(&provider, false, record);
  }
};

void BM_eval_formulas(benchmark::State& state) {
  Engine engine;
  MathExpression record;
  // Both sides must compute the same values.
#ifdef ABACOR_BENCH_MUPARSER
  mu::Parser peer;
  for (std::size_t i = 0; i < EVAL_COUNT; ++i) {
    engine.eval(i, record);
    peer.SetExpr(evalFormula(i).muparser);
    const double ours = comparable(record.value());
    const double theirs = peer.Eval();
    if (record.hasError() || !(std::fabs(ours - theirs) <= 1e-9 * std::fmax(1, std::fabs(theirs)))) {
      state.SkipWithError((std::string("formula differs: ") + evalFormula(i).muparser).c_str());
      return;
    }
  }
#else
  for (std::size_t i = 0; i < EVAL_COUNT; ++i) {
    if (engine.eval(i, record).hasError()) {
      state.SkipWithError((std::string("formula fails: ") + evalFormula(i).muparser).c_str());
      return;
    }
  }
#endif
  std::size_t i = 0;
  std::uint64_t failures = 0;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    engine.eval(i, record);
    failures += record.hasError();
    benchmark::DoNotOptimize(record.value());
    if (++i == EVAL_COUNT) i = 0;
  }
  const std::uint64_t after = bench::allocationCount();
  state.counters["allocs/eval"] =
      benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
  state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_eval_formulas);

#ifdef ABACOR_BENCH_MUPARSER
void BM_muparser_formulas(benchmark::State& state) {
  mu::Parser parser;
  std::vector<std::string> expressions;
  for (std::size_t i = 0; i < EVAL_COUNT; ++i) expressions.emplace_back(evalFormula(i).muparser);
  std::size_t i = 0;
  for (auto _ : state) {
    parser.SetExpr(expressions[i]);
    benchmark::DoNotOptimize(parser.Eval());
    if (++i == EVAL_COUNT) i = 0;
  }
}
BENCHMARK(BM_muparser_formulas);
#endif

// The same formulas typed on the keyboard, shared with the benchmarks of the views.
using bench::TYPED_FORMULAS;
static_assert(std::size(TYPED_FORMULAS) == FORMULA_COUNT);
constexpr std::size_t ABS_STAND_IN = 13;

// The whole app per formula: the formula's key-downs through the keypad's shortcut map (each
// followed by the pause that runs the delayed bracket matching), Enter, then the display
// texts the views would draw: the formula's cell texts, the result's digits and exponent,
// the status bar. The history is cleared after each round of the formulas, as it would
// otherwise grow without end.
void BM_app_type_eval(benchmark::State& state) {
  CalculatorSession session(std::make_shared<MemoryStorageService>());
  if (!session.start()) {
    state.SkipWithError("the calculator did not start");
    return;
  }
  std::vector<KeyLine> lines;
  for (const char* typed : TYPED_FORMULAS) lines.push_back(KeyLine::parse(typed));
  // The typed formulas must give the values of the engine's own.
  Engine engine;
  MathExpression record;
  for (std::size_t i = 0; i < FORMULA_COUNT; ++i) {
    session.typeLine(lines[i]);
    const ViewModel::Result& result = session.viewModel().result();
    engine.eval(i, record);
    const double ours = realValue(result->value());
    const double expected = i == ABS_STAND_IN ? -6.5 : realValue(record.value());
    if (result->hasError() || !(std::fabs(ours - expected) <= 1e-9 * std::fmax(1, std::fabs(expected)))) {
      state.SkipWithError((std::string("typed formula differs: ") + TYPED_FORMULAS[i]).c_str());
      return;
    }
  }
  std::size_t i = 0;
  std::size_t textBytes = 0;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    session.typeLine(lines[i]);
    std::string formula = DisplaySnapshot::formulaText(session.model());
    ResultDisplayText result = DisplaySnapshot::resultText(session.viewModel());
    std::string status = StatusBarText::leftLabel(session.model().memoryVariable(),
                                                  &session.model().angleUnitMode(), session.viewModel());
    textBytes += formula.size() + result.digits.size() + status.size();
    if (++i == FORMULA_COUNT) {
      i = 0;
      session.appController().clearHistory();
    }
  }
  const std::uint64_t after = bench::allocationCount();
  benchmark::DoNotOptimize(textBytes);
  state.counters["allocs/formula"] =
      benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_app_type_eval);

}  // namespace
