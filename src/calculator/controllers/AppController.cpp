/*
 * Starts the calculator core in a chain of notifications and then carries out its clear and
 * persistence commands. Settings are initialized and loaded first, then the state controller is
 * initialized, and only then are the math engine and the model set up and INIT dispatched. Each
 * step subscribes to the next notification before making the call that leads to it. A state load,
 * whether it succeeds or fails, ends in onStateLoaded, which gives input back to the user. The
 * engine, token provider and formatters belong to this controller, while the models and other
 * controllers are borrowed through deps_.
 */
#include "calculator/controllers/AppController.h"

#include <cmath>
#include <string>

#include "calculator/controllers/ChangeLogController.h"
#include "calculator/controllers/IPopUpController.h"
#include "calculator/controllers/ReleaseNotesCheck.h"
#include "calculator/controllers/SessionController.h"
#include "calculator/controllers/SettingsController.h"
#include "calculator/controllers/StateController.h"
#include "calculator/data/Model.h"
#include "calculator/data/ViewModel.h"
#include "calculator/data/constants/CalcMode.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/data/constants/MathConst.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "calculator/math/LiveSyntaxChecker.h"
#include "calculator/math/lexers/FormulaTokenVectorMathTokenProvider.h"
#include "calculator/math/tokens/PooledFormulaTokenFactory.h"
#include "debug/Logger.h"
#include "io/CorvaneEventType.h"
#include "math/AngleUnit.h"
#include "math/FPMode.h"
#include "math/MathContext.h"
#include "math/RoundingMode.h"
#include "math/expression/MathEngine.h"
#include "math/expression/MathExpression.h"
#include "math/expression/MathParser.h"
#include "math/expression/lexers/MathTokenLexer.h"
#include "math/functions/mathLib/MathLib.h"
#include "math/functions/mathLib/ProbabilityMath.h"
#include "math/objects/ComplexNumber.h"
#include "math/supportClasses/ResultFormatters.h"
#include "utils/Errors.h"
#include "utils/objectParser/ObjUtil.h"
#include "utils/objectParser/ObjectParserConversionFun.h"

namespace abacor {

using C = CorvaneEventType;

namespace {

// The text of an error notification's payload: the message, or the error a storage kept.
std::string payloadText(const std::any& payload) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an unknown
  // payload, like a null error pointer, is logged as an empty text.
  if (const auto* text = std::any_cast<std::string>(&payload)) return *text;
  if (const auto* error = std::any_cast<DataErrorPtr>(&payload)) return *error ? (*error)->what() : "";
  return "";
}

constexpr double PI = 3.141592653589793;
constexpr double E = 2.718281828459045;
// 45 times the smallest positive subnormal double.
constexpr double ABSOLUTE_ERROR = 2.2e-322;
constexpr double RELATIVE_ERROR = 1e-14;
constexpr double OUT_OF_RANGE = 1e100;
constexpr double UNDERFLOW_TO_ZERO = 1e-100;

}  // namespace

const std::array<const EnumType*, 6>& AppController::ENUM_CLASSES() {
  static const std::array<const EnumType*, 6> classes{&AngleUnit::TYPE,    &FPMode::TYPE,
                                                      &RoundingMode::TYPE, &CalcMode::TYPE,
                                                      &DisplayState::TYPE, &ResultDisplayFormat::TYPE};
  return classes;
}

// Only these five dependencies are mandatory. The change log and pop-up controllers may be null
// and are tested where they are used.
AppController::AppController(const AppControllerDeps& deps, IScheduler& scheduler)
    : deps_(deps), timers_(scheduler) {
  if (!deps_.model || !deps_.viewModel || !deps_.settingsModel || !deps_.settingsController ||
      !deps_.stateController)
    throw ArgumentError(
        "The application controller needs the model, the view model, the settings model and "
        "the settings and state controllers.");
}

// The registered listeners capture this, so they must be gone before the members are. The sources
// are kept as plain pointers and therefore have to outlive this controller.
AppController::~AppController() {
  timers_.remove(bracketMatchingCall_);
  dropStepListeners();
  for (const Subscription& s : subscriptions_) s.source->removeEventListener(s.id);
}

// ---- start-up ----

ListenerId AppController::listen(EventDispatcher& source, const char* type, EventListener listener) {
  ListenerId id = source.addEventListener(type, std::move(listener));
  subscriptions_.push_back({&source, id});
  return id;
}

