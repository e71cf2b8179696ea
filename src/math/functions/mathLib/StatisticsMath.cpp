/*
 * Linear scans that start from the infinity which every number can replace or equal, so an empty
 * list gives +∞ for min and −∞ for max.
 */
#include "math/functions/mathLib/StatisticsMath.h"

#include <cmath>
#include <limits>

namespace abacor {

double StatisticsMath::min(std::span<const double> args) const {
  double result = std::numeric_limits<double>::infinity();
  for (double x : args) {
    // A comparison with NaN is false, so without this test a NaN would be skipped unnoticed.
    if (std::isnan(x)) return x;
    if (x < result) result = x;
  }
  return result;
}

double StatisticsMath::max(std::span<const double> args) const {
  double result = -std::numeric_limits<double>::infinity();
  for (double x : args) {
    if (std::isnan(x)) return x;
    if (x > result) result = x;
  }
  return result;
}

double StatisticsMath::min(std::span<const MathValue> args) const {
  double result = std::numeric_limits<double>::infinity();
  for (const MathValue& value : args) {
    // Each value is reduced to a real once, and one whose real value is NaN decides the result.
    double x = realValue(value);
    if (std::isnan(x)) return x;
    if (x < result) result = x;
  }
  return result;
}

double StatisticsMath::max(std::span<const MathValue> args) const {
  double result = -std::numeric_limits<double>::infinity();
  for (const MathValue& value : args) {
    double x = realValue(value);
    if (std::isnan(x)) return x;
    if (x > result) result = x;
  }
  return result;
}

}  // namespace abacor
