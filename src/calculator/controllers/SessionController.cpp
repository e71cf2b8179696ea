#include "calculator/controllers/SessionController.h"

#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/DataStorageConst.h"
#include "calculator/events/ModelEventType.h"
#include "calculator/events/ViewModelEventType.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "debug/Logger.h"
#include "io/CorvaneEventType.h"
#include "io/DataType.h"

namespace abacor {

namespace {

std::string errorText(const IDataLoader& storage) {
  return storage.error() ? storage.error()->what() : "unknown error";
}

}  // namespace

SessionController::SessionController(Model& model, ViewModel& viewModel, TimerUtil& timers,
                                     std::shared_ptr<IStorageService> service)
    : model_(model),
      viewModel_(viewModel),
      timers_(timers),
      storage_(std::move(service)),
      converter_(model, viewModel, MathTokenCache::instance()) {
  storage_.setName(SLOT_NAME);
  storage_.setCompression(DataStorageConst::COMPRESSION);
  storage_.setDataType(DataType::STRING);
}

SessionController::~SessionController() {
  timers_.remove(saveCall_);
  for (const Subscription& s : subscriptions_) s.source->removeEventListener(s.id);
}

SessionController::Found SessionController::load() {
  Found found = Found::DAMAGED;
  std::optional<SessionRecord> record;
  error_.clear();
  auto onLoad = storage_.addEventListener(CorvaneEventType::LOAD, [&](const Event& event) {
    const auto* data = std::any_cast<nlohmann::json>(&event.payload);
    if (data == nullptr || data->is_null()) {
      found = Found::NOTHING;
      return;
    }
    if (data->is_string()) record = SessionRecord::fromText(data->get<std::string>());
    found = record ? Found::SESSION : Found::FOREIGN;
    if (!record) error_ = "not a session record";
  });
  auto onError = storage_.addEventListener(CorvaneEventType::LOAD_ERROR, [&](const Event&) {
    found = Found::DAMAGED;
    error_ = errorText(storage_);
  });
  storage_.load();
  storage_.removeEventListener(onLoad);
  storage_.removeEventListener(onError);

  if (record) {
    for (const std::string& line : converter_.restore(*record)) Logger::warn(this, "Session:", line);
  } else if (found != Found::NOTHING) {
    Logger::error(this, "Failed to load session:", error_);
  }
  // Watching starts after the restore, so restoring does not count as a change.
  if (subscriptions_.empty()) watchChanges();
  return found;
}

void SessionController::watchChanges() {
  auto watch = [this](EventDispatcher& source, const char* type) {
    subscriptions_.push_back(
        {&source, source.addEventListener(type, [this](const Event&) { scheduleSave(); })});
  };
  watch(model_, ModelEventType::MEMORY_VARIABLE_CHANGE);
  watch(model_, ModelEventType::ANSWER_VARIABLE_CHANGE);
  watch(model_, ModelEventType::ANGLE_UNIT_MODE_CHANGE);
  watch(model_, ModelEventType::HISTORY_CHANGE);
  watch(viewModel_, ViewModelEventType::RESULT_DISPLAY_FORMAT_CHANGE);
  watch(viewModel_, ViewModelEventType::INSERT_MODE_CHANGE);
}

void SessionController::scheduleSave() {
  timers_.remove(saveCall_);
  saveCall_ = timers_.delayCall([this] { onSaveTimer(); }, SAVE_DELAY);
}

void SessionController::onSaveTimer() {
  saveCall_ = nullptr;
  save();
}

bool SessionController::save() {
  timers_.remove(saveCall_);
  saveCall_ = nullptr;
  bool saved = false;
  error_.clear();
  auto onSave = storage_.addEventListener(CorvaneEventType::SAVE, [&](const Event&) { saved = true; });
  auto onError = storage_.addEventListener(CorvaneEventType::SAVE_ERROR,
                                           [&](const Event&) { error_ = errorText(storage_); });
  storage_.save(converter_.capture().toText());
  storage_.removeEventListener(onSave);
  storage_.removeEventListener(onError);
  ++saveCount_;
  if (!saved) Logger::error(this, "Failed to save session:", error_);
  return saved;
}

bool SessionController::close() {
  return saveCall_ == nullptr || save();
}

}  // namespace abacor
