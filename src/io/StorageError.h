#pragma once

#include "utils/Errors.h"

namespace abacor {

// A failure of the storage service: a slot file that cannot be read or decoded, a write
// that did not reach the disk, an invalid slot name or path.
class StorageError : public Error {
 public:
  using Error::Error;
};

// A slot file that could not be opened (no permission) or is no regular file (a folder, a
// FIFO, a device). It is not damaged: it is left as it is and never written over.
class UnreadableFileError : public StorageError {
 public:
  using StorageError::StorageError;
};

}  // namespace abacor
