// The default number text against snprintf("%.17g"), over the same random doubles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/AllocCounter.h"
#include "utils/NumText.h"

namespace {

// Prints doubles as text with our default number format and with snprintf, both walking one corpus
// of 4096 values that is built on first use from a fixed seed. Mantissas from 1 to 10 and
// exponents from -12 to 12 give values between 1e-12 and about 1e13.
const std::vector<double>& corpus() {
  static const std::vector<double> values = [] {
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::vector<double> v(4096);
    for (auto& x : v) x = mantissa(rng) * std::pow(10.0, exponent(rng));
    return v;
  }();
  return values;
}

void BM_numberToString(benchmark::State& state) {
  std::string out;
  // Room for one text is set aside before the loop; clearing keeps it, so passes reuse the same
  // buffer.
  out.reserve(64);
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    // 4095 is the corpus size less one: the index wraps from 4095 to 0.
    abacor::appendNumber(out, corpus()[i++ & 4095]);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_numberToString);

void BM_snprintf_g17(benchmark::State& state) {
  char buf[64];
  std::size_t i = 0;
  for (auto _ : state) {
    std::snprintf(buf, sizeof buf, "%.17g", corpus()[i++ & 4095]);
    benchmark::DoNotOptimize(buf);
  }
}
BENCHMARK(BM_snprintf_g17);

}  // namespace
