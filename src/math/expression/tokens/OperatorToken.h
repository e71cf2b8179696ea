#pragma once

#include <string>
#include <string_view>

#include "math/expression/tokens/MathToken.h"

namespace abacor {

// An operator symbol (kind OPERATOR) or a function name (kind FUN_JUXTA or FUN_PAREN).
class OperatorToken : public MathToken {
 public:
  explicit OperatorToken(int type = OPERATOR, std::string_view op = {}, int index = -1)
      : MathToken(type, index), operator_(op) {}

  // The symbol or the function name.
  const std::string& op() const { return operator_; }
  MathTokenClass tokenClass() const override { return MathTokenClass::OPERATOR; }
  std::unique_ptr<MathToken> clone() const override { return std::make_unique<OperatorToken>(*this); }
  // "[OperatorToken type="operator" operator="+" index=1]"
  std::string toString() const override;

  // Engine-internal.
  OperatorToken& setOperatorTokenTo(int type, std::string_view op, int index) {
    type_ = type;
    operator_.assign(op);
    index_ = index;
    return *this;
  }

 protected:
  // The class name and the fields up to the operator, for the debug texts of this class and
  // its subclass.
  void appendOperatorText(std::string& out, const char* className) const;

  std::string operator_;
};

}  // namespace abacor
