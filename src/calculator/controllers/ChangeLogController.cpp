/*
 * Fetches the change log as raw bytes through a loader and parses them into the model. The loader
 * must be set up by initialize before load is called.
 */
#include "calculator/controllers/ChangeLogController.h"

#include "io/CorvaneEventType.h"
#include "io/DataType.h"

namespace abacor {

void ChangeLogController::initialize() {
  setupDataLoader();
  dispatchEvent(CorvaneEventType::INIT);
}

void ChangeLogController::load() {
  if (dataLoader() == nullptr) throw Error("The change log controller is not initialized.");
  dataLoader()->load();
}

std::unique_ptr<IDataLoader> ChangeLogController::createDataLoader() {
  nlohmann::json properties = DataStorageConst::CHANGE_LOG_PROPERTIES();
  // The class given to the constructor replaces any default in the properties.
  properties["dataClass"] = dataClass_;
  auto loader = _createDataLoader(DataStorageConst::CHANGE_LOG_CLASS(), properties);
  loader->setDataType(DataType::BYTE_ARRAY);
  return loader;
}

void ChangeLogController::onLoaderLoad(const Event& event) {
  const auto* data = std::any_cast<nlohmann::json>(&event.payload);
  // Any other payload leaves the model untouched, yet the load event is still passed on.
  if (data != nullptr && data->is_binary()) {
    const auto& bytes = data->get_binary();
    parseJSONTo(std::string(bytes.begin(), bytes.end()), model_);
  }
  dispatchEvent(CorvaneEventType::LOAD, event.payload);
}

}  // namespace abacor
