#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "io/DataControllerBase.h"
#include "io/IDataLoader.h"
#include "io/IStorageService.h"

namespace abacor {

// A controller over one storage. Subclasses create the storage in createDataStorage, most
// simply with _createDataStorage from a class and a configuration record, and call
// setupDataStorage once. The storage's notifications are announced again by the controller:
// "load", "save" and "wipe" with the same payload (subclasses replace onStorageLoad), and
// "loadError", "saveError", "wipeError" with the storage's error as payload.
class DataStorageControllerBase : public DataControllerBase {
 public:
  ~DataStorageControllerBase() override;

  IDataStorage* dataStorage() const { return storage_.get(); }
  // The storage service that storages made by _createDataStorage keep their slots in
  // (none: SharedObjectDataStorage's default service).
  void setStorageService(std::shared_ptr<IStorageService> service) { service_ = std::move(service); }

 protected:
  // Raises "Illegal abstract method call." unless a subclass replaces it.
  virtual std::unique_ptr<IDataStorage> createDataStorage();
  // Creates an instance of the class and copies every key of the configuration record onto
  // it; a class that is no storage raises an ArgumentError
  // "Class abacor::EmbedDataLoader is not an IDataStorage.".
  std::unique_ptr<IDataStorage> _createDataStorage(const ClassInfo& type, const nlohmann::json& config);
  void setupDataStorage();

  virtual void onStorageLoad(const Event& event);
  // Parses loaded JSON text onto the target as parseJSONTo does; when it does not parse
  // (a newer format, a broken record), the stored file is kept aside before the next save
  // writes over it. True when it parsed.
  bool parseLoadedJSONTo(std::string_view text, ITypedObject& target);

 private:
  std::unique_ptr<IDataStorage> storage_;
  std::shared_ptr<IStorageService> service_;
};

}  // namespace abacor
