#include "calculator/ui/Main.h"

#include <QKeyEvent>

#include "calculator/events/ThemeUISettingsEventType.h"
#include "calculator/events/ViewModelEventType.h"
#include "calculator/keypad/KeypadState.h"
#include "calculator/ui/FormulaClipboard.h"
#include "calculator/ui/controls/Caret.h"
#include "calculator/ui/controls/Display.h"
#include "calculator/ui/controls/FormulaEditor.h"
#include "calculator/ui/controls/HistoryPanel.h"
#include "calculator/ui/controls/Keypad.h"
#include "calculator/ui/popups/FormulaErrorCalloutController.h"
#include "calculator/ui/popups/FormulaLine.h"
#include "calculator/ui/popups/PopUpController.h"
#include "calculator/ui/themes/MainViewLayout.h"
#include "calculator/ui/themes/ThemeController.h"
#include "debug/Logger.h"
#include "kit/Alert.h"
#include "kit/Button.h"
#include "kit/LinearLayout.h"
#include "kit/PopUpManager.h"
#include "themes/ApplyStylesToTree.h"
#include "themes/ITheme.h"
#include "themes/ScreenInfo.h"

namespace abacor {

namespace {

constexpr const char* FORMULA_LINE_LABEL = "Type formula…";

}  // namespace

Main::Main(IScheduler& scheduler, std::shared_ptr<IStorageService> storage, QWidget* parent)
    : kit::LayoutGroup(parent), timers_(scheduler), session_(std::move(storage), frontEnd(scheduler)) {
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  setFocusPolicy(Qt::StrongFocus);
  // Every control of the tree, the pop-ups among them, takes its look from the current theme.
  setStyleProviders(&themeManager_.styleProviders());
  session_.keepSession();
  popUpController_->setRoot(this);
  // Until the theme's look for the main view replaces it: the display at its own height over
  // the keypad, which takes the rest, both at full width.
  auto column = std::make_shared<kit::VerticalLayout>();
  column->setHorizontalAlign(kit::HorizontalAlign::Justify);
  setLayout(std::move(column));
}

Main::~Main() {
  closeSession();
  // The views go before the controllers and models they listen to.
  clipboard_.reset();
  delete historyPanel_;
  delete keypad_;
  delete display_;
  themeController_.reset();
  themeManager_.setTheme(nullptr);
}

CalculatorSession::FrontEnd Main::frontEnd(IScheduler& scheduler) {
  CalculatorSession::FrontEnd frontEnd;
  frontEnd.scheduler = &scheduler;
  frontEnd.makePopUps = [this](Model& model, ViewModel& viewModel, SettingsModel& settingsModel) {
    auto popUps = std::make_unique<PopUpController>(model, viewModel, &settingsModel);
    popUpController_ = popUps.get();
    return popUps;
  };
  frontEnd.onAppInit = [this](std::function<void()> next) { onAppInit(std::move(next)); };
  frontEnd.onKeypad = [this] { createViews(); };
  return frontEnd;
}

void Main::toggleHistory() {
  // Beside the keypad the panel always shows; a toggle there would only surprise the user
  // when the window narrows later.
  if (historyPanel_ == nullptr || historyPanel_->isBesideKeypad()) return;
  const bool on = !historyPanel_->isToggledOn();
  // Over the display the panel would lie under the error callout, which points into it.
  if (on && !historyPanel_->isBesideKeypad()) popUpController_->formulaErrorCalloutController().close();
  historyPanel_->setToggledOn(on);
}

void Main::closeSession() {
  // A failed write is logged by the session controller; closing goes on.
  session_.close();
}

void Main::start() {
  if (started_) return;
  started_ = true;
  session_.viewModel().addEventListener(ViewModelEventType::TOUCH_INPUT_ENABLED_CHANGE,
                                        [this](const Event&) { onTouchInputEnabledChange(); });
  onTouchInputEnabledChange();
  session_.start();
}

void Main::onAppInit(std::function<void()> next) {
  themeManager_.addEventListener(themes::ITheme::VALIDATE,
                                 [this](const Event&) { themes::applyStylesToTree(*this); });
  themeController_ =
      std::make_unique<ThemeController>(session_.model(), session_.settingsModel(), themeManager_, timers_,
                                        themes::ScreenInfo::forWindow(width(), height()));
  // The views are made once, on the first theme's "init"; a later load of a theme restyles them.
  themeController_->addEventListener(ThemeController::INIT, [this, next = std::move(next)](const Event&) {
    if (session_.isStarted()) return;
    popUpController_->setAppController(session_.appController());
    next();
  });
  themeController_->initialize();
}

void Main::createViews() {
  Model& model = session_.model();
  ViewModel& viewModel = session_.viewModel();
  AppController& app = session_.appController();
  displayController_ = std::make_unique<DisplayController>(model, viewModel, &session_.settingsModel(), &app,
                                                           popUpController_);
  display_ = new Display(model, viewModel, &session_.settingsModel(), *displayController_, *popUpController_);
  addChild(display_);
  keypad_ = new Keypad(session_.keypad());
  keypad_->setPopUpManager(popUpController_->popUpManager());
  kit::LayoutData fill;
  fill.percentHeight = 100;
  keypad_->setLayoutData(fill);
  addChild(keypad_);
  // The keypad makes its keys when it is first validated; that is now, so that they are
  // described below (the colour-scheme key's words need the settings the keypad lacks).
  keypad_->validate();
  historyPanel_ = new HistoryPanel(model, viewModel, session_.keypadController());
  addChild(historyPanel_);
  historyPanel_->hide();
  historyPanel_->setBesideKeypad(MainViewLayout::isWide(width(), height()));
  // An unreadable paste points the error callout at the formula row; the next edit closes it.
  clipboard_ = std::make_unique<FormulaClipboard>(
      *this, app, session_.keypadController(), model, viewModel, [this](const std::string& message) {
        popUpController_->formulaErrorCalloutController().show(message, display_->formulaEditor(),
                                                               *popUpController_->popUpManager());
      });
  if (display_->formulaEditor() == nullptr) display_->validate();
  const QKeySequence typeFormula(Qt::CTRL | Qt::SHIFT | Qt::Key_L);
  clipboard_->addCommand(FORMULA_LINE_LABEL, typeFormula, [this] { openFormulaLine(); });
  display_->formulaEditor()->setToolTip(QString::fromUtf8(FORMULA_LINE_LABEL) + QStringLiteral(" (") +
                                        typeFormula.toString(QKeySequence::NativeText) + QLatin1Char(')'));
  clipboard_->addCommand(HistoryPanel::TOGGLE_LABEL, QKeySequence(HistoryPanel::TOGGLE_KEY),
                         [this] { toggleHistory(); });
  clipboard_->attachContextMenu(*display_);
  // The colour-scheme key names the scheme it switches to.
  auto& themeSettings = session_.settingsModel().ui().theme();
  themeSettings.addEventListener(ThemeUISettingsEventType::COLOR_SCHEME_NAME_CHANGE, [this](const Event&) {
    keypad_->setColorSchemeName(session_.settingsModel().ui().theme().colorSchemeName());
  });
  keypad_->setColorSchemeName(themeSettings.colorSchemeName());
  applyCaretSuspension();
  Logger::info(this, "View created.");
}

void Main::openFormulaLine() {
  if (formulaLine_ || display_ == nullptr || !session_.viewModel().keyboardInputEnabled() ||
      isModalPopUpOpen())
    return;
  formulaLine_ = FormulaLine::open(*popUpController_->popUpManager(), *display_->formulaEditor(), *display_,
                                   [this](const std::string& text) { return clipboard_->insertText(text); });
}

FormulaLine* Main::formulaLine() const {
  return formulaLine_.data();
}

void Main::resizeEvent(QResizeEvent* event) {
  kit::LayoutGroup::resizeEvent(event);
  if (themeController_) themeController_->setScreen(themes::ScreenInfo::forWindow(width(), height()));
  if (historyPanel_) historyPanel_->setBesideKeypad(MainViewLayout::isWide(width(), height()));
  // An alert's look limits it to the window less a margin: a new size limits it again.
  for (kit::Alert* alert : findChildren<kit::Alert*>(Qt::FindDirectChildrenOnly)) alert->applyStyles();
}

void Main::onTouchInputEnabledChange() {
  setAttribute(Qt::WA_TransparentForMouseEvents, !session_.viewModel().touchInputEnabled());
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

bool Main::isModalPopUpOpen() {
  kit::PopUpManager* popUps = popUpController_ != nullptr ? popUpController_->popUpManager() : nullptr;
  return popUps != nullptr && popUps->hasModalPopUp();
}

bool Main::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
      isModalPopUpOpen()) {
    event->accept();
    return true;
  }
  return kit::LayoutGroup::event(event);
}

bool Main::focusNextPrevChild(bool next) {
  return isModalPopUpOpen() || kit::LayoutGroup::focusNextPrevChild(next);
}

void Main::keyPressEvent(QKeyEvent* event) {
  if (keypad_ != nullptr && keypad_->handleKeyPress(*event)) {
    event->accept();
    return;
  }
  kit::LayoutGroup::keyPressEvent(event);
}

}  // namespace abacor
