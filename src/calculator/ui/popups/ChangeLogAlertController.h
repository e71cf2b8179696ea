#pragma once

#include <QPointer>
#include <vector>

#include "calculator/data/dto/ChangeLogEntry.h"
#include "calculator/ui/ViewStyleNames.h"
#include "calculator/ui/popups/FactoryFactory.h"
#include "kit/Alert.h"

class QWidget;

namespace abacor {

class AppController;

namespace kit {
class PopUpManager;
}  // namespace kit

// The release notes: a modal, centred alert titled "Release notes" with the text of
// ReleaseNotesText and one "OK" button, no icon. Closing it saves the state, which records the
// version that showed them, so the same notes do not come back at the next start.
class ChangeLogAlertController {
 public:
  static constexpr const char* ALERT_STYLE_NAME = ViewStyleNames::CHANGE_LOG_ALERT;

  explicit ChangeLogAlertController(AppController* appController);
  ChangeLogAlertController(const ChangeLogAlertController&) = delete;
  ChangeLogAlertController& operator=(const ChangeLogAlertController&) = delete;

  void setAppController(AppController* appController) { appController_ = appController; }
  // Shows the alert over the pop-up manager's root.
  void show(const std::vector<ChangeLogEntry>& entries, kit::PopUpManager& popUps);
  // The alert while it is open, else null.
  kit::Alert* alert() const { return alert_; }

 private:
  void onClosed();

  AppController* appController_;
  FactoryFactory::AlertFactory factory_;
  QPointer<kit::Alert> alert_;
};

}  // namespace abacor
