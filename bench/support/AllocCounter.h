#pragma once

#include <cstdint>

namespace abacor::bench {

// Heap allocations made by this process through operator new since it started.
// The bench binaries replace the global operator new to count them, so a benchmark
// can report allocations per call: read before the loop, read after, divide.
std::uint64_t allocationCount();

}  // namespace abacor::bench
