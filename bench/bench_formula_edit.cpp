// Formula editing through the model: typing, deleting and moving a formula of 100 tokens
// into the history and back, with the live syntax flags recomputed after each edit as the
// application controller does. Reports heap allocations and new formula tokens per cycle.
#include <benchmark/benchmark.h>

#include "calculator/data/Model.h"
#include "calculator/math/LiveSyntaxChecker.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/math/tokens/PooledFormulaTokenFactory.h"
#include "math/MathContext.h"
#include "math/expression/MathExpression.h"
#include "math/expression/MathOperator.h"
#include "math/expression/MathParser.h"
#include "math/expression/lexers/MathTokenLexer.h"
#include "support/AllocCounter.h"

namespace abacor {
namespace {

void BM_formula_edit_cycle(benchmark::State& state) {
  MathTokenCache& cache = MathTokenCache::instance();
  MathContext context;
  MathOperator ops;
  MathTokenLexer lexer{&ops};
  MathParser parser{&context, nullptr, &ops, &lexer};
  LiveSyntaxChecker checker{&parser};
  PooledFormulaTokenFactory factory;
  Model model;
  model.setFormulaTokenFactory(&factory);
  const MathToken* tokens[] = {cache.getNumberCharToken("2"),
                               cache.getOperatorToken(MathToken::OPERATOR, "\u00D7"),
                               cache.getOperatorToken(MathToken::OPERATOR, "\u2212"),
                               cache.getMathToken(MathToken::LEFT_PAREN),
                               cache.getNumberCharToken("7"),
                               cache.getMathToken(MathToken::RIGHT_PAREN)};
  auto result = std::make_shared<const MathExpression>(MathExpression::fromValue(1.0));
  auto cycle = [&] {
    for (int i = 0; i < 100; ++i) {
      model.addToken(factory.createFormulaToken(tokens[i % 6]));
      checker.updateFlags(model.tokens());
    }
    for (int i = 0; i < 10; ++i) {
      model.removeTokenAt(50);
      checker.updateFlags(model.tokens());
    }
    checker.matchBrackets(model.tokens(), 45);
    model.setResult(result);
    model.addHistoryItem(model.editableFormula(), false);
    model.setFormula(model.getHistoryItemAt(model.numHistoryItems() - 1));
    model.removeTokenAt(0);  // back into the editor as a copy
    model.clearFormula();
    model.removeAllHistoryItems();
  };
  cycle();
  const std::uint64_t createdBefore = factory.createdCount();
  const std::uint64_t allocsBefore = bench::allocationCount();
  for (auto _ : state) cycle();
  state.counters["allocs/cycle"] = benchmark::Counter(
      static_cast<double>(bench::allocationCount() - allocsBefore) / static_cast<double>(state.iterations()));
  state.counters["newTokens"] = static_cast<double>(factory.createdCount() - createdBefore);
}
BENCHMARK(BM_formula_edit_cycle);

}  // namespace
}  // namespace abacor
