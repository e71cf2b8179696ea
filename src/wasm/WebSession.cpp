#include "wasm/WebSession.h"

#include <algorithm>

#include "calculator/controllers/DisplayController.h"
#include "calculator/display/ReleaseNotesText.h"
#include "calculator/math/FormulaTextError.h"
#include "debug/Logger.h"
#include "io/KeyValueStorageService.h"
#include "math/RandomSource.h"
#include "math/expression/MathEngine.h"
#include "wasm/WebJson.h"

namespace abacor {

namespace {

// rand and rand3 draw from the page's random source.
class HostRandomSource final : public RandomSource {
 public:
  explicit HostRandomSource(std::shared_ptr<WebHost> host) : host_(std::move(host)) {}
  double next() override {
    const double x = host_->random();
    // A source that breaks its range must not make rand reach 1 or go below 0.
    return x >= 0 && x < 1 ? x : 0;
  }

 private:
  std::shared_ptr<WebHost> host_;
};

}  // namespace

WebSession::WebSession(std::shared_ptr<WebHost> host) : host_(std::move(host)) {
  // The log and its clock are process-wide: the page's last session sets them.
  Logger::setClock([host = host_] { return host->now(); });
  Logger::setTraceFun([host = host_](const std::string& line) { host->log(line); });
  IPopUpController* popUps = this;
  session_ =
      std::make_unique<CalculatorSession>(std::make_shared<KeyValueStorageService>(host_), true, popUps);
}

WebSession::~WebSession() = default;

bool WebSession::start() {
  const bool enabled = session_->start();
  if (MathEngine* engine = session_->appController().engine())
    engine->mathLib().setRandomSource(std::make_unique<HostRandomSource>(host_));
  return enabled;
}

bool WebSession::press(const std::string& actionId) {
  if (!session_->isStarted()) return false;
  const bool known = session_->keypad().tap(actionId);
  session_->settle();
  return known;
}

nlohmann::json WebSession::longPress(const std::string& actionId) {
  if (!session_->isStarted()) return nullptr;
  std::optional<KeypadState::DigitsPopup> popup = session_->keypad().longPress(actionId);
  session_->settle();
  if (!popup) return nullptr;
  return {{"actionId", popup->actionId},
          {"minimum", popup->minimum},
          {"maximum", popup->maximum},
          {"value", popup->value}};
}

std::string WebSession::setDigits(int digits) {
  if (!session_->isStarted()) return "";
  std::string label = session_->keypad().setDigits(digits);
  session_->settle();
  return label;
}

bool WebSession::keyDown(int code) {
  return session_->isStarted() && session_->keyDown(code);
}

nlohmann::json WebSession::readFailure(const std::exception& error, int column) const {
  return {{"error", error.what()}, {"column", column}};
}

nlohmann::json WebSession::paste(const std::string& text) {
  if (!session_->isStarted()) return {{"error", "The calculator has not started."}, {"column", 0}};
  try {
    session_->pasteText(text);
  } catch (const FormulaTextError& e) {
    return readFailure(e, static_cast<int>(e.column()));
  }
  return nullptr;
}

nlohmann::json WebSession::typeLine(const std::string& line) {
  if (!session_->isStarted()) return {{"error", "The calculator has not started."}, {"column", 0}};
  const TextLine text = TextLine::parse(line);
  if (text.unknownChord) return {{"error", "Unknown key " + *text.unknownChord + "."}};
  try {
    session_->typeText(text);
  } catch (const FormulaTextError& e) {
    return readFailure(e, static_cast<int>(e.column()));
  }
  return nullptr;
}

void WebSession::moveCaret(int index) {
  if (!session_->isStarted()) return;
  // The page computes the index on the formula it drew last, which may be older than the
  // model's: a place beyond the end is the end.
  const int last = session_->viewModel().maxCaretIndex();
  DisplayController(session_->model(), session_->viewModel()).moveCaret(std::clamp(index, 0, last));
  session_->settle();
}

void WebSession::closeReleaseNotes() {
  if (!releaseNotes_) return;
  releaseNotes_.reset();
  // As the desktop's alert does: the state saved now records this version, so the notes
  // show once per update.
  session_->appController().saveState();
}

void WebSession::reloadSettings() {
  if (!session_->isStarted()) return;
  session_->settingsController().reload();
  session_->settle();
}

void WebSession::save() {
  if (!session_->isStarted()) return;
  // Only the state: each settings change is stored as it is made, on the stored record
  // (SettingsController::update), and writing the whole record now would put back what
  // another tab of the site changed meanwhile.
  session_->appController().saveState();
}

nlohmann::ordered_json WebSession::snapshot() const {
  nlohmann::ordered_json j = WebJson::snapshot(*session_);
  if (releaseNotes_) {
    j["releaseNotes"] = {{"title", ReleaseNotesText::TITLE},
                         {"text", *releaseNotes_},
                         {"button", ReleaseNotesText::BUTTON_LABEL}};
  } else {
    j["releaseNotes"] = nullptr;
  }
  return j;
}

void WebSession::showChangeLog(const std::vector<ChangeLogEntry>& entries) {
  releaseNotes_ = ReleaseNotesText::build(entries);
}

}  // namespace abacor
