#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calculator/controllers/AppController.h"
#include "calculator/controllers/IPopUpController.h"
#include "calculator/data/constants/CalcMode.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/data/constants/ResultDisplayFormat.h"
#include "calculator/events/ModelEventType.h"
#include "calculator/math/tokens/FormulaToken.h"
#include "calculator/support/SessionTokens.h"
#include "io/FileStorageService.h"
#include "io/MemoryStorageService.h"
#include "io/support/TempDir.h"
#include "math/MathContext.h"
#include "math/expression/MathExpression.h"
#include "math/expression/lexers/MathTokenLexer.h"
#include "math/objects/ComplexNumber.h"
#include "math/supportClasses/NumberFormatter.h"
#include "support/LogCapture.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

class AppControllerTest : public ::testing::Test {
 protected:
  LogCapture log{{LogLevel::ERR}};
  std::shared_ptr<MemoryStorageService> storage = std::make_shared<MemoryStorageService>();
  CalculatorSession session{storage, true};
  Model& model = session.model();
  ViewModel& vm = session.viewModel();
  AppController& app = session.appController();

  void SetUp() override { ASSERT_TRUE(session.start()); }
  void equals() {
    session.keypadController().equals();
    session.settle();
  }
  double variable(const char* name) { return realValue(*app.mathContext()->getVariable(name)); }
};

TEST_F(AppControllerTest, StartUpClearsEverythingAndEnablesInput) {
  EXPECT_TRUE(app.isInitialized());
  EXPECT_TRUE(vm.touchInputEnabled());
  EXPECT_EQ(vm.displayState(), &DisplayState::INPUT);
  EXPECT_TRUE(vm.isEditable());
  EXPECT_TRUE(vm.insertMode());
  EXPECT_EQ(model.calcMode(), &CalcMode::COMPUTE);
  EXPECT_EQ(&model.angleUnitMode(), &AngleUnit::DEGREE);
  EXPECT_EQ(vm.resultDisplayFormat(), &ResultDisplayFormat::NORMAL_1);
  EXPECT_EQ(vm.resultDisplayNumberFormatter(), &app.getNumberFormatter(ResultDisplayFormat::NORMAL_1));
  ASSERT_TRUE(vm.result());
  EXPECT_EQ(realValue(vm.result()->value()), 0.0);
  EXPECT_FALSE(vm.hasStoredResult());
  EXPECT_EQ(vm.maxHistoryIndex(), 0);
  // The embedded defaults reach the lexer.
  EXPECT_TRUE(app.lexer()->lenientBracketChecking());
  EXPECT_TRUE(app.lexer()->numberAllowLeadingExp());
  EXPECT_FALSE(app.lexer()->numberAllowSoloRadix());
  EXPECT_TRUE(log.take().empty());
}

TEST_F(AppControllerTest, MathContextOfTheCalculator) {
  std::unique_ptr<MathContext> c = AppController::createMathContext();
  EXPECT_EQ(&c->roundingMode(), &RoundingMode::HALF_AWAY_FROM_ZERO);
  EXPECT_EQ(&c->fpMode(), &FPMode::MATHIC);
  EXPECT_EQ(c->absoluteError(), 2.2e-322);
  EXPECT_EQ(c->relativeError(), 1e-14);
  EXPECT_EQ(realValue(*c->getConstant("pi")), 3.141592653589793);
  EXPECT_EQ(std::get<ComplexNumber>(*c->getConstant("i")), ComplexNumber(0, 1));
  EXPECT_EQ(c->protectedVariables(), (std::vector<std::string>{"M", "Ans"}));
  EXPECT_EQ(c->varNames().size(), 10u);
  for (const char* name : {"A", "B", "C", "D", "E", "F", "X", "Y", "M", "Ans"})
    EXPECT_EQ(realValue(*c->getVariable(name)), 0.0) << name;
}

