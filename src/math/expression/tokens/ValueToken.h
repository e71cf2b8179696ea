#pragma once

#include <utility>

#include "math/expression/tokens/MathToken.h"
#include "math/objects/MathValue.h"

namespace abacor {

// A finished value: a real or a number object. Its kind is always VALUE.
class ValueToken : public MathToken {
 public:
  explicit ValueToken(const MathValue& value = MathValue{}, int index = -1)
      : MathToken(VALUE, index), value_(value) {}

  const MathValue& value() const { return value_; }
  MathTokenClass tokenClass() const override { return MathTokenClass::VALUE; }
  std::unique_ptr<MathToken> clone() const override { return std::make_unique<ValueToken>(*this); }
  // "[ValueToken type="value" value=2.5 index=0]"
  std::string toString() const override;

  // Engine-internal.
  ValueToken& setValueTokenTo(const MathValue& value, int index) {
    value_ = value;
    index_ = index;
    return *this;
  }
  // Replaces the value by transform(value).
  template <class Transform>
  ValueToken& transformValue(Transform&& transform) {
    value_ = std::forward<Transform>(transform)(value_);
    return *this;
  }

 private:
  MathValue value_;
};

}  // namespace abacor
