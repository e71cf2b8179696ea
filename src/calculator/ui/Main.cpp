#include "calculator/ui/Main.h"

#include "calculator/events/ViewModelEventType.h"
#include "calculator/keypad/KeypadState.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "debug/Logger.h"
#include "kit/LinearLayout.h"
#include "themes/ApplyStylesToTree.h"
#include "themes/ITheme.h"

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
  deps_ = {&model_,           &viewModel_,           &changeLogModel_, &settingsModel_, &settingsController_,
           &stateController_, &changeLogController_, nullptr};
  appController_ = std::make_unique<AppController>(deps_, scheduler_);
  appController_->addEventListener(AppController::INIT, [this](const Event&) { onAppInit(); });
  appController_->initialize();
}

void Main::onAppInit() {
  Logger::info(this, "AppController initialized.");
  themeManager_.addEventListener(themes::ITheme::VALIDATE,
                                 [this](const Event&) { themes::applyStylesToTree(*this); });
  onThemeInit();
}

void Main::onThemeInit() {
  if (isViewCreated()) return;
  keypadController_ = std::make_unique<KeypadController>(model_, viewModel_, settingsModel_, *appController_,
                                                         deps_.popUpController);
  displayController_ = std::make_unique<DisplayController>(model_, viewModel_, &settingsModel_,
                                                           appController_.get(), deps_.popUpController);
  keypadState_ =
      std::make_unique<KeypadState>(model_, viewModel_, *keypadController_, MathTokenCache::instance());
  Logger::info(this, "View created.");
  appController_->loadState();
}

void Main::onTouchInputEnabledChange() {
  setAttribute(Qt::WA_TransparentForMouseEvents, !viewModel_.touchInputEnabled());
}

void Main::setSuspended(bool suspended) {
  suspended_ = suspended;
  setUpdatesEnabled(!suspended);
}

}  // namespace abacor
