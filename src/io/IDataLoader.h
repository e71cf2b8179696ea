#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "utils/Errors.h"
#include "utils/EventDispatcher.h"

namespace abacor {

// The error of a loader's or storage's last operation, shared with the notifications.
using DataErrorPtr = std::shared_ptr<const Error>;

// Loads data and announces the outcome: "load" with the data as payload (a JSON value: a
// text, a structured value, a byte array, or null when there is nothing), or "loadError"
// with the error kept in error().
class IDataLoader : public EventDispatcher {
 public:
  virtual const std::optional<std::string>& dataType() const = 0;
  virtual void setDataType(std::optional<std::string> type) = 0;
  virtual const std::optional<std::string>& compression() const = 0;
  virtual void setCompression(std::optional<std::string> compression) = 0;
  virtual const DataErrorPtr& error() const = 0;
  virtual void load() = 0;
};

// A loader that can also store and remove its data: "save" or "saveError", "wipe" or
// "wipeError" (with the error as payload).
class IDataStorage : public virtual IDataLoader {
 public:
  // Receives the data stored now and gives the data to store in its place.
  using Change = std::function<nlohmann::json(const nlohmann::json& stored)>;

  virtual void save(const nlohmann::json& data) = 0;
  // A read-modify-write that no other writer of the storage comes between: `change` gets
  // the data stored now, as "load" would carry it (null when there is none or it cannot be
  // read), and its result is saved; announced as a save is.
  virtual void update(const Change& change) = 0;
  virtual void wipe() = 0;
  // A load of what is stored now, also when another writer of the storage saved since the
  // data was last read.
  virtual void reload() { load(); }
};

}  // namespace abacor
