#pragma once

#include <functional>
#include <memory>
#include <string>

#include "io/IStorageService.h"
#include "io/SharedObjectDataStorage.h"

namespace abacor {

// One slot of the storage service that keeps a record as LZMA-compressed UTF-8 JSON text,
// the form of "settings" and "state", read and written in one call each and told as a
// result rather than by notifications:
//   load: reads the slot and hands its text to `read`, which takes the record from it and
//         tells whether it was one. NOTHING when the slot holds nothing, RECORD when read
//         took it, DAMAGED with error() set when the slot file cannot be read, FOREIGN with
//         error() "not a <what>" when it holds something else (a later version's record,
//         anything that is no text), which the next save keeps aside before it writes. The
//         file is never touched by reading.
//   save: writes the text; false with error() set when it was not written.
//   keepStoredRecordAside: the record was read but is not all this program keeps of it (a
//         newer format read as far as it goes): the next save keeps it aside as well.
class TextSlot {
 public:
  enum class Found { NOTHING, RECORD, DAMAGED, FOREIGN };

  // None: the storage's default service (the per-user data folder).
  TextSlot(const std::string& name, std::shared_ptr<IStorageService> service);

  Found load(const std::function<bool(const std::string& text)>& read, const std::string& what);
  bool save(const std::string& text);
  void keepStoredRecordAside() { storage_.keepStoredDataAside(); }

  // Why the last load or save failed.
  const std::string& error() const { return error_; }

 private:
  SharedObjectDataStorage storage_;
  std::string error_;

  std::string storageError() const;
};

}  // namespace abacor
