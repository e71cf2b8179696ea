#pragma once

#include <string>
#include <string_view>

#include "math/expression/tokens/MathToken.h"

namespace abacor {

// A variable or a constant by name (kind VARIABLE or CONSTANT).
class IdentifierToken : public MathToken {
 public:
  explicit IdentifierToken(int type = VARIABLE, std::string_view name = {}, int index = -1)
      : MathToken(type, index), name_(name) {}

  const std::string& name() const { return name_; }
  MathTokenClass tokenClass() const override { return MathTokenClass::IDENTIFIER; }
  std::unique_ptr<MathToken> clone() const override { return std::make_unique<IdentifierToken>(*this); }
  // "[IdentifierToken type="variable" name="x" index=2]"
  std::string toString() const override;

  // Engine-internal.
  IdentifierToken& setIdentifierTokenTo(int type, std::string_view name, int index) {
    type_ = type;
    name_.assign(name);
    index_ = index;
    return *this;
  }

 private:
  std::string name_;
};

}  // namespace abacor
