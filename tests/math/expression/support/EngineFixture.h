#pragma once

#include <gtest/gtest.h>

#include <list>

#include "math/expression/MathEngine.h"
#include "math/expression/support/ScriptedLexer.h"

namespace abacor::test {

// The whole engine as the app builds it (MathEngine) on a default context. Sources are
// written as items of fillProvider with typed number characters.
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

  MathEngine engine;
  MathContext& context = engine.context();
  MathLib& lib = engine.mathLib();
  MathFun& fun = engine.mathFun();
  MathOperator& ops = engine.mathOperator();
  PooledMathTokenFactory& factory = engine.tokenFactory();
  MathTokenLexer& lexer = engine.lexer();
  MathParser& parser = engine.parser();

 private:
  std::list<VectorTokenProvider> providers_;
};

}  // namespace abacor::test
