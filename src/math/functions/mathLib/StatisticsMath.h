#pragma once

#include <span>

#include "math/functions/mathLib/MathBase.h"

namespace abacor {

// Minimum and maximum of any number of reals; NaN when any argument is NaN.
//   min(3, 1, 2) → 1   max(1, NaN) → NaN
class StatisticsMath : public MathBase {
 public:
  StatisticsMath(MathLib& mathLib, const MathContext& context) : MathBase(mathLib, context) {}

  double min(std::span<const double> args) const;
  double max(std::span<const double> args) const;
  // The same over math values, by their real values.
  double min(std::span<const MathValue> args) const;
  double max(std::span<const MathValue> args) const;
};

}  // namespace abacor
