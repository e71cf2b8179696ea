#pragma once

#include <exception>
#include <optional>
#include <string>

#include "io/IDataLoader.h"
#include "utils/ByteArray.h"
#include "utils/objectParser/ClassInfo.h"

namespace abacor {

// What loaders and storages share: the declared data type (none: inferred), the
// compression name (none: uncompressed), the last error, and the data kind check:
//   checkDataType("{}") → "String"; declared "String", checkDataType(42) → ArgumentError
//   "The data argument (42) is not a String."
class DataLoaderBase : public virtual IDataLoader, public ITypedObject {
 public:
  const std::optional<std::string>& dataType() const override { return dataType_; }
  void setDataType(std::optional<std::string> type) override { dataType_ = std::move(type); }
  const std::optional<std::string>& compression() const override { return compression_; }
  void setCompression(std::optional<std::string> compression) override {
    compression_ = std::move(compression);
  }
  const DataErrorPtr& error() const override { return error_; }

  // The kind to record for the data, from the declared type or inferred.
  std::string checkDataType(const nlohmann::json& data) const;

  // The text of a value in messages: texts as they are, numbers in their default text,
  // byte arrays as [object ByteArray], anything else as JSON.
  static std::string valueText(const nlohmann::json& value);
  // Text as its UTF-8 bytes, byte arrays as they are, anything else in the object
  // serialization (CBOR).
  static ByteArray toBytes(const nlohmann::json& data);
  // The error being handled, kept with its kind (storage, argument, …) and message.
  static DataErrorPtr captureError(std::exception_ptr error);

 protected:
  DataErrorPtr error_;

  static const ClassInfo& loaderProperties();

 private:
  std::optional<std::string> dataType_;
  std::optional<std::string> compression_;
};

}  // namespace abacor
