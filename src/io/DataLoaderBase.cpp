/*
 * Holds the steps shared by loaders and storages: deciding the kind of some data, turning it into
 * bytes and keeping a caught exception as an object. The kind check throws; a load or save can
 * catch that and pass it through captureError, whose result fits error_. The property table built
 * here is what subclasses inherit into their own class records.
 */
#include "io/DataLoaderBase.h"

#include "io/DataType.h"
#include "io/StorageError.h"
#include "utils/BinUtil.h"
#include "utils/NumText.h"
#include "utils/objectParser/ObjUtil.h"
#include "utils/objectParser/ObjectParserError.h"
#include "utils/objectParser/PropertyTable.h"

namespace abacor {

std::string DataLoaderBase::valueText(const nlohmann::json& value) {
  // Texts return early because dump() would put them in quotes.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return numberToString(value.get<double>());
  if (value.is_binary()) return "[object ByteArray]";
  return value.dump();
}

std::string DataLoaderBase::checkDataType(const nlohmann::json& data) const {
  if (dataType_) {
    const std::string& type = *dataType_;
    bool fits = type == DataType::STRING       ? data.is_string()
                : type == DataType::OBJECT     ? ObjUtil::isObject(data)
                : type == DataType::BYTE_ARRAY ? data.is_binary()
                                               : false;
    const char* article = type == DataType::OBJECT ? "an " : "a ";
    // A text abc checked against "Object" gives "The data argument (abc) is not an Object."
    if (!fits)
      throw ArgumentError("The data argument (" + valueText(data) + ") is not " + article + type + ".");
    return type;
  }
  if (data.is_string()) return DataType::STRING;
  if (data.is_binary()) return DataType::BYTE_ARRAY;
  if (ObjUtil::isObject(data)) return DataType::OBJECT;
  throw ArgumentError("The data argument (" + valueText(data) + ") is not a String, Object or a ByteArray.");
}

ByteArray DataLoaderBase::toBytes(const nlohmann::json& data) {
  if (data.is_string()) return ByteArray::fromText(data.get<std::string>());
  if (data.is_binary()) return ByteArray{data.get_binary(), 0};
  // CBOR is binary, so {"a":1} takes four bytes: A1 61 61 01.
  return ByteArray{nlohmann::json::to_cbor(data), 0};
}

// The first matching handler wins, so the general ones come last: a StorageError caught as
// std::exception would keep its message but lose its kind.
DataErrorPtr DataLoaderBase::captureError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const ArgumentError& e) {
    return std::make_shared<ArgumentError>(e);
  } catch (const StorageError& e) {
    return std::make_shared<StorageError>(e);
  } catch (const CompressionError& e) {
    return std::make_shared<CompressionError>(e);
  } catch (const Error& e) {
    return std::make_shared<Error>(e);
  } catch (const std::exception& e) {
    return std::make_shared<Error>(e.what());
  } catch (...) {
    return std::make_shared<Error>("Unknown error.");
  }
}

const ClassInfo& DataLoaderBase::loaderProperties() {
  using T = DataLoaderBase;
  // Built on the first call, so a subclass record that inherits it never meets an unfinished
  // table.
  static const ClassInfo INFO("DataLoaderBase", "abacor::DataLoaderBase",
                              PropertyTable<T>()
                                  .optionalText("dataType", &T::dataType, &T::setDataType)
                                  .optionalText("compression", &T::compression, &T::setCompression)
                                  .build());
  return INFO;
}

}  // namespace abacor