TEST(AppControllerValueTransform, BoundsOfResults) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {1e100, -1e100, inf, -inf}) {
    try {
      AppController::valueTransform(x);
      ADD_FAILURE() << x;
    } catch (const RangeError& e) {
      EXPECT_STREQ(e.what(), "Out of range.");
    }
  }
  try {
    AppController::valueTransform(nan);
    ADD_FAILURE();
  } catch (const ArithmeticError& e) {
    EXPECT_STREQ(e.what(), "Invalid operation.");
  }
  struct Case {
    double in, out;
  } cases[] = {{1e-100, 0},          {-1e-100, 0},         {9.99e99, 9.99e99},
               {-9.99e99, -9.99e99}, {1.5e-100, 1.5e-100}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(std::get<double>(AppController::valueTransform(c.in)), c.out) << c.in;
  MathValue complex = ComplexNumber(1e200, nan);
  EXPECT_EQ(AppController::valueTransform(complex).index(), complex.index());
  EXPECT_EQ(std::get<bool>(AppController::valueTransform(true)), true);
}

TEST_F(AppControllerTest, OutOfRangeValuesBecomeErrorsOfTheFormula) {
  struct Case {
    const char* keys;
    int type;
    const char* message;
  } cases[] = {
      {"1e99 × 10", MathExpression::MATH_ERROR, "Out of range."},
      {"1e100", MathExpression::SYNTAX_ERROR, "Out of range."},
      {"f:sqrt − 1 )", MathExpression::MATH_ERROR, "Invalid operation."},
  };
  for (const Case& c : cases) {
    press(session, c.keys);
    equals();
    ASSERT_TRUE(vm.result()->hasError()) << c.keys;
    EXPECT_EQ(vm.result()->errorType(), c.type) << c.keys;
    EXPECT_EQ(*vm.result()->errorMessage(), c.message) << c.keys;
    EXPECT_EQ(vm.displayState(), &DisplayState::ERROR);
  }
  press(session, "1e − 101 + 2");
  equals();
  EXPECT_EQ(realValue(vm.result()->value()), 2.0);
}

TEST_F(AppControllerTest, ClearACKeepsHistoryMemoryAndModes) {
  press(session, "7");
  session.keypadController().memStore();
  press(session, "2 + 3");
  equals();
  ResultDisplayFormat::FIXED.setDigits(5);
  session.keypadController().setResultDisplayFormat(ResultDisplayFormat::FIXED);
  session.keypadController().setAngleUnitMode(AngleUnit::RADIAN);
  press(session, "4");
  app.clearAC();
  EXPECT_EQ(model.numTokens(), 0);
  EXPECT_EQ(vm.displayState(), &DisplayState::INPUT);
  EXPECT_FALSE(vm.hasStoredResult());
  EXPECT_EQ(realValue(vm.result()->value()), 0.0);
  EXPECT_EQ(model.numHistoryItems(), 2);
  EXPECT_EQ(model.memoryVariable(), 7.0);
  EXPECT_EQ(model.answerVariable(), 5.0);
  EXPECT_EQ(vm.resultDisplayFormat(), &ResultDisplayFormat::FIXED);
  EXPECT_EQ(ResultDisplayFormat::FIXED.digits(), 5u);
  EXPECT_EQ(&model.angleUnitMode(), &AngleUnit::RADIAN);
}

TEST_F(AppControllerTest, ClearMemoryKeepsTheAnswerClearAllDoesNot) {
  press(session, "3 a:=:A");
  equals();
  press(session, "9");
  session.keypadController().memStore();
  ASSERT_EQ(variable("A"), 3.0);
  ASSERT_EQ(model.answerVariable(), 9.0);
  session.keypadController().clearMemory();
  EXPECT_EQ(variable("A"), 0.0);
  EXPECT_EQ(model.memoryVariable(), 0.0);
  EXPECT_EQ(model.answerVariable(), 9.0);
  EXPECT_EQ(model.numHistoryItems(), 2);

  app.clearAll();
  EXPECT_EQ(model.answerVariable(), 0.0);
  EXPECT_EQ(model.numHistoryItems(), 0);
  EXPECT_EQ(vm.historyIndex(), 0);
  EXPECT_EQ(vm.maxHistoryIndex(), 0);
  EXPECT_TRUE(model.isEditableFormulaShown());
  EXPECT_EQ(vm.displayState(), &DisplayState::INPUT);
}

