#pragma once

#include <memory>
#include <string_view>

#include "math/expression/tokens/IdentifierToken.h"
#include "math/expression/tokens/MetaToken.h"
#include "math/expression/tokens/NumberCharToken.h"
#include "math/expression/tokens/OpAssignToken.h"
#include "math/expression/tokens/OperatorToken.h"
#include "math/expression/tokens/ValueToken.h"

namespace abacor {

// Creates, copies and takes back tokens. Every create hands ownership to the caller;
// disposeToken takes it back, so a holder cannot use a token after giving it up.
class IMathTokenFactory {
 public:
  virtual ~IMathTokenFactory() = default;

  virtual std::unique_ptr<MathToken> createMathToken(int type, int index = -1) = 0;
  virtual std::unique_ptr<ValueToken> createValueToken(const MathValue& value, int index = -1) = 0;
  virtual std::unique_ptr<NumberCharToken> createNumberCharToken(std::string_view value, int index = -1) = 0;
  virtual std::unique_ptr<IdentifierToken> createIdentifierToken(int type, std::string_view name,
                                                                 int index = -1) = 0;
  virtual std::unique_ptr<OperatorToken> createOperatorToken(int type, std::string_view op,
                                                             int index = -1) = 0;
  virtual std::unique_ptr<OpAssignToken> createOpAssignToken(std::string_view op, std::string_view varName,
                                                             int index = -1) = 0;
  virtual std::unique_ptr<MetaToken> createMetaToken(int type, std::string_view value,
                                                     MetaToken::Data data = nullptr, int index = -1) = 0;
  // A token of the same class with equal fields and the same index.
  virtual std::unique_ptr<MathToken> cloneToken(const MathToken& token) = 0;
  virtual void disposeToken(std::unique_ptr<MathToken> token) = 0;
};

}  // namespace abacor
