// Dispatched arithmetic: an exact match, a promotion through the converter, and a one-argument
// operation, with heap allocations per call (expected 0: values are held by value and the
// signatures are plain function pointers).
#include <benchmark/benchmark.h>

#include "math/expression/MathEngine.h"
#include "support/AllocCounter.h"

namespace {

using namespace abacor;

// Times arithmetic and trigonometry calls of the engine, with a plain addition of two doubles as
// the baseline. The dispatch benchmarks build an engine, look up one operation and prepare
// operands, then hand only the call itself to a shared loop that reads the allocation count before
// and after. The engine is declared ahead of the two references because they are bound from it in
// declaration order.
struct Library {
  MathEngine engine;
  MathContext& context = engine.context();
  MathLib& lib = engine.mathLib();
};

template <class Body>
void runCounted(benchmark::State& state, Body&& body) {
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) body();
  std::uint64_t after = bench::allocationCount();
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
}

void BM_dispatch_add_real(benchmark::State& state) {
  Library l;
  const PolyFun2& add = l.lib.arithmeticMath().add();
  MathValue x = 1.5, y = 2.25;
  // The sum goes back into x, so each call needs the previous one: 1.5 becomes 3.75, then 6.
  runCounted(state, [&] { benchmark::DoNotOptimize(x = add.call(x, y)); });
}
BENCHMARK(BM_dispatch_add_real);

void BM_dispatch_add_real_complex(benchmark::State& state) {
  Library l;
  const PolyFun2& add = l.lib.arithmeticMath().add();
  MathValue x = 1.5, y = ComplexNumber(0, 1);
  // The result is not stored in x: that would leave two complex operands from the second pass on,
  // and no mixed pair to promote.
  runCounted(state, [&] { benchmark::DoNotOptimize(add.call(x, y)); });
}
BENCHMARK(BM_dispatch_add_real_complex);

void BM_dispatch_round_fraction(benchmark::State& state) {
  Library l;
  const PolyFun1& round = l.lib.arithmeticMath().round();
  MathValue x = Fraction(7, 2);
  runCounted(state, [&] { benchmark::DoNotOptimize(round.call(x)); });
}
BENCHMARK(BM_dispatch_round_fraction);

void BM_direct_add(benchmark::State& state) {
  double x = 1.5, y = 2.25;
  runCounted(state, [&] {
    // Makes the compiler treat y as possibly changed, so it cannot work out the sum beforehand.
    benchmark::DoNotOptimize(y);
    benchmark::DoNotOptimize(x = x + y);
  });
}
BENCHMARK(BM_direct_add);

void BM_sin_mathic_degrees(benchmark::State& state) {
  Library l;
  l.context.setFpMode(FPMode::MATHIC);
  const TrigonometryMath& trig = l.lib.trigonometryMath();
  double angles[] = {30, 180, 45, 270};
  std::size_t i = 0;
  // The mask cycles through the angles because there are four of them, a power of two: i = 5 gives
  // index 1, which is 180.
  runCounted(state, [&] { benchmark::DoNotOptimize(trig.sin(angles[i++ & 3])); });
}
BENCHMARK(BM_sin_mathic_degrees);

}  // namespace