TEST_F(AppControllerTest, ClearModeRestoresDigitsFormatUnitAndInsertMode) {
  ResultDisplayFormat::NORMAL_1.setDigits(9);
  ResultDisplayFormat::FIXED.setDigits(11);
  ResultDisplayFormat::SCIENTIFIC.setDigits(1);
  ResultDisplayFormat::ENGINEERING.setDigits(12);
  session.keypadController().setResultDisplayFormat(ResultDisplayFormat::ENGINEERING);
  session.keypadController().setInsertMode(false);
  session.keypadController().setAngleUnitMode(AngleUnit::GRAD);
  // The default angle unit of the settings takes effect at the next clearMode.
  session.settingsModel().math().setDefaultAngleUnit(&AngleUnit::RADIAN);
  EXPECT_EQ(&model.angleUnitMode(), &AngleUnit::GRAD);
  app.clearMode();
  EXPECT_EQ(ResultDisplayFormat::NORMAL_1.digits(), 3u);
  EXPECT_EQ(ResultDisplayFormat::FIXED.digits(), 3u);
  EXPECT_EQ(ResultDisplayFormat::SCIENTIFIC.digits(), 7u);
  EXPECT_EQ(ResultDisplayFormat::ENGINEERING.digits(), 4u);
  EXPECT_EQ(vm.resultDisplayFormat(), &ResultDisplayFormat::NORMAL_1);
  EXPECT_TRUE(vm.insertMode());
  EXPECT_EQ(&model.angleUnitMode(), &AngleUnit::RADIAN);
}

TEST_F(AppControllerTest, NumberFormatterFollowsFormatAndDigits) {
  struct Case {
    const ResultDisplayFormat* format;
    unsigned digits;
    double value;
    const char* text;
  } cases[] = {
      {&ResultDisplayFormat::NORMAL_1, 3, 0.0009999, "9.999e-04"},
      {&ResultDisplayFormat::NORMAL_1, 5, 0.0009999, "0.0009999"},
      {&ResultDisplayFormat::NORMAL_2, 0, 1e-11, "0.00000000001"},
      {&ResultDisplayFormat::FIXED, 2, 1.0 / 3, "0.33"},
      {&ResultDisplayFormat::SCIENTIFIC, 3, 12345, "1.23e+04"},
      {&ResultDisplayFormat::ENGINEERING, 4, 12345, "12.35e+03"},
  };
  for (const Case& c : cases) {
    c.format->setDigits(c.digits);
    session.keypadController().setResultDisplayFormat(*c.format);
    NumberFormatter* f = vm.resultDisplayNumberFormatter();
    ASSERT_EQ(f, &app.getNumberFormatter(*c.format));
    EXPECT_EQ(f->exponentWidth(), 2);
    EXPECT_EQ(f->format(c.value), c.text) << c.format->name() << " " << c.digits;
  }
}

TEST_F(AppControllerTest, LexerFollowsTheMathSettings) {
  MathSettings& math = session.settingsModel().math();
  math.setLenientBracketChecking(false);
  math.setNumberAllowSoloRadix(true);
  math.setNumberAllowLeadingExp(false);
  EXPECT_FALSE(app.lexer()->lenientBracketChecking());
  EXPECT_TRUE(app.lexer()->numberAllowSoloRadix());
  EXPECT_FALSE(app.lexer()->numberAllowLeadingExp());
  press(session, "( 1 + 2");
  equals();
  EXPECT_EQ(vm.result()->errorType(), MathExpression::SYNTAX_ERROR);
}

// Counts the bracket matchings by their "tokenFlagsChange".
class BracketMatchingTest : public AppControllerTest {
 protected:
  int matchings = 0;
  void SetUp() override {
    AppControllerTest::SetUp();
    press(session, "( ( 1 ) + 2 )");
    model.addEventListener(ModelEventType::TOKEN_FLAGS_CHANGE, [this](const Event&) { ++matchings; });
  }
  std::uint32_t flagsAt(std::int32_t i) { return model.getTokenAt(i).flags(); }
};

TEST_F(BracketMatchingTest, TokenChangesWithoutCaretMoveMatchOnce20msLater) {
  session.keypadController().moveCaretHome();
  session.settle();
  matchings = 0;
  // Delete keys at the caret change the tokens but not the caret: ( 1 ) + 2 ), then 1 ) + 2 ).
  session.keypadController().deleteToken();
  session.scheduler().advance(10);
  session.keypadController().deleteToken();
  EXPECT_EQ(matchings, 0);
  session.scheduler().advance(19);
  EXPECT_EQ(matchings, 0);
  EXPECT_TRUE(app.isBracketMatchingPending());
  session.scheduler().advance(1);
  EXPECT_EQ(matchings, 1);
  EXPECT_FALSE(app.isBracketMatchingPending());
  session.settle();
  EXPECT_EQ(matchings, 1);
  EXPECT_EQ(shownFormula(model), "1 ) + 2 )");
}

