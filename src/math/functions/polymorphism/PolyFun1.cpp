/*
 * Handles the dispatch that found no signature for the argument's own kind.
 */
#include "math/functions/polymorphism/PolyFun1.h"

#include "utils/Errors.h"

namespace abacor {

MathValue PolyFun1::callConverted(const MathValue& x) const {
  MathType type = mathTypeOf(x);
  for (const TypeConversion* edge : typeConverter().conversionsFrom(type)) {
    // List order decides: the signature is looked up before converting, so edges without one cost
    // no conversion.
    if (Fun fun = signatures_[index(edge->toType())]) return fun(owner(), edge->convert(x));
  }
  std::string message = "No matching signature for (";
  message += mathTypeName(type);
  message += ").";
  throw DispatchError(message, this);
}

}  // namespace abacor
