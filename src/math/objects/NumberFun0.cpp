/*
 * Calls whichever function pointer is set, anew each time, with no cached result.
 */
#include "math/objects/NumberFun0.h"

#include <limits>

namespace abacor {

double NumberFun0::eval() const {
  if (plain_ != nullptr) return plain_();
  if (bound_ != nullptr) return bound_(data_);
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace abacor
