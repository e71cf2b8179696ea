#pragma once

#include <string>
#include <string_view>

#include "math/expression/tokens/OperatorToken.h"

namespace abacor {

// An assignment operator ("=", "+=", "→", "→+", …) with its target variable. The target is
// empty until the parser fills it in, except for tokens made with one (the memory keys' "→M").
// Its kind is always OP_ASSIGN.
class OpAssignToken : public OperatorToken {
 public:
  explicit OpAssignToken(std::string_view op = {}, std::string_view varName = {}, int index = -1)
      : OperatorToken(OP_ASSIGN, op, index), varName_(varName) {}

  const std::string& varName() const { return varName_; }
  MathTokenClass tokenClass() const override { return MathTokenClass::OP_ASSIGN; }
  std::unique_ptr<MathToken> clone() const override { return std::make_unique<OpAssignToken>(*this); }
  // "[OpAssignToken type="operator-assign" operator="→" varName="M" index=4]"
  std::string toString() const override;

  // Engine-internal; the kind stays OP_ASSIGN.
  OpAssignToken& setOpAssignTokenTo(std::string_view op, std::string_view varName, int index) {
    type_ = OP_ASSIGN;
    operator_.assign(op);
    varName_.assign(varName);
    index_ = index;
    return *this;
  }
  OpAssignToken& setVarName(std::string_view varName) {
    varName_.assign(varName);
    return *this;
  }

 private:
  std::string varName_;
};

}  // namespace abacor
