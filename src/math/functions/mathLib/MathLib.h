#pragma once

#include <memory>

#include "math/MathContext.h"
#include "math/RandomSource.h"
#include "math/functions/mathLib/ArithmeticMath.h"
#include "math/functions/mathLib/LogicalMath.h"
#include "math/functions/mathLib/ProbabilityMath.h"
#include "math/functions/mathLib/RelationalMath.h"
#include "math/functions/mathLib/StatisticsMath.h"
#include "math/functions/mathLib/TrigonometryMath.h"
#include "math/functions/polymorphism/TypeConverter.h"

namespace abacor {

// The math library's facade: the context in force and the converter (both borrowed; they
// must outlive the library), the random source, and one instance of each module.
//
//   TypeConverter converter;  TypeConversionFun::extend(converter);
//   MathContext context;
//   MathLib lib(context, converter);
//   lib.arithmeticMath().add().call(2.0, ComplexNumber(0, 1))  → 2+i
//
// Setting the context writes it into every module. The library owns its random source,
// seeded from the system's entropy; `setRandomSource` replaces it (a seeded or scripted
// source in tests).
class MathLib {
 public:
  MathLib(const MathContext& mathContext, const TypeConverter& typeConverter);
  MathLib(const MathLib&) = delete;
  MathLib& operator=(const MathLib&) = delete;

  const MathContext& mathContext() const { return *mathContext_; }
  void setMathContext(const MathContext& context);
  const TypeConverter& typeConverter() const { return *typeConverter_; }

  RandomSource& randomSource() const { return *randomSource_; }
  void setRandomSource(std::unique_ptr<RandomSource> source) { randomSource_ = std::move(source); }

  const ArithmeticMath& arithmeticMath() const { return arithmeticMath_; }
  const LogicalMath& logicalMath() const { return logicalMath_; }
  const ProbabilityMath& probabilityMath() const { return probabilityMath_; }
  const RelationalMath& relationalMath() const { return relationalMath_; }
  const StatisticsMath& statisticsMath() const { return statisticsMath_; }
  const TrigonometryMath& trigonometryMath() const { return trigonometryMath_; }

 private:
  const MathContext* mathContext_;
  const TypeConverter* typeConverter_;
  std::unique_ptr<RandomSource> randomSource_;
  ArithmeticMath arithmeticMath_;
  LogicalMath logicalMath_;
  ProbabilityMath probabilityMath_;
  RelationalMath relationalMath_;
  StatisticsMath statisticsMath_;
  TrigonometryMath trigonometryMath_;
};

}  // namespace abacor