TEST_F(BracketMatchingTest, CaretMovesMatchAtOnceAndCancelThePendingRun) {
  session.keypadController().moveCaretHome();
  session.settle();
  matchings = 0;
  session.keypadController().deleteToken();
  ASSERT_TRUE(app.isBracketMatchingPending());
  session.keypadController().moveCaretRight();  // caret after the first "("
  EXPECT_EQ(matchings, 1);
  EXPECT_FALSE(app.isBracketMatchingPending());
  // ( 1 ) + 2 ) with the caret at 1: the "(" before it and its partner ")" at 2 match.
  EXPECT_TRUE(flagsAt(0) & FormulaToken::MATCHING_BRACKET);
  EXPECT_TRUE(flagsAt(2) & FormulaToken::MATCHING_BRACKET);
  EXPECT_FALSE(flagsAt(5) & FormulaToken::MATCHING_BRACKET);
  session.settle();
  EXPECT_EQ(matchings, 1);
}

TEST_F(BracketMatchingTest, ResultsClearTheMarksWhenTheDisplayIsNotEditable) {
  session.keypadController().moveCaretEnd();
  ASSERT_TRUE(flagsAt(6) & (FormulaToken::MATCHING_BRACKET | FormulaToken::MISMATCHED_BRACKET));
  equals();
  ASSERT_FALSE(vm.isEditable());
  for (std::int32_t i = 0; i < model.numTokens(); ++i)
    EXPECT_FALSE(flagsAt(i) & (FormulaToken::MATCHING_BRACKET | FormulaToken::MISMATCHED_BRACKET)) << i;
}

TEST_F(AppControllerTest, EditingAfterAnErrorDropsTheErrorResult) {
  press(session, "1 ÷ 0");
  equals();
  ASSERT_EQ(vm.displayState(), &DisplayState::ERROR);
  EXPECT_EQ(*vm.result()->errorMessage(), "Division by zero.");
  EXPECT_EQ(vm.result()->errorIndex(), 1);
  session.keypadController().moveCaretEnd();
  EXPECT_EQ(vm.displayState(), &DisplayState::INPUT);
  EXPECT_FALSE(vm.result()->hasError());
  EXPECT_EQ(realValue(vm.result()->value()), 0.0);
}

TEST_F(AppControllerTest, SyntaxFlagsFollowEveryTokenChange) {
  press(session, "2 × − 3");
  EXPECT_TRUE(model.getTokenAt(2).hasFlag(FormulaToken::UNARY_MINUS));
  press(session, "− 1");
  EXPECT_FALSE(model.getTokenAt(4).hasFlag(FormulaToken::UNARY_MINUS));
}

TEST(AppControllerStartUp, BrokenSlotsAreLoggedAndInputIsEnabledAllTheSame) {
  LogCapture log{{LogLevel::ERR}};
  TempDir dir;
  TempDir::write(dir.file("settings.slot"), "garbage that is no slot file");
  TempDir::write(dir.file("state.slot"), "");
  CalculatorSession session(std::make_shared<FileStorageService>(dir.path()), true);
  EXPECT_TRUE(session.start());
  EXPECT_TRUE(session.viewModel().touchInputEnabled());
  EXPECT_EQ(log.take(), (std::vector<std::string>{
                            "AppController: Failed to load settings: The slot file is not a slot file.",
                            "AppController: Failed to load state: The slot file is empty."}));
  // The embedded defaults stay in force.
  EXPECT_EQ(session.settingsModel().ui().theme().colorSchemeName(), "solarized-dark");
  press(session, "2 + 2");
  session.keypadController().equals();
  EXPECT_EQ(realValue(session.viewModel().result()->value()), 4.0);
}

