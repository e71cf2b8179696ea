#pragma once

#include <functional>
#include <string>

#include "calculator/data/settings/SettingsModel.h"
#include "io/DataStorageControllerBase.h"

namespace abacor {

// Keeps the settings model in the slot "settings" (LZMA-compressed UTF-8 JSON text).
//   initialize: creates the storage, applies the embedded default settings, announces "init";
//   load:  reads the slot; stored text is parsed over the model (keys the record lacks keep
//          their values), then "load" is announced with the text, or without data when the
//          slot is empty. A failed parse announces "parseError" first; the model keeps what
//          it had. An unreadable slot announces "loadError"; the model keeps what it had;
//   save:  stores the model's JSON text, two-space indented, with "formatVersion": 3004;
//   update: one change of the user's, made on the stored settings: under the storage's lock
//          the stored text, when it is not what this controller last loaded or saved
//          (another program saved meanwhile), is parsed over the model as load parses it;
//          then the change is made on the model and the model saved, as save announces it.
//          So a change another program stored survives, and the model follows it;
//   reset: the defaults, then save; wipe: removes the stored settings.
class SettingsController final : public DataStorageControllerBase {
 public:
  explicit SettingsController(SettingsModel& model) : model_(model) {}

  SettingsModel& model() { return model_; }

  void initialize();
  void clear();
  void reset();
  void load();
  // Loads what another writer of the storage saved since (another window or tab).
  void reload();
  void save();
  void update(const std::function<void(SettingsModel&)>& change);
  void wipe();

  // The stored form of the model.
  std::string settingsText() const;

 protected:
  std::unique_ptr<IDataStorage> createDataStorage() override;
  void onStorageLoad(const Event& event) override;

 private:
  SettingsModel& model_;
  // The text of the stored settings as this controller last read or wrote it, and the text
  // of the save under way.
  std::string storedText_;
  std::string savingText_;
};

}  // namespace abacor
