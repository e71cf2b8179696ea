// The text formatter against snprintf on comparable fields: integers with width, prefix
// and grouping, text alignment, and fixed-point reals (exact printing on our side).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "support/AllocCounter.h"
#include "utils/formatter/Formatter.h"

namespace {

// Formats the same fields with the project's formatter and with snprintf, and reports time and
// heap allocations per call. Each benchmark passes its loop body to one helper, which takes the
// count before and after the timed loop. Formatters and buffers are made before that helper runs,
// so only what a call itself allocates is counted, including the string our side returns.
template <class Call>
void countAllocations(benchmark::State& state, Call call) {
  const std::uint64_t before = abacor::bench::allocationCount();
  for (auto _ : state) call();
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(abacor::bench::allocationCount() - before) /
                         static_cast<double>(state.iterations()));
}

void BM_format_integers(benchmark::State& state) {
  abacor::Formatter formatter;
  int i = 0;
  countAllocations(state, [&] {
    std::string out = formatter.format("{:>8}|{:#x}|{:<6}|", ++i & 1023, 255, "abc");
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_format_integers);

void BM_snprintf_integers(benchmark::State& state) {
  char buf[64];
  int i = 0;
  countAllocations(state, [&] {
    // The mask keeps the number within 0 to 1023, so it never outgrows its eight columns. The text
    // is then 8 + 4 + 6 characters and three bars, 21 in all, well within buf.
    std::snprintf(buf, sizeof buf, "%8d|%#x|%-6s|", ++i & 1023, 255, "abc");
    benchmark::DoNotOptimize(buf);
  });
}
BENCHMARK(BM_snprintf_integers);

void BM_format_fixed(benchmark::State& state) {
  abacor::Formatter formatter;
  double x = 1.0;
  countAllocations(state, [&] {
    // Each pass derives a new value from the last, 1.0 giving 1.3701, so the formatting cannot be
    // moved out of the loop. The snprintf benchmark runs the same sequence.
    x = x * 1.0001 + 0.37;
    std::string out = formatter.format("{:.3f}", x);
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_format_fixed);

void BM_snprintf_fixed(benchmark::State& state) {
  char buf[64];
  double x = 1.0;
  countAllocations(state, [&] {
    x = x * 1.0001 + 0.37;
    std::snprintf(buf, sizeof buf, "%.3f", x);
    benchmark::DoNotOptimize(buf);
  });
}
BENCHMARK(BM_snprintf_fixed);

}  // namespace
