/*
 * Resolves a pair of kinds that has no signature of its own, by converting both arguments when the
 * kinds agree and just one when they differ.
 */
#include "math/functions/polymorphism/PolyFun2.h"

#include "utils/Errors.h"

namespace abacor {

MathValue PolyFun2::callConverted(const MathValue& x, const MathValue& y) const {
  const MathType typeX = mathTypeOf(x);
  const MathType typeY = mathTypeOf(y);
  const TypeConverter& converter = typeConverter();
  if (typeX == typeY) {
    for (const TypeConversion* edge : converter.conversionsFrom(typeX)) {
      if (Fun fun = getSignatureFun(edge->toType(), edge->toType())) {
        return fun(owner(), edge->convert(x), edge->convert(y));
      }
    }
  } else {
    Fun funX = getSignatureFun(typeX, typeX);
    Fun funY = getSignatureFun(typeY, typeY);
    // A conversion is looked up only when its target kind has a signature, so a non-null cy or cx
    // also means a callable funX or funY.
    const TypeConversion* cy = funX != nullptr ? converter.getConversion(typeY, typeX) : nullptr;
    const TypeConversion* cx = funY != nullptr ? converter.getConversion(typeX, typeY) : nullptr;
    // Fraction with Number: cy has order 1000000, cx 1000003, so y becomes a Fraction.
    if (cy != nullptr && (cx == nullptr || cy->order() < cx->order()))
      return funX(owner(), x, cy->convert(y));
    if (cx != nullptr) return funY(owner(), cx->convert(x), y);
  }
  std::string message = "No matching signature for (";
  message += mathTypeName(typeX);
  message += ", ";
  message += mathTypeName(typeY);
  message += ").";
  throw DispatchError(message, this);
}

}  // namespace abacor
