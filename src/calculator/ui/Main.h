#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "calculator/controllers/AppController.h"
#include "calculator/controllers/ChangeLogController.h"
#include "calculator/controllers/DisplayController.h"
#include "calculator/controllers/KeypadController.h"
#include "calculator/controllers/SessionController.h"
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

class Display;
class FormulaClipboard;
class Keypad;
class KeypadState;
class PopUpController;
class ThemeController;

// The root view of the calculator: it owns the models, the controllers and the two views for
// the whole run and starts them in order, each step on the "init" of the one before:
//   start():            AppControllerDeps; Model, ViewModel (touches follow its
//                       touchInputEnabled, off until the state has loaded), SettingsModel,
//                       ChangeLogModel; the settings, state, change-log and pop-up
//                       controllers; AppController, then its initialize;
//   AppController init: logs "AppController initialized.", the session controller is made
//                       (read by loadState, after the state), every "validate" of the theme
//                       restyles the whole tree, the theme controller is made and initialized;
//   theme init:         the pop-up controller gets the app controller; KeypadController and
//                       DisplayController; the display, then the keypad; "View created.";
//                       AppController::loadState, which enables input.
// Every key gets a tooltip with its action, long press and shortcuts, and an accessible name
// in words (KeyActionWords), kept up to date with the label it shows.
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
  bool isViewCreated() const { return keypad_ != nullptr; }

  // Writes the session when a change waits for its save (the window closes).
  void closeSession();
  // The session slot, made with the application controller's "init".
  SessionController* sessionController() { return sessionController_.get(); }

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
  PopUpController& popUpController() { return *popUpController_; }
  ThemeController* themeController() { return themeController_.get(); }
  KeypadController* keypadController() { return keypadController_.get(); }
  DisplayController* displayController() { return displayController_.get(); }
  KeypadState* keypadState() { return keypadState_.get(); }
  Display* display() { return display_; }
  Keypad* keypad() { return keypad_; }
  // Paste and copy (Ctrl+V, Shift+Insert, Ctrl+Shift+C, Ctrl+Shift+X, the display's context
  // menu); null until the views exist.
  FormulaClipboard* clipboard() { return clipboard_.get(); }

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
  std::unique_ptr<PopUpController> popUpController_;
  std::unique_ptr<AppController> appController_;
  std::unique_ptr<SessionController> sessionController_;
  std::unique_ptr<ThemeController> themeController_;
  std::unique_ptr<KeypadController> keypadController_;
  std::unique_ptr<DisplayController> displayController_;
  std::unique_ptr<KeypadState> keypadState_;
  std::unique_ptr<FormulaClipboard> clipboard_;
  Display* display_ = nullptr;
  Keypad* keypad_ = nullptr;
  bool suspended_ = false;
  // The label each key was last described with: the keypad state changes at every caret move,
  // a key's words only when its label does.
  std::map<std::string_view, std::string> describedLabels_;

  void onAppInit();
  void onThemeInit();
  void onTouchInputEnabledChange();
  void applyCaretSuspension();
  void describeKeys();
};

}  // namespace abacor
