#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

#include "calculator/controllers/AppControllerDeps.h"
#include "math/objects/MathValue.h"
#include "utils/EventDispatcher.h"
#include "utils/timer/TimerUtil.h"

namespace abacor {

class FormulaTokenVectorMathTokenProvider;
class LiveSyntaxChecker;
class MathContext;
class MathEngine;
class MathParser;
class MathTokenLexer;
class NumberFormatter;
class PooledFormulaTokenFactory;
class ReleaseNotesCheck;
class ResultDisplayFormat;
class ResultFormatters;
class SessionController;
struct EnumType;

// The hub of the application. Started once by the front end, it applies the embedded and
// the stored settings, opens the saved state, builds the expression engine and initialises
// the model; afterwards it keeps the model and the view model consistent.
//
// Start-up, each step on the completion notification of the previous one (with the file
// storage most arrive before the call that started them returns; nothing relies on that):
//   initialize()                logging off, enumerations on the object parser, settings
//                               controller initialize (embedded defaults)
//   settings "init"             settings load
//   settings "load"/"loadError" state controller initialize (failed settings keep defaults)
//   state "init"                engine, syntax checker, formatters, reactions, clearAll,
//                               nullResult 0, then "init" is announced
//   loadState()                 input off, state load; "load" or "loadError" reads the
//                               session (when one is kept), then enables input
// The first state "load" also runs the release-notes check.
//
// Reactions after "init": token changes update maxCaretIndex and the syntax flags at once and
// match brackets 20 ms after the last one (so a burst of deletes matches once); a caret move
// matches at once and cancels the pending run; results set the display state; the display
// format picks its number formatter; the lexer follows the math settings. There is no
// delayed syntax check: the flags are brought up to date at every change already.
//
// Error notifications of the settings and state controllers are logged at error level:
// "Failed to load settings: <message>", "Failed to save state: <message>" and the like.
class AppController : public EventDispatcher {
 public:
  static constexpr const char* INIT = "init";
  static constexpr double BRACKET_MATCHING_DELAY = 20;

  // The enumerations the shared object parser converts by name.
  static const std::array<const EnumType*, 6>& ENUM_CLASSES();

  // The delayed calls run on the scheduler, which must outlive the controller.
  AppController(const AppControllerDeps& deps, IScheduler& scheduler);
  ~AppController() override;
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  const AppControllerDeps& deps() const { return deps_; }
  bool isInitialized() const { return engine_ != nullptr; }

  // Whether initialize switches every log level off (the app's choice); a front end that
  // shows its log keeps it on.
  bool switchesLoggingOff() const { return switchLoggingOff_; }
  void setSwitchesLoggingOff(bool value) { switchLoggingOff_ = value; }

  void initialize();

  // clearMode, clearMemory with the answer, clearHistory, clearFormula. These three clear
  // commands work only after "init" and raise an Error before, changing nothing.
  void clearAll();
  // clearFormula, then the null result is shown; history, memory and modes stay.
  void clearAC();
  // COMPUTE, the default angle unit of the settings, default digit counts and format,
  // insert mode.
  void clearMode();
  // Every variable that is not protected becomes 0, then M; with clearAnswer also Ans.
  void clearMemory(bool clearAnswer = false);
  // No history items, Ans 0, historyIndex 0 (the editable formula is shown), no result.
  void clearHistory();
  // Empties the editable formula, shows it and puts the caret home (display INPUT).
  void clearFormula();

  void loadSettings();
  void saveSettings();
  // One change of the user's, kept with what another program stored meanwhile (see
  // SettingsController::update).
  void updateSettings(const std::function<void(SettingsModel&)>& change);
  void resetSettings();
  // The defaults back into the settings model, then the stored settings are removed.
  void wipeSettings();
  // Input off until the state has loaded (or failed to load), then the state controller's load.
  void loadState();
  // The session slot, read once after the state has loaded and before input is enabled
  // (borrowed; none: no session is kept).
  void setSessionController(SessionController* session) { session_ = session; }
  SessionController* sessionController() const { return session_; }
  void saveState();
  void wipeState();

