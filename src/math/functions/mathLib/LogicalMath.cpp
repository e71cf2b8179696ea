/*
 * Registers one truth handler per number type and answers truth queries through them.
 */
#include "math/functions/mathLib/LogicalMath.h"

#include "math/functions/mathLib/MathLib.h"
#include "math/functions/polymorphism/PolyFunAdapters.h"

namespace abacor {

LogicalMath::LogicalMath(MathLib& mathLib, const MathContext& context)
    : MathBase(mathLib, context), truthTest_(mathLib.typeConverter(), this) {
  truthTest_.addSignature(MathType::NUMBER, &memberSignature1<&LogicalMath::booleanReal>);
  truthTest_.addSignature(MathType::FRACTION, &memberSignature1<&LogicalMath::booleanFraction>);
  truthTest_.addSignature(MathType::COMPLEX_NUMBER, &memberSignature1<&LogicalMath::booleanComplex>);
}

bool LogicalMath::boolean(const MathValue& x) const {
  // Must come before the dispatch: the constructor registers no bool signature, only the three
  // number types.
  if (const bool* truth = std::get_if<bool>(&x)) return *truth;
  return std::get<bool>(truthTest_.call(x));
}

}  // namespace abacor
