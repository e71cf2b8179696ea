/*
 * Turns the event-driven storage into plain calls that return a result. load and save each attach
 * temporary listeners, start the operation, detach the listeners and return what these recorded,
 * so they count on the storage announcing its outcome before its own call returns. Both clear the
 * shared error text first, so it tells only of the latest call.
 */
#include "calculator/controllers/TextSlot.h"

#include "calculator/data/constants/DataStorageConst.h"
#include "io/CorvaneEventType.h"
#include "io/DataType.h"

namespace abacor {

TextSlot::TextSlot(const std::string& name, std::shared_ptr<IStorageService> service)
    : storage_(std::move(service)) {
  storage_.setName(name);
  storage_.setCompression(DataStorageConst::COMPRESSION);
  storage_.setDataType(DataType::STRING);
}

std::string TextSlot::storageError() const {
  return storage_.error() ? storage_.error()->what() : "unknown error";
}

TextSlot::Found TextSlot::load(const std::function<bool(const std::string&)>& read, const std::string& what) {
  // Stands as the result if neither listener runs.
  Found found = Found::DAMAGED;
  error_.clear();
  auto onLoad = storage_.addEventListener(CorvaneEventType::LOAD, [&](const Event& event) {
    const auto* data = std::any_cast<nlohmann::json>(&event.payload);
    if (data == nullptr || data->is_null()) {
      found = Found::NOTHING;
      return;
    }
    // read is called only for a string payload; other data is FOREIGN without being offered to it.
    found = data->is_string() && read(data->get<std::string>()) ? Found::RECORD : Found::FOREIGN;
    if (found != Found::FOREIGN) return;
    error_ = "not a " + what;
    // Another version's record, or something written by hand: all there is of it.
    storage_.keepStoredDataAside();
  });
  auto onError = storage_.addEventListener(CorvaneEventType::LOAD_ERROR, [&](const Event&) {
    found = Found::DAMAGED;
    error_ = storageError();
  });
  storage_.load();
  // The listeners hold references to this call's locals, so they must be gone before it returns.
  storage_.removeEventListener(onLoad);
  storage_.removeEventListener(onError);
  return found;
}

bool TextSlot::save(const std::string& text) {
  // Becomes true only through the save event, so an operation that announces nothing counts as not
  // written.
  bool saved = false;
  error_.clear();
  auto onSave = storage_.addEventListener(CorvaneEventType::SAVE, [&](const Event&) { saved = true; });
  auto onError =
      storage_.addEventListener(CorvaneEventType::SAVE_ERROR, [&](const Event&) { error_ = storageError(); });
  storage_.save(text);
  storage_.removeEventListener(onSave);
  storage_.removeEventListener(onError);
  return saved;
}

}  // namespace abacor
