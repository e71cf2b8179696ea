#pragma once

#include <cstdint>
#include <random>

namespace abacor {

// The uniform source of reals in [0, 1) behind the random functions of the math library: a
// 64-bit Mersenne twister, seeded from the system's entropy unless a seed is given. `next` is
// virtual so that tests can hand the library a fixed sequence.
//   RandomSource source(42);   source.next() → the same sequence on every run
class RandomSource {
 public:
  RandomSource() : engine_(std::random_device{}()) {}
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
  virtual ~RandomSource() = default;

  void seed(std::uint64_t value) { engine_.seed(value); }

  // A uniformly distributed real in [0, 1): the top 53 bits of one draw, so 1 is never reached.
  virtual double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace abacor
