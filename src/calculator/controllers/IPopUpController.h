#pragma once

#include <vector>

#include "calculator/data/dto/ChangeLogEntry.h"

namespace abacor {

// What the application core asks of the pop-ups: the release-notes alert. The graphical
// front end implements it; closing the alert saves the state (AppController::saveState),
// so the notes are shown once per update. Front ends without pop-ups give none.
class IPopUpController {
 public:
  virtual ~IPopUpController() = default;
  // Shows the release notes of these entries, in the order given.
  virtual void showChangeLog(const std::vector<ChangeLogEntry>& entries) = 0;
};

}  // namespace abacor
