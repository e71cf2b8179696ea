#pragma once

#include <optional>
#include <string>

namespace abacor {

// A store of texts by key, as a browser's localStorage is: the place of the slot records
// where there are no files. Every operation raises a StorageError when it fails (a full
// quota, a store that refuses access).
class IKeyValueStore {
 public:
  virtual ~IKeyValueStore() = default;
  // The text of the key, or no value when there is none.
  virtual std::optional<std::string> getItem(const std::string& key) = 0;
  virtual void setItem(const std::string& key, const std::string& text) = 0;
  // Removes the key; a missing key is not an error.
  virtual void removeItem(const std::string& key) = 0;
};

}  // namespace abacor
