#pragma once

#include <functional>
#include <memory>

#include "calculator/controllers/AppController.h"
#include "calculator/controllers/ChangeLogController.h"
#include "calculator/controllers/IPopUpController.h"
#include "calculator/controllers/KeypadController.h"
#include "calculator/controllers/SessionController.h"
#include "calculator/controllers/SettingsController.h"
#include "calculator/controllers/StateController.h"
#include "calculator/data/ChangeLogModel.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/settings/SettingsModel.h"
#include "calculator/keypad/KeypadState.h"
#include "calculator/math/FormulaTextReader.h"
#include "calculator/session/DisplaySnapshot.h"
#include "calculator/session/KeyLine.h"
#include "calculator/session/TextLine.h"
#include "io/IStorageService.h"
#include "utils/timer/IScheduler.h"
#include "utils/timer/ManualScheduler.h"

namespace abacor {

// The whole calculator without views, started as the app starts it: the models (Model,
// ViewModel, SettingsModel, ChangeLogModel), then the settings, state and change-log
// controllers, the pop-up controller of a front end, and the application controller, which
// loads the settings, opens the state and builds the engine; on its "init" the keypad
// controller and the keypad are made and the saved state is loaded, which enables input.
// Without pop-ups no release notes are shown, so the stored state is left as it is.
//
// The command line, the tests and the benchmarks drive it on a manual clock: settle() lets
// the delayed work run (the bracket matching), as a pause after a key press would.
//
//   CalculatorSession s(std::make_shared<FileStorageService>(dir));
//   s.start();
//   s.keypadController().inputToken(…); s.settle();
//
// A front end with views (the desktop's root view) adds its parts through a FrontEnd: its
// clock, its pop-up controller, and its steps of the start-up, so both front ends share one
// wiring of the models and controllers and one order of its steps.
class CalculatorSession {
 public:
  struct FrontEnd {
    // The clock of delayed work (the UI event loop); it must outlive the session.
    IScheduler* scheduler = nullptr;
    // Made after the controllers of the models, before the application controller, which is
    // given it; owned by the session.
    std::function<std::unique_ptr<IPopUpController>(Model&, ViewModel&, SettingsModel&)> makePopUps;
    // On the application controller's "init", before the keypad controller: the front end's
    // own step (the desktop's theme). It calls `next` when done, at once or later.
    std::function<void(std::function<void()> next)> onAppInit;
    // With the keypad controller and the keypad made, before the saved state loads: the views.
    std::function<void()> onKeypad;
  };

  // Slots live in the storage service; none: the default service (the per-user data folder).
  // With pop-ups, the release notes are shown after an update.
  explicit CalculatorSession(std::shared_ptr<IStorageService> storage = nullptr, bool keepLogging = false,
                             IPopUpController* popUps = nullptr);
  // A session of a front end with views; settle() does nothing, its clock runs by itself.
  CalculatorSession(std::shared_ptr<IStorageService> storage, FrontEnd frontEnd);
  ~CalculatorSession();
  CalculatorSession(const CalculatorSession&) = delete;
  CalculatorSession& operator=(const CalculatorSession&) = delete;

  // Keeps the session (memory, variables, history, modes) in the slot "session": read at
  // start-up after the state, before input is enabled; written 1 s after a change on the
  // session's clock and by close(). Only before start(); off by default, so a script's
  // results do not depend on earlier runs.
  void keepSession() { keepSession_ = true; }
  // Runs the start-up (once) up to the loaded state, or up to a front end's step that ends
  // later. Returns whether input is enabled then.
  bool start();
  // Writes a session change that waits for its save (the front end closes); false when that
  // write failed (logged).
  bool close();
  // Runs the delayed work that is pending (the bracket matching), as a pause would.
  void settle();

  // One key-down through the keypad's shortcut map, then a pause; true when a shortcut ran.
  bool keyDown(int code);
  // The keys of the line in turn; then, when the display shows the formula being edited,
  // Enter. A line with an unknown chord types nothing and gives false.
  bool typeLine(const KeyLine& line);
  bool typeLine(std::string_view line) { return typeLine(KeyLine::parse(line)); }
  // The line as formula text: every text part is read first, so that an unreadable one
  // types nothing and fails with the reader's FormulaTextError, its column counted in the
  // whole line. Then the parts in turn: a text is pasted at the caret as one edit, a chord
  // is its key-down; then, when the display shows the formula being edited, Enter. A line
  // with an unknown chord types nothing and gives false.
  bool typeText(const TextLine& line);
  bool typeText(std::string_view line) { return typeText(TextLine::parse(line)); }
  // Reads the text and pastes it at the caret; fails with the reader's FormulaTextError,
  // changing nothing.
  void pasteText(std::string_view text);
  DisplaySnapshot snapshot() const { return DisplaySnapshot::of(model_, viewModel_, settingsModel_); }

  Model& model() { return model_; }
  ViewModel& viewModel() { return viewModel_; }
  SettingsModel& settingsModel() { return settingsModel_; }
  ChangeLogModel& changeLogModel() { return changeLogModel_; }
  SettingsController& settingsController() { return settingsController_; }
  StateController& stateController() { return stateController_; }
  AppController& appController() { return appController_; }
  // The manual clock (unused when a front end brings its own).
  ManualScheduler& scheduler() { return scheduler_; }
  // The front end's pop-up controller (null without one).
  IPopUpController* popUpController() { return appController_.deps().popUpController; }
  // Made once the application controller has announced "init".
  KeypadController& keypadController() { return *keypadController_; }
  bool isStarted() const { return keypadController_ != nullptr; }
  // Made with the application controller's "init" when the session is kept, else null.
  SessionController* sessionController() { return sessionController_.get(); }
  // The keypad without widgets, made with the keypad controller.
  KeypadState& keypad() { return *keypad_; }
  // The formula text reader over the engine's function table, made with the keypad.
  const FormulaTextReader& textReader() const { return *textReader_; }

 private:
  FrontEnd frontEnd_;
  ManualScheduler scheduler_;
  std::shared_ptr<IStorageService> storage_;
  bool keepSession_ = false;
  Model model_;
  ViewModel viewModel_;
  SettingsModel settingsModel_;
  ChangeLogModel changeLogModel_;
  SettingsController settingsController_;
  StateController stateController_;
  ChangeLogController changeLogController_;
  std::unique_ptr<IPopUpController> ownPopUps_;
  AppController appController_;
  std::unique_ptr<SessionController> sessionController_;
  std::unique_ptr<KeypadController> keypadController_;
  std::unique_ptr<KeypadState> keypad_;
  std::unique_ptr<FormulaTextReader> textReader_;
  bool initialized_ = false;

  CalculatorSession(std::shared_ptr<IStorageService> storage, bool keepLogging, IPopUpController* popUps,
                    FrontEnd frontEnd);
  void onAppInit();
  void makeKeypad();
};

}  // namespace abacor
