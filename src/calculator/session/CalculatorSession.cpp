/*
 * Assembles the models, controllers and keypad of one calculator and feeds them key codes, key
 * lines or formula text. start() initializes the app controller once; its INIT event leads to
 * onAppInit and then, directly or through the front end's own step, to makeKeypad. The input
 * methods use the keypad objects without checking for them, so makeKeypad must have run first.
 * After input, settle() runs the delayed work on the session's scheduler, unless the front end
 * brings its own.
 */
#include "calculator/session/CalculatorSession.h"

#include "calculator/data/constants/DisplayState.h"
#include "calculator/keypad/KeyCode.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "debug/Logger.h"
#include "math/expression/MathParser.h"

namespace abacor {

namespace {

AppControllerDeps depsOf(Model& model, ViewModel& viewModel, ChangeLogModel& changeLogModel,
                         SettingsModel& settingsModel, SettingsController& settingsController,
                         StateController& stateController, ChangeLogController& changeLogController,
                         IPopUpController* popUps) {
  return {&model,           &viewModel,           &changeLogModel, &settingsModel, &settingsController,
          &stateController, &changeLogController, popUps};
}

}  // namespace

CalculatorSession::CalculatorSession(std::shared_ptr<IStorageService> storage, bool keepLogging,
                                     IPopUpController* popUps)
    : CalculatorSession(std::move(storage), keepLogging, popUps, FrontEnd{}) {}

CalculatorSession::CalculatorSession(std::shared_ptr<IStorageService> storage, FrontEnd frontEnd)
    : CalculatorSession(std::move(storage), false, nullptr, std::move(frontEnd)) {}

// Members are initialized in the order of their declaration, not the order written here, so
// frontEnd_ must be declared before ownPopUps_, and both before appController_. The initializers
// read frontEnd_ because the parameter has been moved from. Pop-ups made by the front end take
// precedence over the popUps argument.
CalculatorSession::CalculatorSession(std::shared_ptr<IStorageService> storage, bool keepLogging,
                                     IPopUpController* popUps, FrontEnd frontEnd)
    : frontEnd_(std::move(frontEnd)),
      storage_(storage),
      settingsController_(settingsModel_),
      stateController_(model_),
      changeLogController_(changeLogModel_),
      ownPopUps_(frontEnd_.makePopUps ? frontEnd_.makePopUps(model_, viewModel_, settingsModel_) : nullptr),
      appController_(depsOf(model_, viewModel_, changeLogModel_, settingsModel_, settingsController_,
                            stateController_, changeLogController_, ownPopUps_ ? ownPopUps_.get() : popUps),
                     frontEnd_.scheduler ? *frontEnd_.scheduler : scheduler_) {
  if (storage) {
    settingsController_.setStorageService(storage);
    stateController_.setStorageService(storage);
  }
  appController_.setSwitchesLoggingOff(!keepLogging);
  // Must be registered before start() calls initialize(), or the INIT event would find no listener
  // and no keypad would be made.
  appController_.addEventListener(AppController::INIT, [this](const Event&) { onAppInit(); });
}

CalculatorSession::~CalculatorSession() {
  // Takes back the raw pointer lent in onAppInit while both objects still exist, so appController_
  // does not hold it while the members are destroyed.
  appController_.setSessionController(nullptr);
}

bool CalculatorSession::close() {
  return sessionController_ == nullptr || sessionController_->close();
}

bool CalculatorSession::start() {
  if (!initialized_) {
    // Set before the call, so a start() made while initialization is running does not begin a
    // second one.
    initialized_ = true;
    appController_.initialize();
    settle();
  }
  return viewModel_.keyboardInputEnabled();
}

void CalculatorSession::onAppInit() {
  Logger::info(this, "AppController initialized.");
  // The session controller is handed over before makeKeypad, so it is in place when loadState
  // runs.
  if (keepSession_ && !sessionController_) {
    sessionController_ =
        std::make_unique<SessionController>(model_, viewModel_, appController_.timers(), storage_);
    appController_.setSessionController(sessionController_.get());
  }
  if (frontEnd_.onAppInit) {
    // The front end may keep this callback and call it later, in which case start() can return
    // before the keypad exists.
    frontEnd_.onAppInit([this] { makeKeypad(); });
  } else {
    makeKeypad();
  }
}

void CalculatorSession::makeKeypad() {
  // A front end's step may announce that it is done more than once (a theme loads again).
  if (isStarted()) return;
  // The order matters: KeypadState is built on the keypad controller, and loadState comes last so
  // that the keypad and the front end's onKeypad step precede it.
  keypadController_ = std::make_unique<KeypadController>(model_, viewModel_, settingsModel_, appController_,
                                                         appController_.deps().popUpController);
  keypad_ = std::make_unique<KeypadState>(model_, viewModel_, *keypadController_, MathTokenCache::instance());
  textReader_ = std::make_unique<FormulaTextReader>(*appController_.mathParser()->mathFun());
  if (frontEnd_.onKeypad) frontEnd_.onKeypad();
  appController_.loadState();
}

// Each turn advances the clock by one full matching delay; the limit of 100 turns ends the loop
// even if a matching stays pending.
void CalculatorSession::settle() {
  if (frontEnd_.scheduler != nullptr) return;
  // The core's one delayed work is the bracket matching. A timer whose matching a caret move
  // has done already stays in flight untouched, so the next key need not schedule another.
  for (int i = 0; i < 100 && appController_.isBracketMatchingPending(); ++i)
    scheduler_.advance(AppController::BRACKET_MATCHING_DELAY);
}

bool CalculatorSession::keyDown(int code) {
  bool ran = keypad_->keyDown(code);
  settle();
  return ran;
}

bool CalculatorSession::typeLine(const KeyLine& line) {
  if (line.unknownChord) return false;
  // The keys of a line come as one burst, without a pause between them: the delayed work
  // (the bracket matching, a pass over the whole formula) then runs once, not once a key.
  for (int code : line.codes) keypad_->keyDown(code);
  settle();
  // Enter is added when the line has left the display in INPUT; a line whose own keys already
  // moved it on gets no second one.
  if (viewModel_.displayState() == &DisplayState::INPUT) keyDown(KeyCode::ENTER);
  return true;
}

// Works in two passes: all text parts are read before any key is pressed, so a FormulaTextError in
// the last part leaves the formula untouched.
bool CalculatorSession::typeText(const TextLine& line) {
  if (line.unknownChord) return false;
  std::vector<std::vector<const MathToken*>> texts;
  for (const TextLine::Part& part : line.parts) {
    if (part.code != 0) continue;
    try {
      texts.push_back(textReader_->read(part.text));
    } catch (const FormulaTextError& e) {
      // The reader was given this part's text alone, so the error is shifted by the part's offset.
      throw e.shifted(part.offset);
    }
  }
  std::size_t next = 0;
  for (const TextLine::Part& part : line.parts) {
    if (part.code != 0) {
      keyDown(part.code);
      continue;
    }
    // Counts text parts alone, matching the first pass: for text, key, text the two reads are
    // texts[0] and texts[1].
    keypadController_->inputTokens(texts[next++]);
    settle();
  }
  if (viewModel_.displayState() == &DisplayState::INPUT) keyDown(KeyCode::ENTER);
  return true;
}

void CalculatorSession::pasteText(std::string_view text) {
  // The read finishes before any token is entered, so a failing text changes nothing. Unlike
  // typeText, no Enter follows.
  keypadController_->inputTokens(textReader_->read(text));
  settle();
}

}  // namespace abacor
