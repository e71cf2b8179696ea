#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace abacor {

// A broken invariant of a fuzz target: prints what failed and aborts, which libFuzzer
// reports as a crash and keeps the input as an artifact.
[[noreturn]] inline void fuzzFail(std::string_view what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
  std::abort();
}

inline void fuzzCheck(bool condition, std::string_view what, std::string_view detail = {}) {
  if (!condition) fuzzFail(what, detail);
}

}  // namespace abacor
