/*
 * Settles the fewest and most arguments of a function from the limits given and the parameter
 * count that wrap finds in its signature.
 */
#include "math/expression/supportClasses/FunInfo.h"

#include "utils/Errors.h"

namespace abacor {

void FunInfo::setArities(int declared, int minArity, int maxArity) {
  // A negative minArity makes maxArity irrelevant: (2, -1, 5) gives 2 and 2.
  if (minArity < 0) {
    minArity_ = declared;
    maxArity_ = declared;
    return;
  }
  if (maxArity >= 0 && maxArity < minArity) {
    throw RangeError("The maxArity argument (" + std::to_string(maxArity) +
                     ") must be greater than or equal to minArity argument (" + std::to_string(minArity) +
                     ").");
  }
  minArity_ = minArity;
  maxArity_ = maxArity < 0 ? NO_LIMIT : maxArity;
}

std::string FunInfo::toString() const {
  return "[FunInfo minArity=" + std::to_string(minArity_) + " maxArity=" + std::to_string(maxArity_) + "]";
}

}  // namespace abacor