// Runs the step on the first of the notifications and forgets all of them then.
void AppController::listenOnce(EventDispatcher& source, std::initializer_list<const char*> types,
                               std::function<void()> step) {
  // The listeners share one step, since whichever notification comes first runs it and cancels the
  // others.
  auto shared = std::make_shared<std::function<void()>>(std::move(step));
  for (const char* type : types) {
    ListenerId id = source.addEventListener(type, [this, shared](const Event&) {
      auto run = shared;  // keeps the step alive while its listeners are removed
      // Dropped before the step runs, because the step may call listenOnce itself: onSettingsInit
      // does so for LOAD and LOAD_ERROR. Dropping afterwards would remove those new listeners and
      // stall the start-up. The list holds one pending step at a time.
      dropStepListeners();
      (*run)();
    });
    stepListeners_.push_back({&source, id});
  }
}

void AppController::dropStepListeners() {
  for (const Subscription& s : stepListeners_) s.source->removeEventListener(s.id);
  stepListeners_.clear();
}

// These subscriptions last until destruction, so failures long after start-up are logged too, for
// example with the prefix "Failed to save settings:".
void AppController::logErrors(EventDispatcher& source, const char* what) {
  struct Text {
    const char* type;
    const char* verb;
  };
  for (const Text& t : {Text{C::LOAD_ERROR, "load"}, Text{C::SAVE_ERROR, "save"}, Text{C::WIPE_ERROR, "wipe"},
                        Text{C::PARSE_ERROR, "parse"}}) {
    std::string prefix = std::string("Failed to ") + t.verb + " " + what + ":";
    listen(source, t.type,
           [this, prefix](const Event& e) { Logger::error(this, prefix, payloadText(e.payload)); });
  }
}

void AppController::initialize() {
  if (switchLoggingOff_) Logger::setSeverityLevels({});
  // The enumeration conversions are registered before the settings or the state are loaded, so
  // that the shared parser knows them when stored text is read.
  ObjectParserConversionFun::extend(
      ObjUtil::objectParser(), std::vector<const EnumType*>(ENUM_CLASSES().begin(), ENUM_CLASSES().end()));
  logErrors(*deps_.settingsController, "settings");
  listenOnce(*deps_.settingsController, {C::INIT}, [this] { onSettingsInit(); });
  deps_.settingsController->initialize();
}

void AppController::onSettingsInit() {
  // A failed load leaves the embedded defaults in force; start-up goes on either way.
  listenOnce(*deps_.settingsController, {C::LOAD, C::LOAD_ERROR}, [this] { onSettingsLoaded(); });
  deps_.settingsController->load();
}

void AppController::onSettingsLoaded() {
  StateController& state = *deps_.stateController;
  logErrors(state, "state");
  // Input is enabled after every load, also a failed one: the app must never stay without it.
  listen(state, C::LOAD, [this](const Event&) { onStateLoaded(true); });
  // Both load listeners are permanent, unlike the start-up steps, because loadState switches input
  // off on every call and relies on them to switch it on again.
  listen(state, C::LOAD_ERROR, [this](const Event&) { onStateLoaded(false); });
  listenOnce(state, {C::INIT}, [this] { onStateInit(); });
  state.initialize();
}

// The syntax checker must exist before initModel, which hands it the parser through a plain
// dereference. INIT goes out last, so its listeners already find the parser, the formatters and a
// cleared model.
void AppController::onStateInit() {
  syntaxChecker_ = std::make_unique<LiveSyntaxChecker>();
  const auto digits = [](const ResultDisplayFormat& f) { return static_cast<int>(f.digits()); };
  formatters_ = std::make_unique<ResultFormatters>(
      digits(ResultDisplayFormat::NORMAL_1), digits(ResultDisplayFormat::FIXED),
      digits(ResultDisplayFormat::SCIENTIFIC), digits(ResultDisplayFormat::ENGINEERING));
  subscribeReactions();
  initModel();
  dispatchEvent(INIT);
}

void AppController::onStateLoaded(bool success) {
  ViewModel& vm = *deps_.viewModel;
  if (session_ && !sessionLoaded_) {
    // Set before the call, so that a state notification raised during the session load cannot
    // start a second one. While there is no session the flag stays false, and a session present at
    // a later state load is still loaded.
    sessionLoaded_ = true;
    session_->load();
  }
  vm.setTouchInputEnabled(true);
  vm.setKeyboardInputEnabled(true);
  // The release notes are checked once, on the first state that did load.
  if (success && !releaseNotesCheck_) runReleaseNotesCheck();
}

