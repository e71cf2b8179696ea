#pragma once

#include <memory>

#include "calculator/controllers/AppController.h"
#include "calculator/controllers/ChangeLogController.h"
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
#include "utils/timer/ManualScheduler.h"

namespace abacor {

// The whole calculator without views, started as the app starts it: the models, then the
// settings, state and change-log controllers and the application controller, which loads
// the settings, opens the state and builds the engine; on its "init" the keypad controller
// and the keypad are made and the saved state is loaded, which enables input. Without pop-ups
// no release notes are shown, so the stored state is left as it is.
//
// Time runs on a manual clock: settle() lets the delayed work run (the bracket matching), as
// a pause after a key press would. The command line, the tests and the benchmarks drive it.
//
//   CalculatorSession s(std::make_shared<FileStorageService>(dir));
//   s.start();
//   s.keypadController().inputToken(…); s.settle();
class CalculatorSession {
 public:
  // Slots live in the storage service; none: the default service (the per-user data folder).
  // With pop-ups, the release notes are shown after an update.
  explicit CalculatorSession(std::shared_ptr<IStorageService> storage = nullptr, bool keepLogging = false,
                             IPopUpController* popUps = nullptr);
  ~CalculatorSession();
  CalculatorSession(const CalculatorSession&) = delete;
  CalculatorSession& operator=(const CalculatorSession&) = delete;

  // Keeps the session (memory, variables, history, modes) in the slot "session": read at
  // start-up after the state, written by close(). Only before start(); off by default, so a
  // script's results do not depend on earlier runs.
  void keepSession() { keepSession_ = true; }
  // Runs the start-up up to the loaded state. Returns whether input is enabled then.
  bool start();
  // Writes the session when one is kept and it changed since the last write.
  void close();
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
  ManualScheduler& scheduler() { return scheduler_; }
  // Made once the application controller has announced "init".
  KeypadController& keypadController() { return *keypadController_; }
  bool isStarted() const { return keypadController_ != nullptr; }
  // Made at start when the session is kept, else null.
  SessionController* sessionController() { return sessionController_.get(); }
  // The keypad without widgets, made with the keypad controller.
  KeypadState& keypad() { return *keypad_; }
  // The formula text reader over the engine's function table, made with the keypad.
  const FormulaTextReader& textReader() const { return *textReader_; }

 private:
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
  AppController appController_;
  std::unique_ptr<SessionController> sessionController_;
  std::unique_ptr<KeypadController> keypadController_;
  std::unique_ptr<KeypadState> keypad_;
  std::unique_ptr<FormulaTextReader> textReader_;

  void onAppInit();
};

}  // namespace abacor
