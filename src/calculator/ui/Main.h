#pragma once

#include <memory>

#include "calculator/controllers/AppController.h"
#include "calculator/controllers/ChangeLogController.h"
#include "calculator/controllers/DisplayController.h"
#include "calculator/controllers/KeypadController.h"
#include "calculator/controllers/SettingsController.h"
#include "calculator/controllers/StateController.h"
#include "calculator/data/ChangeLogModel.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/settings/SettingsModel.h"
#include "io/IStorageService.h"
#include "kit/LayoutGroup.h"
#include "themes/ThemeManager.h"
#include "utils/timer/IScheduler.h"
#include "utils/timer/TimerUtil.h"

namespace abacor {

class KeypadState;

// The root view of the calculator: it owns the models, the controllers and the two views for
// the whole run and starts them in order, each step on the "init" of the one before:
//   start():            AppControllerDeps; Model, ViewModel (touches follow its
//                       touchInputEnabled, off until the state has loaded), SettingsModel,
//                       ChangeLogModel; the settings, state, change-log and pop-up
//                       controllers; AppController, then its initialize;
//   AppController init: logs "AppController initialized.", every "validate" of the theme
//                       restyles the whole tree; KeypadController, DisplayController and the
//                       keypad state; "View created."; AppController::loadState, which
//                       enables input. (The theme controller, the display and the keypad
//                       join this step as they come.)
// While suspended (the window minimised or hidden) nothing is drawn and the caret does not
// blink. Its look comes from the class-wide style provider slot of Main (the theme fills it).
class Main : public kit::LayoutGroup {
  Q_OBJECT

 public:
  // Delayed calls run on the scheduler; slots live in the storage service (none: the
  // default service, the per-user data folder). Both must outlive the view.
  explicit Main(IScheduler& scheduler, std::shared_ptr<IStorageService> storage = nullptr,
                QWidget* parent = nullptr);
  ~Main() override;
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  // Runs the start-up once. The theme is sized for the view's size at that moment.
  void start();
  bool isStarted() const { return appController_ != nullptr; }
  // True once the views exist.
  bool isViewCreated() const { return keypadState_ != nullptr; }

  void setSuspended(bool suspended);
  bool isSuspended() const { return suspended_; }
  bool acceptsTouches() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }

  Model& model() { return model_; }
  ViewModel& viewModel() { return viewModel_; }
  SettingsModel& settingsModel() { return settingsModel_; }
  SettingsController& settingsController() { return settingsController_; }
  StateController& stateController() { return stateController_; }
  AppController& appController() { return *appController_; }
  themes::ThemeManager& themeManager() { return themeManager_; }
  KeypadController* keypadController() { return keypadController_.get(); }
  DisplayController* displayController() { return displayController_.get(); }
  KeypadState* keypadState() { return keypadState_.get(); }

 private:
  IScheduler& scheduler_;
  std::shared_ptr<IStorageService> storage_;
  TimerUtil timers_;
  themes::ThemeManager themeManager_;
  AppControllerDeps deps_;
  Model model_;
  ViewModel viewModel_;
  SettingsModel settingsModel_;
  ChangeLogModel changeLogModel_;
  SettingsController settingsController_;
  StateController stateController_;
  ChangeLogController changeLogController_;
  std::unique_ptr<AppController> appController_;
  std::unique_ptr<KeypadController> keypadController_;
  std::unique_ptr<DisplayController> displayController_;
  std::unique_ptr<KeypadState> keypadState_;
  bool suspended_ = false;

  void onAppInit();
  void onThemeInit();
  void onTouchInputEnabledChange();
};

}  // namespace abacor
