/*
 * Moves the saved state between the storage slot and the model. A save takes a record from the
 * converter and hands its JSON text to the storage. A load only starts the read, and the text
 * comes back through onStorageLoad, which parses it and has the converter restore it. initialize
 * comes first, because save and the load handler use the converter it creates.
 */
#include "calculator/controllers/StateController.h"

#include "calculator/data/constants/DataStorageConst.h"
#include "io/CorvaneEventType.h"
#include "io/DataType.h"
#include "utils/objectParser/ObjUtil.h"

namespace abacor {

void StateController::initialize() {
  setupDataStorage();
  converter_ = std::make_unique<StateConverter>(converterTemplate_);
  dispatchEvent(CorvaneEventType::INIT);
}

std::unique_ptr<IDataStorage> StateController::createDataStorage() {
  auto storage = _createDataStorage(DataStorageConst::STATE_CLASS(), DataStorageConst::STATE_PROPERTIES());
  storage->setDataType(DataType::STRING);
  return storage;
}

void StateController::load() {
  dataStorage()->load();
}

void StateController::save() {
  StateDTO record = converter_->saveState();
  dataStorage()->save(stateText(record));
}

void StateController::wipe() {
  dataStorage()->wipe();
}

std::string StateController::stateText(const StateDTO& record) {
  return ObjUtil::toJSON(record).dump(2);
}

void StateController::onStorageLoad(const Event& event) {
  // The pointer form of any_cast gives null for a payload of another type or none, so an empty
  // slot skips the restore instead of throwing.
  const auto* data = std::any_cast<nlohmann::json>(&event.payload);
  if (data != nullptr && data->is_string()) {
    StateDTO record;
    parseLoadedJSONTo(data->get<std::string>(), record);
    converter_->restoreState(record);
  }
  // Announced after the restore, so listeners find the model already updated.
  dispatchEvent(CorvaneEventType::LOAD, event.payload);
}

}  // namespace abacor
