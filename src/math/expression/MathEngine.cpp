/*
 * Wires the engine's parts together by pointer and reference, so each member must be declared
 * after those its constructor uses.
 */
#include "math/expression/MathEngine.h"

#include "math/functions/polymorphism/TypeConversionFun.h"

namespace abacor {

namespace {

// Lets the initializer list add the default conversions before the math library receives the
// converter.
TypeConverter& withDefaultConversions(TypeConverter& converter) {
  return TypeConversionFun::extend(converter);
}

}  // namespace

MathEngine::MathEngine(std::unique_ptr<MathContext> context)
    : context_(context ? std::move(context) : std::make_unique<MathContext>()),
      mathLib_(*context_, withDefaultConversions(converter_)),
      mathFun_(context_.get(), mathLib_),
      mathOperator_(&mathFun_),
      lexer_(&mathOperator_, &tokenFactory_),
      parser_(context_.get(), &mathFun_, &mathOperator_, &lexer_, {}, &tokenFactory_) {}

}  // namespace abacor
