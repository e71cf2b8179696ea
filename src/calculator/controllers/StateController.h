#pragma once

#include <memory>
#include <string>

#include "calculator/data/dto/StateConverter.h"
#include "io/DataStorageControllerBase.h"

namespace abacor {

// Keeps the saved state (the version code of the app that last saved it) in the slot
// "state" (LZMA-compressed UTF-8 JSON text).
//   load: reads the slot; stored text is parsed onto a new record, and the record's
//         appVersion goes to the model's lastAppVersion whether or not the parse succeeded,
//         so a record that is not JSON or of a newer format gives 0 (after "parseError");
//         then "load" with the text, or without data when the slot is empty (the model is
//         then left alone). An unreadable slot announces "loadError".
//   save: stores {"formatVersion": 3002, "appVersion": <the app's code>}, two-space indented.
class StateController final : public DataStorageControllerBase {
 public:
  explicit StateController(StateConverter converter) : converterTemplate_(std::move(converter)) {}
  template <class Model>
  requires std::constructible_from<StateConverter, Model&>
  explicit StateController(Model& model) : StateController(StateConverter(model)) {}

  // Creates the storage and the converter and announces "init".
  void initialize();
  void load();
  void save();
  void wipe();

  // The converter, once initialized.
  const StateConverter* converter() const { return converter_.get(); }
  static std::string stateText(const StateDTO& record);

 protected:
  std::unique_ptr<IDataStorage> createDataStorage() override;
  void onStorageLoad(const Event& event) override;

 private:
  StateConverter converterTemplate_;
  std::unique_ptr<StateConverter> converter_;
};

}  // namespace abacor
