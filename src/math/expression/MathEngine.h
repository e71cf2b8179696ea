#pragma once

#include <memory>

#include "math/MathContext.h"
#include "math/expression/MathFun.h"
#include "math/expression/MathOperator.h"
#include "math/expression/MathParser.h"
#include "math/expression/lexers/MathTokenLexer.h"
#include "math/expression/tokens/PooledMathTokenFactory.h"
#include "math/functions/mathLib/MathLib.h"
#include "math/functions/polymorphism/TypeConverter.h"

namespace abacor {

// The expression engine, built in one place and owned as one: the type converter with the
// default conversions, the math context, the math library on both, the function table,
// the operator table on it, a pooled token factory, the token lexer and the parser, made in
// that order (and destroyed in the reverse one). The application controller, the tests and
// the benchmarks all evaluate through it, so they run the same engine.
//
//   MathEngine engine(AppController::createMathContext());
//   engine.parser().setValueTransform(&AppController::valueTransform);
//   engine.parser().eval(source);
class MathEngine {
 public:
  // The context is given (the application's), else a default one is made.
  explicit MathEngine(std::unique_ptr<MathContext> context = nullptr);
  MathEngine(const MathEngine&) = delete;
  MathEngine& operator=(const MathEngine&) = delete;

  TypeConverter& converter() { return converter_; }
  MathContext& context() { return *context_; }
  MathLib& mathLib() { return mathLib_; }
  MathFun& mathFun() { return mathFun_; }
  MathOperator& mathOperator() { return mathOperator_; }
  PooledMathTokenFactory& tokenFactory() { return tokenFactory_; }
  MathTokenLexer& lexer() { return lexer_; }
  MathParser& parser() { return parser_; }

 private:
  TypeConverter converter_;
  std::unique_ptr<MathContext> context_;
  MathLib mathLib_;
  MathFun mathFun_;
  MathOperator mathOperator_;
  PooledMathTokenFactory tokenFactory_;
  MathTokenLexer lexer_;
  MathParser parser_;
};

}  // namespace abacor
