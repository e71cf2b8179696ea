#pragma once

#include <cstdint>
#include <string>

namespace abacor {

struct EnumType;

// The description of one public property of a class: its declared type (by name, and the
// enumeration it names, if any) and how it may be accessed.
struct PropertyInfo {
  static constexpr std::int32_t READ_WRITE = 0;
  static constexpr std::int32_t READ_ONLY = 1;
  static constexpr std::int32_t WRITE_ONLY = 2;

  std::string typeName;
  const EnumType* classRef = nullptr;
  std::int32_t access = -1;
};

}  // namespace abacor
