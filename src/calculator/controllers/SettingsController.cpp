/*
 * Keeps the settings model and its stored JSON text in step. savingText_ is the text being written
 * and becomes storedText_, the text known to be in storage, on the SAVE event; update() compares
 * against it to notice a foreign write. initialize() has to run first, as it sets up the storage
 * and the listener.
 */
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
  dataStorage()->addEventListener(CorvaneEventType::SAVE,
                                  [this](const Event&) { storedText_ = savingText_; });
  // The defaults are in place before INIT, so its listeners find a filled model and may load over
  // it.
  clear();
  dispatchEvent(CorvaneEventType::INIT);
}

std::unique_ptr<IDataStorage> SettingsController::createDataStorage() {
  auto storage =
      _createDataStorage(DataStorageConst::SETTINGS_CLASS(), DataStorageConst::SETTINGS_PROPERTIES());
  // The settings travel as JSON text inside a string value, which is why loading and updating test
  // is_string().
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

void SettingsController::reload() {
  dataStorage()->reload();
}

void SettingsController::save() {
  savingText_ = settingsText();
  dataStorage()->save(savingText_);
}

// If the storage holds text B while A was last known, the model takes B before the change is
// applied, so B's other settings survive. The change is captured by reference and must run within
// this call.
void SettingsController::update(const std::function<void(SettingsModel&)>& change) {
  dataStorage()->update([this, &change](const nlohmann::json& stored) {
    // The type is tested first because get_ref throws on a value that is not a string. The
    // comparison is textual, so a different layout also counts as new.
    if (stored.is_string() && stored.get_ref<const std::string&>() != storedText_) {
      storedText_ = stored.get<std::string>();
      parseLoadedJSONTo(storedText_, model_);
    }
    change(model_);
    savingText_ = settingsText();
    return nlohmann::json(savingText_);
  });
}

void SettingsController::wipe() {
  dataStorage()->wipe();
}

std::string SettingsController::settingsText() const {
  return ObjUtil::toJSON(model_).dump(2);
}

// The model is filled before LOAD is passed on. A payload that is not a string leaves it
// unchanged, but LOAD still goes out.
void SettingsController::onStorageLoad(const Event& event) {
  const auto* data = std::any_cast<nlohmann::json>(&event.payload);
  if (data != nullptr && data->is_string()) {
    storedText_ = data->get<std::string>();
    parseLoadedJSONTo(storedText_, model_);
  }
  dispatchEvent(CorvaneEventType::LOAD, event.payload);
}

}  // namespace abacor
