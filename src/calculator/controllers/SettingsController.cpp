#include "calculator/controllers/SettingsController.h"

#include "calculator/data/constants/DataStorageConst.h"
#include "io/CorvaneEventType.h"
#include "io/DataType.h"
#include "io/EmbeddedResources.h"
#include "utils/objectParser/ObjUtil.h"
#include "utils/objectParser/ObjectParserConversionFun.h"

namespace abacor {

void SettingsController::initialize() {
  // The settings need their angle unit by name; the first registration stays, so this
  // does not disturb the application's own.
  ObjectParserConversionFun::extend(ObjUtil::objectParser(), {&AngleUnit::TYPE});
  setupDataStorage();
  clear();
  dispatchEvent(CorvaneEventType::INIT);
}

std::unique_ptr<IDataStorage> SettingsController::createDataStorage() {
  auto storage =
      _createDataStorage(DataStorageConst::SETTINGS_CLASS(), DataStorageConst::SETTINGS_PROPERTIES());
  storage->setDataType(DataType::STRING);
  return storage;
}

void SettingsController::clear() {
  auto defaults = EmbeddedResources::get(DataStorageConst::DEFAULT_SETTINGS_FILE);
  parseJSONTo(defaults.value_or(""), model_);
}

void SettingsController::reset() {
  clear();
  save();
}

void SettingsController::load() {
  dataStorage()->load();
}

void SettingsController::save() {
  dataStorage()->save(settingsText());
}

void SettingsController::wipe() {
  dataStorage()->wipe();
}

std::string SettingsController::settingsText() const {
  return ObjUtil::toJSON(model_).dump(2);
}

void SettingsController::onStorageLoad(const Event& event) {
  const auto* data = std::any_cast<nlohmann::json>(&event.payload);
  if (data != nullptr && data->is_string()) parseLoadedJSONTo(data->get<std::string>(), model_);
  dispatchEvent(CorvaneEventType::LOAD, event.payload);
}

}  // namespace abacor
