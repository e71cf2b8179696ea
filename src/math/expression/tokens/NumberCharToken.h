#pragma once

#include <string>
#include <string_view>

#include "math/expression/tokens/MathToken.h"

namespace abacor {

// One typed character of a number: "0".."9", "." or "e". Its kind is always NUMBER_CHAR.
class NumberCharToken : public MathToken {
 public:
  explicit NumberCharToken(std::string_view value = {}, int index = -1)
      : MathToken(NUMBER_CHAR, index), value_(value) {}

  const std::string& value() const { return value_; }
  MathTokenClass tokenClass() const override { return MathTokenClass::NUMBER_CHAR; }
  std::unique_ptr<MathToken> clone() const override { return std::make_unique<NumberCharToken>(*this); }
  // "[NumberCharToken type="number-char" value=7 index=0]"
  std::string toString() const override;

  // Engine-internal.
  NumberCharToken& setNumberCharTokenTo(std::string_view value, int index) {
    value_.assign(value);
    index_ = index;
    return *this;
  }

 private:
  std::string value_;
};

}  // namespace abacor
