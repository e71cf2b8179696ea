#pragma once

#include <gtest/gtest.h>

#include <list>

#include "math/MathContext.h"
#include "math/expression/MathOperator.h"
#include "math/expression/MathParser.h"
#include "math/expression/support/ScriptedLexer.h"
#include "math/expression/support/TestMathFun.h"
#include "math/expression/tokens/PooledMathTokenFactory.h"

namespace abacor::test {

// A parser on the scripted lexer, the stand-in function registry and a pooled factory.
class ParserFixture : public ::testing::Test {
 protected:
  ParserFixture() { context.setConstant("pi", 3.0); }

  // The provider of a line of items (see fillProvider); it lives as long as the fixture.
  IMathTokenProvider* source(const std::string& line) {
    auto& provider = providers_.emplace_back();
    fillProvider(provider, line);
    return &provider;
  }
  MathExpression eval(const std::string& line, bool keepRPN = false) {
    return parser.eval(source(line), keepRPN);
  }
  // Every token the factory made is back in its pools.
  bool allTokensReturned() const { return factory.createdCount() == factory.pooledCount(); }
  double number(const MathExpression& e) const { return realValue(e.value()); }

  MathContext context;
  TestMathFun fun;
  MathOperator ops{&fun};
  ScriptedLexer lexer;
  PooledMathTokenFactory factory;
  MathParser parser{&context, &fun, &ops, &lexer, {}, &factory};

 private:
  std::list<VectorTokenProvider> providers_;
};

}  // namespace abacor::test
