#pragma once

#include <memory>
#include <optional>
#include <string>

#include "io/IStorageSlot.h"

namespace abacor {

// The local persistent storage: slots by name and optional path. Opening the same name and
// path twice gives the same slot. An invalid name or path raises a StorageError.
class IStorageService {
 public:
  virtual ~IStorageService() = default;
  virtual std::shared_ptr<IStorageSlot> open(const std::string& name, const std::optional<std::string>& path,
                                             bool secure) = 0;
};

}  // namespace abacor
