/*
 * Implements the token factory interface with plain heap allocation and no state of its own, so
 * calls do not affect one another and may come in any order. Arguments go straight to the token
 * constructors.
 */
#pragma once

#include "math/expression/tokens/IMathTokenFactory.h"

namespace abacor {

// Makes a new token for every create and copies with the token's own clone; disposeToken
// just frees the token. The parser uses it when it is given no factory.
class MathTokenFactory : public IMathTokenFactory {
 public:
  // The result is a plain token whatever the kind: asking for VALUE here gives a token with that
  // code but no value field.
  std::unique_ptr<MathToken> createMathToken(int type, int index = -1) override {
    return std::make_unique<MathToken>(type, index);
  }
  std::unique_ptr<ValueToken> createValueToken(const MathValue& value, int index = -1) override {
    return std::make_unique<ValueToken>(value, index);
  }
  std::unique_ptr<NumberCharToken> createNumberCharToken(std::string_view value, int index = -1) override {
    return std::make_unique<NumberCharToken>(value, index);
  }
  std::unique_ptr<IdentifierToken> createIdentifierToken(int type, std::string_view name,
                                                         int index = -1) override {
    return std::make_unique<IdentifierToken>(type, name, index);
  }
  std::unique_ptr<OperatorToken> createOperatorToken(int type, std::string_view op, int index = -1) override {
    return std::make_unique<OperatorToken>(type, op, index);
  }
  std::unique_ptr<OpAssignToken> createOpAssignToken(std::string_view op, std::string_view varName,
                                                     int index = -1) override {
    return std::make_unique<OpAssignToken>(op, varName, index);
  }
  // The data pointer arrives by value and is moved on, which avoids an extra change of the
  // reference count.
  std::unique_ptr<MetaToken> createMetaToken(int type, std::string_view value, MetaToken::Data data = nullptr,
                                             int index = -1) override {
    return std::make_unique<MetaToken>(type, value, std::move(data), index);
  }
  // clone is virtual, so the copy keeps the token's real class although only a base reference is
  // passed.
  std::unique_ptr<MathToken> cloneToken(const MathToken& token) override { return token.clone(); }
  // The empty body is enough: the by-value parameter owns the token, and its destruction frees it
  // through MathToken's virtual destructor. Null is accepted too.
  void disposeToken(std::unique_ptr<MathToken>) override {}
};

}  // namespace abacor
