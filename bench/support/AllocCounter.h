#pragma once

#include <cstdint>

namespace abacor::bench {

// Heap allocations made by this process through operator new since it started.
// The bench binaries replace the global operator new to count them, so a benchmark
// can report allocations per call: read before the loop, read after, divide.
std::uint64_t allocationCount();

// The part of them that our code made: those whose operator new was called from this
// executable (our libraries are linked into it, templates and inline code instantiated in it)
// or from the C++ standard library (std::string and the like, which Qt's code hardly uses).
// The rest is Qt's own: QEvents, painter and region data and the like, called from Qt's
// libraries. Qt's containers and strings take their memory from malloc and are in neither.
std::uint64_t ourAllocationCount();

}  // namespace abacor::bench