// Without a home folder the calculator runs on its defaults and stores nothing anywhere.
TEST(AppControllerStartUp, WithoutADataFolderTheDefaultsApplyAndSavesFail) {
  LogCapture log{{LogLevel::ERR}};
  CalculatorSession session(std::make_shared<FileStorageService>(""), true);
  EXPECT_TRUE(session.start());
  const std::string problem = FileStorageService::NO_DATA_FOLDER;
  EXPECT_EQ(log.take(), (std::vector<std::string>{"AppController: Failed to load settings: " + problem,
                                                  "AppController: Failed to load state: " + problem}));
  EXPECT_EQ(session.settingsModel().ui().theme().colorSchemeName(), "solarized-dark");
  session.keypadController().showSettings();  // switches the scheme and saves the settings
  EXPECT_EQ(log.take(), std::vector<std::string>{"AppController: Failed to save settings: " + problem});
  press(session, "2 + 2");
  session.keypadController().equals();
  EXPECT_EQ(realValue(session.viewModel().result()->value()), 4.0);
}

TEST(AppControllerStartUp, ClearingBeforeTheStartIsAClearError) {
  CalculatorSession session(std::make_shared<MemoryStorageService>());
  for (auto clear : {+[](AppController& a) { a.clearAll(); }, +[](AppController& a) { a.clearMemory(); },
                     +[](AppController& a) { a.clearMode(); }}) {
    try {
      clear(session.appController());
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), "The math context is made when the application controller starts.");
    }
  }
  EXPECT_TRUE(session.start());
  session.appController().clearAll();
}

TEST(AppControllerStartUp, LoggingIsSwitchedOffUnlessKept) {
  LogCapture log{{LogLevel::ERR, LogLevel::INFO}};
  CalculatorSession session(std::make_shared<MemoryStorageService>());
  session.start();
  EXPECT_TRUE(Logger::severityLevels().empty());
  EXPECT_TRUE(log.take().empty());
}

TEST(AppControllerStartUp, SaveFailuresAreLogged) {
  LogCapture log{{LogLevel::ERR}};
  auto storage = std::make_shared<MemoryStorageService>();
  CalculatorSession session(storage, true);
  session.start();
  storage->setFailFlushes(true);
  session.appController().saveState();
  session.appController().saveSettings();
  std::vector<std::string> lines = log.take();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("AppController: Failed to save state: ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("AppController: Failed to save settings: ", 0), 0u) << lines[1];
}

}  // namespace
}  // namespace abacor

namespace abacor {
namespace {

// Shows the release notes by recording them; closing them saves the state, as the alert does.
struct RecordingPopUps : IPopUpController {
  std::vector<std::vector<ChangeLogEntry>> shown;
  AppController* closeWith = nullptr;
  void showChangeLog(const std::vector<ChangeLogEntry>& entries) override {
    shown.push_back(entries);
    if (closeWith) closeWith->saveState();
  }
};

TEST(AppControllerStartUp, ReleaseNotesAfterAnUpdateUntilTheyAreClosed) {
  LogCapture log{{LogLevel::ERR}};
  auto storage = std::make_shared<MemoryStorageService>();
  for (int run = 0; run < 2; ++run) {
    // Not closed: the next start offers them again.
    RecordingPopUps popUps;
    CalculatorSession session(storage, false, &popUps);
    session.start();
    ASSERT_EQ(popUps.shown.size(), 1u) << run;
    ASSERT_FALSE(popUps.shown[0].empty());
    for (const ChangeLogEntry& e : popUps.shown[0]) {
      EXPECT_GT(e.version().versionCode(), 2001);
      EXPECT_LE(e.version().versionCode(), 3009);
    }
  }
  {
    RecordingPopUps popUps;
    CalculatorSession session(storage, false, &popUps);
    popUps.closeWith = &session.appController();
    session.start();
    EXPECT_EQ(popUps.shown.size(), 1u);
  }
  RecordingPopUps popUps;
  CalculatorSession session(storage, false, &popUps);
  session.start();
  EXPECT_TRUE(popUps.shown.empty());
  EXPECT_EQ(session.model().lastAppVersion(), 3009);
  EXPECT_TRUE(log.take().empty());
}

TEST(AppControllerStartUp, AStateThatFailsToLoadShowsNoReleaseNotes) {
  LogCapture log{{LogLevel::ERR}};
  TempDir dir;
  TempDir::write(dir.file("state.slot"), "");
  RecordingPopUps popUps;
  CalculatorSession session(std::make_shared<FileStorageService>(dir.path()), true, &popUps);
  EXPECT_TRUE(session.start());
  EXPECT_TRUE(popUps.shown.empty());
  EXPECT_EQ(log.take(), std::vector<std::string>{"AppController: Failed to load state: The slot file is empty."});
}

}  // namespace
}  // namespace abacor
