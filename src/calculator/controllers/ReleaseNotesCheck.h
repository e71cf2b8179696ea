#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/AppConst.h"
#include "app/Version.h"
#include "calculator/data/dto/ChangeLogEntry.h"
#include "utils/EventDispatcher.h"

namespace abacor {

class ChangeLogController;
class ChangeLogModel;

// Decides after the first state load whether the release notes are shown, and which.
//
// Notes are due when the version that last saved the state is older than the app
// (lastAppVersion < app code; 0 when no state was stored). They list the entries after
// max(lastAppVersion, 2001) up to the app's version, so releases up to 0.2.1 (code 2001)
// never appear, also on a first installation:
//   entriesToShow(model, 0)    → entries of codes 2002 … 3009 (0.2.2 … 0.3.9)
//   entriesToShow(model, 3001) → entries of codes 3002 … 3009
//   isDue(3009)                → false for the app 0.3.9.94
//
// run() drives the change-log controller: "App updated: 3001->3009" is logged, the
// controller is initialised and loaded, and on its "load" the entries are handed to the
// show function when there are any. Load and parse failures are logged ("Failed to load
// change log:", "Failed to parse change log:" with the notification's payload) and show
// nothing. The controller must outlive the check, which unsubscribes when it goes.
class ReleaseNotesCheck {
 public:
  using ShowFunction = std::function<void(const std::vector<ChangeLogEntry>&)>;

  // Releases up to this code are never shown.
  static constexpr std::int32_t OLDEST_NOTED_VERSION_CODE = 2001;

  static bool isDue(std::int32_t lastAppVersion, const Version& appVersion = AppConst::VERSION);
  static std::vector<ChangeLogEntry> entriesToShow(const ChangeLogModel& model, std::int32_t lastAppVersion,
                                                   const Version& appVersion = AppConst::VERSION);

  ReleaseNotesCheck(ChangeLogController& controller, ShowFunction show,
                    Version appVersion = AppConst::VERSION);
  ~ReleaseNotesCheck();
  ReleaseNotesCheck(const ReleaseNotesCheck&) = delete;
  ReleaseNotesCheck& operator=(const ReleaseNotesCheck&) = delete;

  // Returns whether the notes were due (and the change log asked for).
  bool run(std::int32_t lastAppVersion);

 private:
  void onLoad();
  void unsubscribe();

  ChangeLogController& controller_;
  ShowFunction show_;
  Version appVersion_;
  std::int32_t lastAppVersion_ = 0;
  std::vector<ListenerId> listeners_;
};

}  // namespace abacor
