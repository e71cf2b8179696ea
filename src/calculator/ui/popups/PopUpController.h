#pragma once

#include <QPointer>
#include <QRect>
#include <memory>
#include <vector>

#include "calculator/controllers/IPopUpController.h"

class QWidget;

namespace abacor {

class AppController;
class ChangeLogAlertController;
class FormulaErrorCalloutController;
class Model;
class SettingsModel;
class ViewModel;

namespace kit {
class PopUpManager;
}  // namespace kit

// The app's two pop-ups: the error callout under the token where evaluation failed, and the
// release-notes alert after an update. Each is run by its own controller, made on first use.
//
//   setAppController(app)   once (the release notes save the state when they close); a second
//                           call fails with "Illegal operation for an already initialized
//                           property appController."
//   showChangeLog(entries)  the modal "Release notes" alert
//   showFormulaError(view)  the callout with the current result's error message at the view
class PopUpController : public IPopUpController {
 public:
  PopUpController(Model& model, ViewModel& viewModel, SettingsModel* settingsModel = nullptr);
  ~PopUpController() override;
  PopUpController(const PopUpController&) = delete;
  PopUpController& operator=(const PopUpController&) = delete;

  void setAppController(AppController& appController);
  AppController* appController() const { return appController_; }
  // The view the alert is centred over and stacked on (the root view); none: the active window.
  void setRoot(QWidget* root);
  QWidget* root() const;
  // The pop-up manager of the root (made on first use, owned by the root).
  kit::PopUpManager* popUpManager();

  void showChangeLog(const std::vector<ChangeLogEntry>& entries) override;
  // The area (in the origin's coordinates; empty: all of it) is the token's cell.
  void showFormulaError(QWidget* origin, const QRect& area = QRect());

  // Made on first use.
  FormulaErrorCalloutController& formulaErrorCalloutController();
  ChangeLogAlertController& changeLogAlertController();

 private:
  Model& model_;
  ViewModel& viewModel_;
  SettingsModel* settingsModel_;
  AppController* appController_ = nullptr;
  QPointer<QWidget> root_;
  // A child of the root, so it goes with the root.
  QPointer<kit::PopUpManager> popUpManager_;
  std::unique_ptr<FormulaErrorCalloutController> formulaErrorCalloutController_;
  std::unique_ptr<ChangeLogAlertController> changeLogAlertController_;
};

}  // namespace abacor