void AppController::runReleaseNotesCheck() {
  if (!deps_.changeLogController) return;
  IPopUpController* popUps = deps_.popUpController;
  // Kept in a member before it runs, so the object outlives this call and its presence blocks a
  // second check. Without a change log controller the member stays null, and the next successful
  // load comes here again.
  releaseNotesCheck_ = std::make_unique<ReleaseNotesCheck>(
      *deps_.changeLogController, [popUps](const std::vector<ChangeLogEntry>& entries) {
        if (popUps) popUps->showChangeLog(entries);
      });
  releaseNotesCheck_->run(deps_.model->lastAppVersion());
}

std::unique_ptr<MathContext> AppController::createMathContext() {
  auto context = std::make_unique<MathContext>(&RoundingMode::HALF_AWAY_FROM_ZERO, &AngleUnit::DEGREE,
                                               ABSOLUTE_ERROR, RELATIVE_ERROR, &FPMode::MATHIC, 0);
  context->setConstant(MathConst::CONST_NAME_PI, PI);
  context->setConstant(MathConst::CONST_NAME_E, E);
  context->setConstant(MathConst::CONST_NAME_I, ComplexNumber(0, 1));
  context->setVariable(MathConst::VAR_NAME_MEMORY, 0.0);
  context->setVariable(MathConst::VAR_NAME_ANSWER, 0.0);
  // Protection makes clearAllVariables skip memory and answer, which is why clearMemory resets
  // them separately. The variables in VAR_NAMES stay unprotected.
  context->protectVariables({MathConst::VAR_NAME_MEMORY, MathConst::VAR_NAME_ANSWER});
  for (std::string_view name : MathConst::VAR_NAMES) context->setVariable(name, 0.0);
  return context;
}

// Limits the real numbers that pass through the parser; a value of any other type is returned as
// it is. Both bounds are inclusive: 1e100 and -1e100 are refused, 1e-100 becomes 0.
MathValue AppController::valueTransform(const MathValue& value) {
  // A number computed on demand (rand3) is drawn where it is read, so that every operation,
  // dispatched or not, sees a real.
  if (const auto* deferred = std::get_if<NumberFun0>(&value)) return valueTransform(deferred->eval());
  const double* x = std::get_if<double>(&value);
  if (!x) return value;
  // Tested first because every comparison with NaN is false, so it would slip through both range
  // tests below.
  if (std::isnan(*x)) throw ArithmeticError("Invalid operation.");
  const double magnitude = std::fabs(*x);
  if (magnitude >= OUT_OF_RANGE) throw RangeError("Out of range.");
  if (magnitude <= UNDERFLOW_TO_ZERO) return 0.0;
  return value;
}

void AppController::initMathParser() {
  const MathSettings& math = deps_.settingsModel->math();
  engine_ = std::make_unique<MathEngine>(createMathContext());
  MathTokenLexer& lexer = engine_->lexer();
  lexer.setLenientBracketChecking(math.lenientBracketChecking());
  lexer.setNumberAllowLeadingExp(math.numberAllowLeadingExp());
  lexer.setNumberAllowSoloRadix(math.numberAllowSoloRadix());
  engine_->parser().setValueTransform(&AppController::valueTransform);
  // rand3 is a fresh draw in [0, 1) with 3 decimals each time it is read; protected, so that
  // clearing the variables keeps it.
  MathContext& context = *engine_->parser().mathContext();
  // The function captures nothing and receives the generator as an untyped pointer. That generator
  // belongs to the engine, as does the context holding the variable.
  context.setVariable(
      MathConst::VAR_NAME_RANDOM_3,
      NumberFun0([](const void* math) { return static_cast<const ProbabilityMath*>(math)->random(3); },
                 &engine_->mathLib().probabilityMath()));
  context.protectVariables({MathConst::VAR_NAME_RANDOM_3});
  tokenProvider_ = std::make_unique<FormulaTokenVectorMathTokenProvider>();
  formulaTokenFactory_ = std::make_unique<PooledFormulaTokenFactory>();

  Model& model = *deps_.model;
  // The model and the syntax checker get plain pointers to objects owned here, so replacing the
  // engine, provider or factory means handing over the new ones as well.
  model.setMathParser(&engine_->parser());
  model.setMathTokenProvider(tokenProvider_.get());
  model.setFormulaTokenFactory(formulaTokenFactory_.get());
  syntaxChecker_->setMathParser(&engine_->parser());
  syntaxChecker_->setMathTokenProvider(tokenProvider_.get());
}

void AppController::initModel() {
  // Must come before clearAll, which throws while there is no engine.
  initMathParser();
  clearAll();
  deps_.viewModel->setNullResult(std::make_shared<const MathExpression>(MathExpression::fromValue(0.0)));
}

