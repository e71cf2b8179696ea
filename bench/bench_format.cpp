// The application's Nr1 number formatter (12 digits, lower bound 0.001, exponent width 2)
// against snprintf("%.12g"), over the same fixed corpus of magnitudes 1e-12 … 1e12.
// Both report heap allocations per call once warm (allocs_per_call).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "math/supportClasses/NumberFormatter.h"
#include "math/supportClasses/ResultFormatters.h"
#include "support/AllocCounter.h"

namespace {

constexpr std::size_t CORPUS_SIZE = 4096;  // a power of two: the index wraps with a mask

// Random 17-digit values with random signs, decimal exponents -12 … 12 evenly spread.
const std::vector<double>& typicalCorpus() {
  static const std::vector<double> values = [] {
    std::mt19937_64 rng(20261222);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 11);
    std::bernoulli_distribution negative(0.5);
    std::vector<double> v(CORPUS_SIZE);
    for (auto& x : v) {
      x = mantissa(rng) * std::pow(10.0, exponent(rng));
      if (negative(rng)) x = -x;
    }
    return v;
  }();
  return values;
}

void reportAllocations(benchmark::State& state, std::uint64_t before) {
  const auto allocations = static_cast<double>(abacor::bench::allocationCount() - before);
  state.counters["allocs_per_call"] = allocations / static_cast<double>(state.iterations());
}

void BM_format_nr1_typical(benchmark::State& state) {
  static abacor::ResultFormatters formatters;
  abacor::NumberFormatter& nr1 = formatters.normal1(abacor::ResultFormatters::DEFAULT_NORMAL_DIGITS);
  const std::vector<double>& corpus = typicalCorpus();
  for (double x : corpus) benchmark::DoNotOptimize(nr1.format(x).data());  // warm up
  const std::uint64_t before = abacor::bench::allocationCount();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& text = nr1.format(corpus[i++ & (CORPUS_SIZE - 1)]);
    benchmark::DoNotOptimize(text.data());
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_format_nr1_typical);

void BM_snprintf_g12_typical(benchmark::State& state) {
  const std::vector<double>& corpus = typicalCorpus();
  char buffer[64];
  const std::uint64_t before = abacor::bench::allocationCount();
  std::size_t i = 0;
  for (auto _ : state) {
    std::snprintf(buffer, sizeof buffer, "%.12g", corpus[i++ & (CORPUS_SIZE - 1)]);
    benchmark::DoNotOptimize(buffer);
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_snprintf_g12_typical);

}  // namespace
