// Logging cost: a message at a disabled level (the app's normal state after start-up) against
// an accepted one written into the reused scratch entry, with allocations per call.
#include <benchmark/benchmark.h>

#include "debug/Logger.h"
#include "support/AllocCounter.h"

namespace {

struct Reporter {};

void reportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(abacor::bench::allocationCount() - before) /
                         static_cast<double>(state.iterations()));
}

void BM_log_disabled(benchmark::State& state) {
  abacor::Logger::reset();
  abacor::Logger::setSeverityLevels(abacor::LogLevel::none());
  const Reporter reporter;
  const auto before = abacor::bench::allocationCount();
  for (auto _ : state) abacor::Logger::info(&reporter, "value", 0.1 + 0.2, "count", 3);
  reportAllocations(state, before);
  abacor::Logger::reset();
}
BENCHMARK(BM_log_disabled);

void BM_log_scratch(benchmark::State& state) {
  abacor::Logger::reset();
  abacor::Logger::setEntries(std::nullopt);
  abacor::Logger::setLogFun(abacor::Logger::noLogger);
  const Reporter reporter;
  const auto before = abacor::bench::allocationCount();
  for (auto _ : state) abacor::Logger::info(&reporter, "value", 0.1 + 0.2, "count", 3);
  reportAllocations(state, before);
  abacor::Logger::reset();
}
BENCHMARK(BM_log_scratch);

}  // namespace