// Null until initModel has made the engine; the same holds for the lexer and the context.
MathParser* AppController::mathParser() const {
  return engine_ ? &engine_->parser() : nullptr;
}

MathTokenLexer* AppController::lexer() const {
  return engine_ ? &engine_->lexer() : nullptr;
}

MathContext* AppController::mathContext() const {
  return engine_ ? &engine_->context() : nullptr;
}

NumberFormatter& AppController::getNumberFormatter(const ResultDisplayFormat& format) {
  if (!formatters_) throw Error("The number formatters are made when the application controller starts.");
  const int digits = static_cast<int>(format.digits());
  // Formats are told apart by address, so the argument must be one of the shared instances; a copy
  // would end up at normal2. The digit count is read on each call, so a count changed since
  // start-up takes effect.
  if (&format == &ResultDisplayFormat::NORMAL_1) return formatters_->normal1(digits);
  if (&format == &ResultDisplayFormat::FIXED) return formatters_->fixed(digits);
  if (&format == &ResultDisplayFormat::SCIENTIFIC) return formatters_->scientific(digits);
  if (&format == &ResultDisplayFormat::ENGINEERING) return formatters_->engineering(digits);
  return formatters_->normal2();
}

// ---- clear commands ----

void AppController::requireMathContext() const {
  if (!engine_) throw Error("The math context is made when the application controller starts.");
}

void AppController::clearAll() {
  requireMathContext();  // before anything is cleared
  clearMode();
  clearMemory(true);
  clearHistory();
  clearFormula();
}

// Leaves mode, memory, variables and history alone, unlike clearAll.
void AppController::clearAC() {
  clearFormula();
  deps_.viewModel->setResult(nullptr);
}

void AppController::clearMode() {
  requireMathContext();  // the angle unit is set in it
  Model& model = *deps_.model;
  model.setCalcMode(&CalcMode::COMPUTE);
  const AngleUnit* unit = deps_.settingsModel->math().defaultAngleUnit();
  model.setAngleUnitMode(unit ? *unit : AngleUnit::defaultValue());
  // The digit counts belong to the shared formats, so they are reset before the default format is
  // set; whatever reacts to that change then finds the default counts.
  ResultDisplayFormat::resetDigits();
  deps_.viewModel->setResultDisplayFormat(&ResultDisplayFormat::defaultValue());
  deps_.viewModel->setInsertMode(true);
}

void AppController::clearMemory(bool clearAnswer) {
  requireMathContext();
  // The unprotected variables go in either case. With clearAnswer false the answer survives,
  // because it is protected in the context.
  engine_->context().clearAllVariables();
  deps_.model->setMemoryVariable(0.0);
  if (clearAnswer) deps_.model->setAnswerVariable(0.0);
}

void AppController::clearHistory() {
  deps_.model->removeAllHistoryItems();
  // Repeated here although clearAll has already zeroed the answer, since this command can also be
  // called by itself.
  deps_.model->setAnswerVariable(0.0);
  deps_.viewModel->setHistoryIndex(0);
  deps_.viewModel->setResult(nullptr);
}

void AppController::clearFormula() {
  deps_.model->clearFormula();
  caretHome();
}

void AppController::caretHome() {
  ViewModel& vm = *deps_.viewModel;
  vm.setCaretIndex(0);
  // A display state that is already editable is kept; only one that is not gives way to INPUT.
  if (!vm.isEditable()) vm.setDisplayState(&DisplayState::INPUT);
}

// ---- persistence ----

void AppController::loadSettings() {
  deps_.settingsController->load();
}

void AppController::saveSettings() {
  deps_.settingsController->save();
}

void AppController::updateSettings(const std::function<void(SettingsModel&)>& change) {
  deps_.settingsController->update(change);
}

void AppController::resetSettings() {
  deps_.settingsController->reset();
}

void AppController::wipeSettings() {
  // Clears the settings in memory as well as the stored ones, whereas wipeState only asks for the
  // stored state to be wiped.
  deps_.settingsController->clear();
  deps_.settingsController->wipe();
}

void AppController::loadState() {
  // Input goes off before the load starts, since a load that finishes within the call would
  // otherwise have its enabling undone. The listeners that enable it are added in
  // onSettingsLoaded, so call this only after that step.
  deps_.viewModel->setKeyboardInputEnabled(false);
  deps_.viewModel->setTouchInputEnabled(false);
  deps_.stateController->load();
}

void AppController::saveState() {
  deps_.stateController->save();
}

void AppController::wipeState() {
  deps_.stateController->wipe();
}

}  // namespace abacor
