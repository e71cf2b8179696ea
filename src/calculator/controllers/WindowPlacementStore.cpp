#include "calculator/controllers/WindowPlacementStore.h"

#include "calculator/data/constants/DataStorageConst.h"
#include "io/CorvaneEventType.h"
#include "io/DataType.h"

namespace abacor {

namespace {

std::string errorText(const IDataLoader& storage) {
  return storage.error() ? storage.error()->what() : "unknown error";
}

}  // namespace

WindowPlacementStore::WindowPlacementStore(std::shared_ptr<IStorageService> service)
    : storage_(std::move(service)) {
  storage_.setName(SLOT_NAME);
  storage_.setCompression(DataStorageConst::COMPRESSION);
  storage_.setDataType(DataType::STRING);
}

WindowPlacementStore::Found WindowPlacementStore::load() {
  Found found = Found::DAMAGED;
  placement_.reset();
  error_.clear();
  auto onLoad = storage_.addEventListener(CorvaneEventType::LOAD, [&](const Event& event) {
    const auto* data = std::any_cast<nlohmann::json>(&event.payload);
    if (data == nullptr || data->is_null()) {
      found = Found::NOTHING;
      return;
    }
    if (data->is_string()) placement_ = WindowPlacement::fromText(data->get<std::string>());
    found = placement_ ? Found::PLACEMENT : Found::FOREIGN;
    if (!placement_) error_ = "not a window placement";
  });
  auto onError = storage_.addEventListener(CorvaneEventType::LOAD_ERROR, [&](const Event&) {
    found = Found::DAMAGED;
    error_ = errorText(storage_);
  });
  storage_.load();
  storage_.removeEventListener(onLoad);
  storage_.removeEventListener(onError);
  foreign_ = found == Found::FOREIGN;
  return found;
}

bool WindowPlacementStore::save(const WindowPlacement& placement) {
  if (foreign_) return false;
  bool saved = false;
  error_.clear();
  auto onSave = storage_.addEventListener(CorvaneEventType::SAVE, [&](const Event&) { saved = true; });
  auto onError = storage_.addEventListener(CorvaneEventType::SAVE_ERROR,
                                           [&](const Event&) { error_ = errorText(storage_); });
  storage_.save(placement.toText());
  storage_.removeEventListener(onSave);
  storage_.removeEventListener(onError);
  return saved;
}

}  // namespace abacor
