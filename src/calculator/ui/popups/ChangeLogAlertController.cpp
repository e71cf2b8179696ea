/*
 * Builds the release notes alert through a styled factory, hands it to the pop-up manager and
 * saves the application state once it closes. The application controller may be null at
 * construction and set later, as it is read only on closing.
 */
#include "calculator/ui/popups/ChangeLogAlertController.h"

#include "calculator/controllers/AppController.h"
#include "calculator/display/ReleaseNotesText.h"
#include "debug/Logger.h"
#include "kit/Alert.h"
#include "kit/PopUpManager.h"

namespace abacor {

ChangeLogAlertController::ChangeLogAlertController(AppController* appController)
    : appController_(appController),
      factory_(FactoryFactory::createAlertFactory(QString::fromLatin1(ALERT_STYLE_NAME))) {}

void ChangeLogAlertController::show(const std::vector<ChangeLogEntry>& entries, kit::PopUpManager& popUps) {
  kit::Alert* alert = factory_();
  alert->setTitle(QString::fromLatin1(ReleaseNotesText::TITLE));
  alert->setMessage(QString::fromStdString(ReleaseNotesText::build(entries)));
  alert->setButtons({QString::fromLatin1(ReleaseNotesText::BUTTON_LABEL)});
  QObject::connect(alert, &kit::Alert::closed, [this](int) { onClosed(); });
  popUps.addPopUp(alert, true, true);
  alert_ = alert;
}

void ChangeLogAlertController::onClosed() {
  // Cleared ahead of the null check, so alert() returns null on both paths without waiting for the
  // widget's deletion.
  alert_ = nullptr;
  if (appController_ == nullptr) {
    Logger::error(this,
                  "Release notes closed before the application controller was set; the state is not saved.");
    return;
  }
  appController_->saveState();
}

}  // namespace abacor
