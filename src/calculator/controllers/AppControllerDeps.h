#pragma once

namespace abacor {

class ChangeLogController;
class ChangeLogModel;
class IPopUpController;
class Model;
class SettingsController;
class SettingsModel;
class StateController;
class ViewModel;

// The objects the start-up creates before the application controller, handed to it in one
// record. All are borrowed and must outlive the controller. The change-log model and
// controller and the pop-up controller serve the release-notes check only; without a
// change-log controller no check runs, and without a pop-up controller no notes are shown.
struct AppControllerDeps {
  Model* model = nullptr;
  ViewModel* viewModel = nullptr;
  ChangeLogModel* changeLogModel = nullptr;
  SettingsModel* settingsModel = nullptr;
  SettingsController* settingsController = nullptr;
  StateController* stateController = nullptr;
  ChangeLogController* changeLogController = nullptr;
  IPopUpController* popUpController = nullptr;
};

}  // namespace abacor
