#include "calculator/ui/Main.h"

#include "calculator/events/ViewModelEventType.h"
#include "calculator/keypad/KeyActionTable.h"
#include "calculator/keypad/KeyActionWords.h"
#include "calculator/keypad/KeypadState.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "calculator/ui/FormulaClipboard.h"
#include "calculator/ui/controls/Caret.h"
#include "calculator/ui/controls/Display.h"
#include "calculator/ui/controls/FormulaEditor.h"
#include "calculator/ui/controls/Keypad.h"
#include "calculator/ui/popups/FormulaErrorCalloutController.h"
#include "calculator/ui/popups/PopUpController.h"
#include "calculator/ui/themes/ThemeController.h"
#include "debug/Logger.h"
#include "kit/Button.h"
#include "kit/LinearLayout.h"
#include "themes/ApplyStylesToTree.h"
#include "themes/ITheme.h"
#include "themes/ScreenInfo.h"

namespace abacor {

Main::Main(IScheduler& scheduler, std::shared_ptr<IStorageService> storage, QWidget* parent)
    : kit::LayoutGroup(parent),
      scheduler_(scheduler),
      storage_(std::move(storage)),
      timers_(scheduler),
      settingsController_(settingsModel_),
      stateController_(model_),
      changeLogController_(changeLogModel_) {
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  setFocusPolicy(Qt::StrongFocus);
  // Until the theme's look for the main view replaces it: the display at its own height over
  // the keypad, which takes the rest, both at full width.
  auto column = std::make_shared<kit::VerticalLayout>();
  column->setHorizontalAlign(kit::HorizontalAlign::Justify);
  setLayout(std::move(column));
}

Main::~Main() {
  closeSession();
  if (appController_) appController_->setSessionController(nullptr);
  sessionController_.reset();
  // The views go before the controllers and models they listen to.
  clipboard_.reset();
  delete keypad_;
  delete display_;
  themeController_.reset();
  themeManager_.setTheme(nullptr);
}

void Main::start() {
  if (isStarted()) return;
  viewModel_.addEventListener(ViewModelEventType::TOUCH_INPUT_ENABLED_CHANGE,
                              [this](const Event&) { onTouchInputEnabledChange(); });
  onTouchInputEnabledChange();
  if (storage_) {
    settingsController_.setStorageService(storage_);
    stateController_.setStorageService(storage_);
  }
  popUpController_ = std::make_unique<PopUpController>(model_, viewModel_, &settingsModel_);
  popUpController_->setRoot(this);
  deps_ = {
      &model_,           &viewModel_,           &changeLogModel_,      &settingsModel_, &settingsController_,
      &stateController_, &changeLogController_, popUpController_.get()};
  appController_ = std::make_unique<AppController>(deps_, scheduler_);
  appController_->addEventListener(AppController::INIT, [this](const Event&) { onAppInit(); });
  appController_->initialize();
}

void Main::onAppInit() {
  Logger::info(this, "AppController initialized.");
  sessionController_ =
      std::make_unique<SessionController>(model_, viewModel_, appController_->timers(), storage_);
  appController_->setSessionController(sessionController_.get());
  themeManager_.addEventListener(themes::ITheme::VALIDATE,
                                 [this](const Event&) { themes::applyStylesToTree(*this); });
  themeController_ = std::make_unique<ThemeController>(model_, settingsModel_, themeManager_, timers_,
                                                       themes::ScreenInfo::forWindow(width(), height()));
  themeController_->addEventListener(ThemeController::INIT, [this](const Event&) { onThemeInit(); });
  themeController_->initialize();
}

void Main::onThemeInit() {
  if (isViewCreated()) return;
  popUpController_->setAppController(*appController_);
  keypadController_ = std::make_unique<KeypadController>(model_, viewModel_, settingsModel_, *appController_,
                                                         popUpController_.get());
  displayController_ = std::make_unique<DisplayController>(model_, viewModel_, &settingsModel_,
                                                           appController_.get(), popUpController_.get());
  keypadState_ =
      std::make_unique<KeypadState>(model_, viewModel_, *keypadController_, MathTokenCache::instance());
  display_ = new Display(model_, viewModel_, &settingsModel_, *displayController_, *popUpController_);
  addChild(display_);
  keypad_ = new Keypad(*keypadState_);
  kit::LayoutData fill;
  fill.percentHeight = 100;
  keypad_->setLayoutData(fill);
  addChild(keypad_);
  // An unreadable paste points the error callout at the formula row; the next edit closes it.
  clipboard_ = std::make_unique<FormulaClipboard>(
      *this, *appController_, *keypadController_, model_, viewModel_, [this](const std::string& message) {
        popUpController_->formulaErrorCalloutController().show(message, display_->formulaEditor(),
                                                               *popUpController_->popUpManager());
      });
  clipboard_->attachContextMenu(*display_);
  keypadState_->addEventListener(KeypadState::CHANGE, [this](const Event&) { describeKeys(); });
  describeKeys();
  applyCaretSuspension();
  Logger::info(this, "View created.");
  appController_->loadState();
}

// Tooltips and accessible names follow the label a key shows ("sinh" is "hyperbolic sine").
void Main::describeKeys() {
  auto describe = [this](std::string_view id) {
    kit::Button* key = keypad_->keyOf(id);
    if (key == nullptr) return;
    std::string label = keypadState_->label(id);
    auto described = describedLabels_.find(id);
    if (described != describedLabels_.end() && described->second == label) return;
    describedLabels_.insert_or_assign(id, label);
    key->setToolTip(QString::fromStdString(KeyActionWords::tooltip(id, label)));
    key->setAccessibleName(QString::fromStdString(KeyActionWords::name(id, label)));
  };
  for (const auto& row : KeyActionTable::funLayout())
    for (std::string_view id : row) describe(id);
  for (const auto& row : KeyActionTable::mainLayout())
    for (std::string_view id : row) describe(id);
}

void Main::closeSession() {
  // A failed write is logged by the controller; closing goes on.
  if (sessionController_) sessionController_->close();
}

void Main::onTouchInputEnabledChange() {
  setAttribute(Qt::WA_TransparentForMouseEvents, !viewModel_.touchInputEnabled());
}

void Main::setSuspended(bool suspended) {
  suspended_ = suspended;
  setUpdatesEnabled(!suspended);
  applyCaretSuspension();
}

void Main::applyCaretSuspension() {
  Caret* caret = display_ && display_->formulaEditor() ? display_->formulaEditor()->caret() : nullptr;
  if (caret) caret->setBlinkRate(suspended_ ? 0 : Caret::DEFAULT_BLINK_RATE);
}

}  // namespace abacor
