#pragma once

#include <gtest/gtest.h>

#include <list>

#include "math/MathContext.h"
#include "math/expression/MathFun.h"
#include "math/expression/MathOperator.h"
#include "math/expression/MathParser.h"
#include "math/expression/lexers/MathTokenLexer.h"
#include "math/expression/support/ScriptedLexer.h"
#include "math/expression/tokens/PooledMathTokenFactory.h"
#include "math/functions/mathLib/MathLib.h"
#include "math/functions/polymorphism/TypeConversionFun.h"

namespace abacor::test {

// The whole engine as the app builds it: context, converter, library, function table,
// operator table, the token lexer and the parser on a pooled factory. Sources are written as
// items of fillProvider with typed number characters.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() { context.setConstant("\u03C0", 3.141592653589793); }

  IMathTokenProvider* source(const std::string& line) {
    auto& provider = providers_.emplace_back();
    fillProvider(provider, line, true);
    return &provider;
  }
  MathExpression eval(const std::string& line) { return parser.eval(source(line)); }
  bool allTokensReturned() const { return factory.createdCount() == factory.pooledCount(); }

  MathContext context;
  TypeConverter converter;
  bool converterExtended_ = (TypeConversionFun::extend(converter), true);
  MathLib lib{context, converter};
  MathFun fun{&context, lib};
  MathOperator ops{&fun};
  PooledMathTokenFactory factory;
  MathTokenLexer lexer{&ops, &factory};
  MathParser parser{&context, &fun, &ops, &lexer, {}, &factory};

 private:
  std::list<VectorTokenProvider> providers_;
};

}  // namespace abacor::test
