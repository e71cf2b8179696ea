#pragma once

#include "utils/Errors.h"

namespace abacor {

// A failure of the storage service: a slot file that cannot be read or decoded, a write
// that did not reach the disk, an invalid slot name or path.
class StorageError : public Error {
 public:
  using Error::Error;
};

}  // namespace abacor
