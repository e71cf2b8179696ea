#pragma once

namespace abacor {

// The kinds of data a loader or storage handles.
class DataType {
 public:
  static constexpr const char* STRING = "String";
  static constexpr const char* OBJECT = "Object";
  static constexpr const char* BYTE_ARRAY = "ByteArray";
};

}  // namespace abacor
