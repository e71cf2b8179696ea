#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "math/RandomSource.h"

namespace abacor {

// A random source that hands out a fixed sequence, over and over.
class ScriptedSource : public RandomSource {
 public:
  explicit ScriptedSource(std::vector<double> values) : values_(std::move(values)) {}
  double next() override { return values_[next_++ % values_.size()]; }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

}  // namespace abacor
