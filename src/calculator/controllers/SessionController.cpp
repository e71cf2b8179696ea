/*
 * Ties the calculator's models to a stored text record: load() restores them through the converter
 * and then subscribes to their change events, each of which restarts one save timer. The timer,
 * close() and direct calls all write through save(). The handle saveCall_ is the shared state:
 * non-null means that a change is waiting.
 */
#include "calculator/controllers/SessionController.h"

#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/events/ModelEventType.h"
#include "calculator/events/ViewModelEventType.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "debug/Logger.h"

namespace abacor {

SessionController::SessionController(Model& model, ViewModel& viewModel, TimerUtil& timers,
                                     std::shared_ptr<IStorageService> service)
    : model_(model),
      viewModel_(viewModel),
      timers_(timers),
      slot_(SLOT_NAME, std::move(service)),
      converter_(model, viewModel, MathTokenCache::instance()) {}

// Timer and listeners hold this object, so both are removed. A waiting save is cancelled, not
// written; close() has to come first to keep it.
SessionController::~SessionController() {
  timers_.remove(saveCall_);
  for (const Subscription& s : subscriptions_) s.source->removeEventListener(s.id);
}

SessionController::Found SessionController::load() {
  std::optional<SessionRecord> record;
  const auto found = static_cast<Found>(slot_.load(
      [&record](const std::string& text) {
        // The returned flag tells the slot whether its text is a session, and record keeps the
        // parsed form for the restore below.
        record = SessionRecord::fromText(text);
        return record.has_value();
      },
      "session record"));
  error_ = slot_.error();
  // What a newer format holds beyond this one's fields would be lost at the next save.
  if (record && record->formatVersion > SessionRecord::FORMAT_VERSION) slot_.keepStoredRecordAside();
  if (record) {
    // A newer format is restored too, as far as it was read.
    for (const std::string& line : converter_.restore(*record)) Logger::warn(this, "Session:", line);
  } else if (found != Found::NOTHING) {
    Logger::error(this, "Failed to load session:", error_);
  }
  // Watching starts after the restore, so restoring does not count as a change.
  if (subscriptions_.empty()) watchChanges();
  return found;
}

// The source is stored with each id, as two dispatchers are watched. A new field of the record
// needs an entry here, or its change alone schedules no save.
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
  // Changes at 0, 600 and 1200 ms lead to one save at 2200 ms.
  timers_.remove(saveCall_);
  saveCall_ = timers_.delayCall([this] { onSaveTimer(); }, SAVE_DELAY);
}

void SessionController::onSaveTimer() {
  // The call has fired, so its handle is dropped before save() would try to remove it.
  saveCall_ = nullptr;
  save();
}

bool SessionController::save() {
  timers_.remove(saveCall_);
  saveCall_ = nullptr;
  // The models are captured at the time of writing, so changes made since the save was scheduled
  // are included.
  const bool saved = slot_.save(converter_.capture().toText());
  error_ = slot_.error();
  ++saveCount_;
  if (!saved) Logger::error(this, "Failed to save session:", error_);
  return saved;
}

bool SessionController::close() {
  return saveCall_ == nullptr || save();
}

}  // namespace abacor
