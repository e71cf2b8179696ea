#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "math/expression/tokens/ErrorMetadata.h"
#include "math/expression/tokens/MathToken.h"

namespace abacor {

// White space (kind BLANK) or a place already known to be wrong (kind ERROR): display text
// and, for an error, optional data with its message. The data is shared, never changed.
class MetaToken : public MathToken {
 public:
  using Data = std::shared_ptr<const ErrorMetadata>;

  explicit MetaToken(int type = BLANK, std::string_view value = {}, Data data = nullptr, int index = -1)
      : MathToken(type, index), value_(value), data_(std::move(data)) {}

  const std::string& value() const { return value_; }
  // The attached data, or null.
  const ErrorMetadata* data() const { return data_.get(); }
  const Data& sharedData() const { return data_; }
  MathTokenClass tokenClass() const override { return MathTokenClass::META; }
  std::unique_ptr<MathToken> clone() const override { return std::make_unique<MetaToken>(*this); }
  // "[MetaToken type="error" value="?" data=[ErrorMetaData message="…"] index=5]"
  std::string toString() const override;

  // Engine-internal.
  MetaToken& setMetaTokenTo(int type, std::string_view value, Data data, int index) {
    type_ = type;
    value_.assign(value);
    data_ = std::move(data);
    index_ = index;
    return *this;
  }

 private:
  std::string value_;
  Data data_;
};

}  // namespace abacor
