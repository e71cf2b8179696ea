/*
 * Creates a storage, owns it and relays its notifications under the controller's name. A storage
 * service has to be set before setupDataStorage() runs, because it is handed over while the
 * storage is being created and a later change does not reach that storage. Loaded text goes
 * through parseLoadedJSONTo(), which also protects the stored record when parsing fails.
 */
#include "io/DataStorageControllerBase.h"

#include "io/CorvaneEventType.h"
#include "io/SharedObjectDataStorage.h"

namespace abacor {

DataStorageControllerBase::~DataStorageControllerBase() = default;

std::unique_ptr<IDataStorage> DataStorageControllerBase::createDataStorage() {
  throw AbstractMethodError();
}

std::unique_ptr<IDataStorage> DataStorageControllerBase::_createDataStorage(const ClassInfo& type,
                                                                            const nlohmann::json& config) {
  std::unique_ptr<ITypedObject> object = type.create();
  auto* storage = dynamic_cast<IDataStorage*>(object.get());
  if (storage == nullptr) throw ArgumentError("Class " + type.fullName() + " is not an IDataStorage.");
  ObjectParser(true).parseObjectTo(config, *object);
  // With no service set, the storage keeps its own default.
  if (auto* shared = dynamic_cast<SharedObjectDataStorage*>(storage); shared && service_)
    shared->setService(service_);
  object.release();
  return std::unique_ptr<IDataStorage>(storage);
}

void DataStorageControllerBase::setupDataStorage() {
  storage_ = createDataStorage();
  IDataStorage& s = *storage_;
  s.addEventListener(CorvaneEventType::LOAD, [this](const Event& e) { onStorageLoad(e); });
  s.addEventListener(CorvaneEventType::SAVE, [this](const Event& e) { dispatchEvent(e.type, e.payload); });
  s.addEventListener(CorvaneEventType::WIPE, [this](const Event& e) { dispatchEvent(e.type, e.payload); });
  // One handler serves the three failures, since e.type already tells them apart and the storage
  // holds the error.
  for (const char* failure :
       {CorvaneEventType::LOAD_ERROR, CorvaneEventType::SAVE_ERROR, CorvaneEventType::WIPE_ERROR})
    s.addEventListener(failure, [this](const Event& e) { dispatchEvent(e.type, storage_->error()); });
}

bool DataStorageControllerBase::parseLoadedJSONTo(std::string_view text, ITypedObject& target) {
  // Listeners of "parseError" have already run when this returns false; other kinds of storage
  // have nothing to keep aside.
  if (parseJSONTo(text, target)) return true;
  if (auto* shared = dynamic_cast<SharedObjectDataStorage*>(storage_.get())) shared->keepStoredDataAside();
  return false;
}

void DataStorageControllerBase::onStorageLoad(const Event& event) {
  dispatchEvent(event.type, event.payload);
}

}  // namespace abacor
