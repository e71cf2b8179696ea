/*
 * Orders two reals, testing NaN first because x > y is false for it.
 */
#include "math/functions/mathLib/RelationalMath.h"

#include <cmath>

namespace abacor {

double RelationalMath::compare(double x, double y) const {
  if (std::isnan(x) || std::isnan(y)) return std::nan("");
  if (nearlyEqual(x, y)) return 0;
  return x > y ? 1 : -1;
}

}  // namespace abacor
