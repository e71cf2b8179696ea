#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calculator/controllers/TextSlot.h"
#include "calculator/data/session/SessionConverter.h"
#include "io/IStorageService.h"
#include "utils/EventDispatcher.h"
#include "utils/timer/TimerUtil.h"

namespace abacor {

class Model;
class ViewModel;

// Keeps the session (SessionRecord: memory, variables, history, modes) in the slot "session"
// of the storage service, beside "settings", "state" and "window" and in the same form
// (LZMA-compressed UTF-8 JSON text, written atomically). A damaged file, or one that holds no
// session of this format (not a session record; a newer format, read as far as it goes), is
// kept aside as "session.slot.damaged" at the next write; the session then starts afresh, or
// from what was read.
//
//   load:  reads the slot and restores what reads into the models (see SessionConverter);
//          what did not read is logged, one warning each. From then on every change that
//          the record holds (memory, answer, history, angle unit, display format, insert
//          mode) schedules a save SAVE_DELAY ms later on the timers; a change within that
//          time moves the save, so a burst of changes writes once.
//   close: writes a change that is still waiting, at once (the app closes).
// Nothing is written before load(), so a front end that never loads leaves the slot alone.
class SessionController {
 public:
  static constexpr const char* SLOT_NAME = "session";
  static constexpr double SAVE_DELAY = 1000;

  // As the slot's load tells it.
  enum class Found {
    NOTHING = static_cast<int>(TextSlot::Found::NOTHING),
    SESSION = static_cast<int>(TextSlot::Found::RECORD),
    DAMAGED = static_cast<int>(TextSlot::Found::DAMAGED),
    FOREIGN = static_cast<int>(TextSlot::Found::FOREIGN),
  };

  // The models must be started (the parser set); all three borrowed objects must outlive
  // this one. None: the storage's default service (the per-user data folder).
  SessionController(Model& model, ViewModel& viewModel, TimerUtil& timers,
                    std::shared_ptr<IStorageService> service = nullptr);
  ~SessionController();
  SessionController(const SessionController&) = delete;
  SessionController& operator=(const SessionController&) = delete;

  Found load();
  // Writes the session now (a waiting save is cancelled); false with error() on failure.
  bool save();
  // False when the waiting change could not be written.
  bool close();

  bool isSavePending() const { return saveCall_ != nullptr; }
  // Saves written so far, for tests and the log.
  int saveCount() const { return saveCount_; }
  const std::string& error() const { return error_; }

 private:
  struct Subscription {
    EventDispatcher* source;
    ListenerId id;
  };

  Model& model_;
  ViewModel& viewModel_;
  TimerUtil& timers_;
  TextSlot slot_;
  SessionConverter converter_;
  std::vector<Subscription> subscriptions_;
  TimerHandle* saveCall_ = nullptr;
  int saveCount_ = 0;
  std::string error_;

  void watchChanges();
  void scheduleSave();
  void onSaveTimer();
};

}  // namespace abacor
