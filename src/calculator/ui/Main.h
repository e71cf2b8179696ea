#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <string_view>

#include "calculator/controllers/DisplayController.h"
#include "calculator/session/CalculatorSession.h"
#include "io/IStorageService.h"
#include "kit/LayoutGroup.h"
#include "themes/ThemeManager.h"
#include "utils/timer/IScheduler.h"
#include "utils/timer/TimerUtil.h"

namespace abacor {

class Display;
class FormulaClipboard;
class FormulaLine;
class HistoryPanel;
class Keypad;
class PopUpController;
class ThemeController;

// The root view of the calculator. It owns the session of the models and controllers that
// the command line uses too (CalculatorSession), adds its pop-up controller, theme and views
// to it, and starts them in order, each step on the "init" of the one before:
//   construction:       the session: Model, ViewModel (touches follow its
//                       touchInputEnabled, off until the state has loaded), SettingsModel,
//                       ChangeLogModel; the settings, state, change-log and pop-up
//                       controllers; AppController and its AppControllerDeps;
//   start():            AppController::initialize;
//   AppController init: logs "AppController initialized.", every "validate" of the theme
//                       restyles the whole tree, the theme controller is made and initialized;
//   theme init:         the pop-up controller gets the app controller; KeypadController (and
//                       the keypad's state) and DisplayController; the display, then the
//                       keypad; "View created."; AppController::loadState, which enables input.
// Every key gets a tooltip with its action, long press and shortcuts, and an accessible name
// in words (KeyActionWords), kept up to date with the label it shows (the keypad writes them;
// the view hands it the colour scheme the colour-scheme key names).
// The theme's scale follows the view's size (ScreenInfo::forWindow): a resize that changes it
// re-styles the whole tree before the next frame. While suspended (the window minimised or
// hidden) nothing is drawn and the caret does not blink. Its look comes from the class-wide style provider
// slot of Main (the theme fills it).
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
  bool isStarted() const { return started_; }
  // True once the views exist.
  bool isViewCreated() const { return keypad_ != nullptr; }

  // Writes a session change that waits for its save (the window closes). The session
  // (memory, variables, history, modes) is kept in the slot "session" and read at start-up.
  void closeSession();

  void setSuspended(bool suspended);
  bool isSuspended() const { return suspended_; }
  bool acceptsTouches() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }

  // The models and controllers, shared with the command line's wiring.
  CalculatorSession& session() { return session_; }
  PopUpController& popUpController() { return *popUpController_; }
  themes::ThemeManager& themeManager() { return themeManager_; }
  Display* display() { return display_; }
  Keypad* keypad() { return keypad_; }
  // Paste and copy (Ctrl+V, Shift+Insert, Ctrl+Shift+C, Ctrl+Shift+X, the display's context
  // menu); null until the views exist.
  FormulaClipboard* clipboard() { return clipboard_.get(); }
  // The history panel: beside the keypad in a wide window, else over the display while
  // toggled on (F4, the display's menu item "History"; nothing in a wide window); null until
  // the views exist.
  HistoryPanel* historyPanel() { return historyPanel_; }
  void toggleHistory();
  // The formula typed as text: a line over the formula row (Ctrl+Shift+L, the display's menu
  // item "Type formula…") whose text goes in through the paste's reader; the line while it is
  // open, else null. Opens only while keyboard input is enabled and no modal pop-up is open.
  void openFormulaLine();
  FormulaLine* formulaLine() const;
  // A modal pop-up (the release notes, the formula line) has the keyboard: no key and no
  // shortcut of the window may reach the calculator meanwhile.
  bool isModalPopUpOpen();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Keys: the root view has the window's keyboard focus and hands key-downs to the keypad;
  // while a modal pop-up is open it owns the keyboard and no key (nor shortcut) reaches the
  // calculator behind it.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab never takes the keyboard away from a modal pop-up.
  bool focusNextPrevChild(bool next) override;

 private:
  TimerUtil timers_;
  themes::ThemeManager themeManager_;
  // Set while the session makes the pop-up controller; the session owns it.
  PopUpController* popUpController_ = nullptr;
  CalculatorSession session_;
  std::unique_ptr<ThemeController> themeController_;
  std::unique_ptr<DisplayController> displayController_;
  std::unique_ptr<FormulaClipboard> clipboard_;
  Display* display_ = nullptr;
  Keypad* keypad_ = nullptr;
  HistoryPanel* historyPanel_ = nullptr;
  QPointer<FormulaLine> formulaLine_;
  bool started_ = false;
  bool suspended_ = false;

  CalculatorSession::FrontEnd frontEnd(IScheduler& scheduler);
  void onAppInit(std::function<void()> next);
  void createViews();
  void onTouchInputEnabledChange();
  void applyCaretSuspension();
};

}  // namespace abacor