  // The math context of the calculator: HALF_AWAY_FROM_ZERO, DEGREE, tolerances 2.2e-322
  // and 1e-14, MATHIC, no options; constants pi, e and i; M and Ans protected; A … Y at 0.
  static std::unique_ptr<MathContext> createMathContext();
  // The filter of every value the parser reads, computes or stores. A number computed on
  // demand (rand3) is evaluated and filtered as its real; then reals only:
  //   NaN → ArithmeticError "Invalid operation."    |x| ≥ 1e100 → RangeError "Out of range."
  //   |x| ≤ 1e-100 → 0                               anything else passes unchanged
  static MathValue valueTransform(const MathValue& value);
  // The formatter of the format with the format's digits applied in place (exponent width
  // 2); the same five objects serve the whole run. Only after "init".
  NumberFormatter& getNumberFormatter(const ResultDisplayFormat& format);

  // The engine (MathEngine on the context of createMathContext, the value filter
  // valueTransform, the lexer following the math settings) and its parts, once initialized
  // (null before).
  MathEngine* engine() const { return engine_.get(); }
  MathParser* mathParser() const;
  MathTokenLexer* lexer() const;
  MathContext* mathContext() const;
  LiveSyntaxChecker* syntaxChecker() const { return syntaxChecker_.get(); }
  PooledFormulaTokenFactory* formulaTokenFactory() const { return formulaTokenFactory_.get(); }
  TimerUtil& timers() { return timers_; }
  // Whether a delayed bracket matching is waiting for its time.
  bool isBracketMatchingPending() const { return !std::isnan(bracketMatchingDue_); }

 private:
  struct Subscription {
    EventDispatcher* source;
    ListenerId id;
  };

  AppControllerDeps deps_;
  TimerUtil timers_;
  bool switchLoggingOff_ = true;
  SessionController* session_ = nullptr;
  bool sessionLoaded_ = false;
  // The delayed bracket matching: when it is due (NaN: none wanted) and the timer that
  // will look at it. A new token change only moves the due time; the timer, when it fires
  // early, waits for the rest.
  double bracketMatchingDue_ = std::numeric_limits<double>::quiet_NaN();
  TimerHandle* bracketMatchingCall_ = nullptr;

  std::unique_ptr<MathEngine> engine_;
  std::unique_ptr<FormulaTokenVectorMathTokenProvider> tokenProvider_;
  std::unique_ptr<PooledFormulaTokenFactory> formulaTokenFactory_;
  std::unique_ptr<LiveSyntaxChecker> syntaxChecker_;
  std::unique_ptr<ResultFormatters> formatters_;
  std::unique_ptr<ReleaseNotesCheck> releaseNotesCheck_;

  std::vector<Subscription> subscriptions_;
  // The one-shot listeners of the start-up steps.
  std::vector<Subscription> stepListeners_;

  ListenerId listen(EventDispatcher& source, const char* type, EventListener listener);
  void listenOnce(EventDispatcher& source, std::initializer_list<const char*> types,
                  std::function<void()> step);
  void dropStepListeners();
  void requireMathContext() const;
  void logErrors(EventDispatcher& source, const char* what);

  // The start-up steps.
  void onSettingsInit();
  void onSettingsLoaded();
  void onStateInit();
  void onStateLoaded(bool success);
  void runReleaseNotesCheck();
  void initMathParser();
  void initModel();
  void subscribeReactions();
  void subscribeModelReactions();
  void subscribeViewModelReactions();

  // The reactions.
  void onFormulaChange();
  void onTokensChange();
  void onResultChange();
  void onDisplayStateChange();
  void onHistoryIndexChange();
  void scheduleBracketMatching();
  void onBracketMatchingTimer();
  void matchBrackets();
  void caretHome();
};

}  // namespace abacor
