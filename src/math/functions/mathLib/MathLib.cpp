/*
 * Wires the modules to one facade and keeps their contexts in step.
 */
#include "math/functions/mathLib/MathLib.h"

namespace abacor {

// The modules receive *this half built, and LogicalMath already asks it for the converter, so
// typeConverter_ must stay declared before them.
MathLib::MathLib(const MathContext& mathContext, const TypeConverter& typeConverter)
    : mathContext_(&mathContext),
      typeConverter_(&typeConverter),
      randomSource_(std::make_unique<RandomSource>()),
      arithmeticMath_(*this, mathContext),
      logicalMath_(*this, mathContext),
      probabilityMath_(*this, mathContext),
      relationalMath_(*this, mathContext),
      statisticsMath_(*this, mathContext),
      trigonometryMath_(*this, mathContext) {}

// Each module holds its own context pointer; one left out here would keep using the old context.
void MathLib::setMathContext(const MathContext& context) {
  mathContext_ = &context;
  arithmeticMath_.setMathContext(context);
  logicalMath_.setMathContext(context);
  probabilityMath_.setMathContext(context);
  relationalMath_.setMathContext(context);
  statisticsMath_.setMathContext(context);
  trigonometryMath_.setMathContext(context);
}

}  // namespace abacor
