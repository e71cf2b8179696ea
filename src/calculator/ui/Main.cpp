#include "calculator/ui/Main.h"

#include <QKeyEvent>
#include <QPainter>

#include "calculator/events/ViewModelEventType.h"
#include "calculator/keypad/KeyCode.h"
#include "calculator/keypad/KeypadState.h"
#include "calculator/math/tokens/MathTokenCache.h"
#include "debug/Logger.h"

namespace abacor {

Main::Main(IScheduler& scheduler, std::shared_ptr<IStorageService> storage, QWidget* parent)
    : QWidget(parent),
      scheduler_(scheduler),
      storage_(std::move(storage)),
      settingsController_(settingsModel_),
      stateController_(model_),
      changeLogController_(changeLogModel_) {
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  setFocusPolicy(Qt::StrongFocus);
}

Main::~Main() = default;

void Main::start() {
  if (isStarted()) return;
  deps_ = {&model_,           &viewModel_,           &changeLogModel_, &settingsModel_, &settingsController_,
           &stateController_, &changeLogController_, nullptr};
  viewModel_.addEventListener(ViewModelEventType::TOUCH_INPUT_ENABLED_CHANGE,
                              [this](const Event&) { onTouchInputEnabledChange(); });
  onTouchInputEnabledChange();
  if (storage_) {
    settingsController_.setStorageService(storage_);
    stateController_.setStorageService(storage_);
  }
  appController_ = std::make_unique<AppController>(deps_, scheduler_);
  appController_->addEventListener(AppController::INIT, [this](const Event&) { onAppInit(); });
  appController_->initialize();
}

void Main::onAppInit() {
  Logger::info(this, "AppController initialized.");
  onThemeInit();
}

void Main::onThemeInit() {
  keypadController_ = std::make_unique<KeypadController>(model_, viewModel_, settingsModel_, *appController_,
                                                         deps_.popUpController);
  displayController_ = std::make_unique<DisplayController>(model_, viewModel_, &settingsModel_,
                                                           appController_.get(), deps_.popUpController);
  keypadState_ =
      std::make_unique<KeypadState>(model_, viewModel_, *keypadController_, MathTokenCache::instance());
  viewCreated_ = true;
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

void Main::keyPressEvent(QKeyEvent* event) {
  QWidget::keyPressEvent(event);
}

void Main::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  bool light = settingsModel_.ui().theme().colorSchemeName() == KeypadController::COLOR_SCHEME_LIGHT;
  painter.fillRect(rect(), light ? QColor(0xfd, 0xf6, 0xe3) : QColor(0x00, 0x2b, 0x36));
}

}  // namespace abacor
