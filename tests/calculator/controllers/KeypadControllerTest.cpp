/*
 * Tests the keypad operations against a whole session. Keys are typed with press() or called on
 * the controller, and the tests then read the formula, caret, display state, history and variables
 * from the two models. Carets and error indexes count tokens, so a function and its "(" are two
 * positions although they are entered and deleted as a pair. The last test swaps in an engine that
 * throws, to check that the controller turns the failure into an ordinary formula error and can go
 * on afterwards.
 */
#include <gtest/gtest.h>

#include "calculator/controllers/KeypadController.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/events/ModelEventType.h"
#include "calculator/support/EventRecorder.h"
#include "calculator/support/SessionTokens.h"
#include "io/MemoryStorageService.h"
#include "math/expression/MathExpression.h"
#include "math/expression/MathParser.h"
#include "math/expression/errors/MathParserError.h"
#include "math/expression/support/ScriptedLexer.h"
#include "support/LogCapture.h"

namespace abacor {
namespace {

// The session is built from storage and the references are bound to the session, so the order of
// these members matters. The test keeps storage to look into it and to start a second session on
// the same data.
class KeypadControllerTest : public ::testing::Test {
 protected:
  LogCapture log{{LogLevel::ERR}};
  std::shared_ptr<MemoryStorageService> storage = std::make_shared<MemoryStorageService>();
  CalculatorSession session{storage};
  Model& model = session.model();
  ViewModel& vm = session.viewModel();
  // Null until SetUp has started the session.
  KeypadController* keys = nullptr;

  void SetUp() override {
    ASSERT_TRUE(session.start());
    keys = &session.keypadController();
  }
  // Takes only operations without parameters. deleteToken has a defaulted one, which still belongs
  // to its pointer type, so the tests call it directly.
  void run(void (KeypadController::*op)()) {
    (keys->*op)();
    session.settle();
  }
  std::string formula() { return shownFormula(model); }
  double shownValue() { return realValue(vm.result()->value()); }
};

TEST_F(KeypadControllerTest, InputAfterAResultStartsANewFormula) {
  struct Case {
    const char* key;
    const char* formula;
    int caret;
  } cases[] = {
      {"+", "v:Ans +", 2}, {"×", "v:Ans ×", 2}, {"÷", "v:Ans ÷", 2}, {"−", "v:Ans −", 2},
      {"-", "-", 1},       {"²", "²", 1},       {"7", "7", 1},       {"f:max", "f:max (", 2},
  };
  // The four binary operators continue from the result through Ans. The hyphen "-" is a different
  // key from the minus sign "−" and starts a new formula, as do the digit and the function.
  for (const Case& c : cases) {
    press(session, "2 + 3");
    run(&KeypadController::equals);
    ASSERT_EQ(vm.displayState(), &DisplayState::RESULT);
    press(session, c.key);
    EXPECT_EQ(formula(), c.formula) << c.key;
    EXPECT_EQ(vm.caretIndex(), c.caret) << c.key;
    EXPECT_EQ(vm.displayState(), &DisplayState::INPUT) << c.key;
    EXPECT_TRUE(model.isEditableFormulaShown());
    // Empties the formula, so the next case does not build on this one.
    keys->clearAC();
  }
  press(session, "2 + 3");
  run(&KeypadController::equals);
  press(session, "× 2");
  run(&KeypadController::equals);
  EXPECT_EQ(shownValue(), 10.0);
}

TEST_F(KeypadControllerTest, InsertAndOverwriteWithFunctionParenPairs) {
  press(session, "1 f:min");
  EXPECT_EQ(formula(), "1 f:min (");
  // Three tokens: 1, min and the "(" that came with it.
  EXPECT_EQ(vm.caretIndex(), 3);

  keys->setInsertMode(false);
  struct Case {
    const char* key;
    const char* formula;
    int caret;
  } cases[] = {
      {"5", "15", 2},             // the digit replaces min and takes its "(" away
      {"f:max", "1 f:max (", 3},  // max keeps the "(" of min, the caret after it
      {"j:sin", "1 j:sin", 2},    // a function without parentheses removes it too
  };
  for (const Case& c : cases) {
    keys->clearAC();
    // The formula is built in insert mode; only the key under test overwrites.
    keys->setInsertMode(true);
    press(session, "1 f:min");
    keys->setInsertMode(false);
    run(&KeypadController::moveCaretLeft);  // steps over the pair
    ASSERT_EQ(vm.caretIndex(), 1);
    press(session, c.key);
    EXPECT_EQ(formula(), c.formula) << c.key;
    EXPECT_EQ(vm.caretIndex(), c.caret) << c.key;
  }
  // Overwriting at the end appends; in the middle it replaces.
  keys->clearAC();
  // Overwrite mode is still on from the last case, as clearAC() does not reset it.
  press(session, "1 2");
  press(session, "3");
  EXPECT_EQ(formula(), "123");
  run(&KeypadController::moveCaretHome);
  press(session, "9");
  EXPECT_EQ(formula(), "923");
  EXPECT_EQ(vm.caretIndex(), 1);
}

TEST_F(KeypadControllerTest, DeleteAndBackspace) {
  press(session, "2 f:sqrt 9 )");
  // The five tokens put the caret at 5, and two steps bring it to 3, between "(" and 9.
  run(&KeypadController::moveCaretLeft);
  run(&KeypadController::moveCaretLeft);
  ASSERT_EQ(vm.caretIndex(), 3);  // after the "("
  // Backspace meets the "(" but takes sqrt with it, so the caret drops by two, from 3 to 1. The
  // ")" stays, since only the opening pair belongs together.
  keys->deleteToken(true);
  EXPECT_EQ(formula(), "29 )");
  EXPECT_EQ(vm.caretIndex(), 1);

  run(&KeypadController::moveCaretHome);
  keys->deleteToken(true);  // backspace at 0
  EXPECT_EQ(formula(), "29 )");
  keys->deleteToken();  // delete at 0
  EXPECT_EQ(formula(), "9 )");
  run(&KeypadController::moveCaretEnd);
  keys->deleteToken();  // delete at the end acts as backspace
  EXPECT_EQ(formula(), "9");
  EXPECT_EQ(vm.caretIndex(), 1);

  // Delete on the function itself removes the pair.
  keys->clearAC();
  press(session, "f:max 1");
  run(&KeypadController::moveCaretHome);
  keys->deleteToken();
  EXPECT_EQ(formula(), "1");

  // Nothing is deleted from a result on display.
  run(&KeypadController::equals);
  keys->deleteToken(true);
  keys->deleteToken();
  EXPECT_EQ(formula(), "1");
  EXPECT_EQ(vm.displayState(), &DisplayState::RESULT);
}

TEST_F(KeypadControllerTest, CaretKeysOpenAShownResultForEditing) {
  press(session, "1 + f:abs 2 )");
  run(&KeypadController::equals);
  run(&KeypadController::moveCaretRight);  // on a result: caret home, editable
  EXPECT_EQ(vm.caretIndex(), 0);
  EXPECT_EQ(vm.displayState(), &DisplayState::INPUT);
  // Moving the caret makes the result editable, but what is shown is still the history item. The
  // copy is made only by the first real edit.
  EXPECT_FALSE(model.isEditableFormulaShown());
  std::vector<int> carets;
  for (int i = 0; i < 6; ++i) {
    run(&KeypadController::moveCaretRight);
    carets.push_back(vm.caretIndex());
  }
  // The formula has six tokens, 1 + abs ( 2 ). The caret skips 3, between abs and its "(", and
  // stays at 6 once it reaches the end.
  EXPECT_EQ(carets, (std::vector<int>{1, 2, 4, 5, 6, 6}));
  // The first edit copies the history item and shows the copy at the end of the history.
  press(session, "0");
  EXPECT_TRUE(model.isEditableFormulaShown());
  EXPECT_EQ(vm.historyIndex(), vm.maxHistoryIndex());
  EXPECT_EQ(formula(), "1 + f:abs ( 2 ) 0");
  // Still six tokens, so the added 0 went into the copy and not into the stored item.
  EXPECT_EQ(model.getHistoryItemAt(0).tokens()->size(), 6u);

  run(&KeypadController::equals);
  run(&KeypadController::moveCaretLeft);  // on a result: caret to the end
  EXPECT_EQ(vm.caretIndex(), 7);
}

TEST_F(KeypadControllerTest, TrigonometricKeysByTheTwoModes) {
  struct Case {
    bool inv, hyp;
    void (KeypadController::*key)();
    const char* formula;
  } cases[] = {
      {false, false, &KeypadController::inputTokenSin, "j:sin"},
      {false, true, &KeypadController::inputTokenCos, "j:cosh"},
      {true, false, &KeypadController::inputTokenTan, "j:arctan"},
      {true, true, &KeypadController::inputTokenSin, "j:arcsinh"},
  };
  EventRecorder events;
  events.listen(vm, {"hyperbolicTrigModeChange", "inverseTrigModeChange"});
  for (const Case& c : cases) {
    keys->clearAC();
    keys->setInverseTrigMode(c.inv);
    keys->setHyperbolicTrigMode(c.hyp);
    // Drops the events of the two setters above, so the list checked below comes from the key
    // alone.
    events.take();
    run(c.key);
    EXPECT_EQ(formula(), c.formula);
    EXPECT_FALSE(vm.inverseTrigMode());
    EXPECT_FALSE(vm.hyperbolicTrigMode());
    // A function key switches both modes off and announces both, even in the first case, where
    // they were off already. The setters differ: they announce only changes.
    EXPECT_EQ(events.take(), (Names{"hyperbolicTrigModeChange", "inverseTrigModeChange"}));
  }
  keys->clearAC();
  press(session, "j:sin 30");
  run(&KeypadController::equals);
  // The argument is taken in degrees here: the sine of 30 degrees is 0.5.
  EXPECT_DOUBLE_EQ(shownValue(), 0.5);
}

TEST_F(KeypadControllerTest, ModeSettersAnnounceOnlyChanges) {
  EventRecorder events;
  events.listen(vm, {"insertModeChange", "inverseTrigModeChange", "hyperbolicTrigModeChange"});
  // These are the values a new session starts with, so setting them changes nothing.
  keys->setInsertMode(true);
  keys->setInverseTrigMode(false);
  keys->setHyperbolicTrigMode(false);
  EXPECT_TRUE(events.take().empty());
  keys->setInsertMode(false);
  keys->setInverseTrigMode(true);
  EXPECT_EQ(events.take(), (Names{"insertModeChange", "inverseTrigModeChange"}));
}

TEST_F(KeypadControllerTest, EqualsWithMisplacedAssignments) {
  press(session, "1 a:→:A + 2 a:→:B a:=:C 3 a:→:X");
  run(&KeypadController::equals);
  const MathExpression& r = *vm.result();
  EXPECT_EQ(r.errorType(), MathExpression::SYNTAX_ERROR);
  EXPECT_EQ(*r.errorMessage(), "Unexpected assignment operator.");
  // Each assignment is one token, so →A is at 1, →B at 4, =C at 5 and →X at 7. The "=" is not
  // counted as misplaced and →X is last, which leaves 4 as the reported index.
  EXPECT_EQ(r.errorIndex(), 4);  // the last "→" before the final position
  EXPECT_EQ(vm.displayState(), &DisplayState::ERROR);
  // A formula that fails still takes a place in the history, but Ans keeps its value.
  EXPECT_EQ(model.numHistoryItems(), 1);
  EXPECT_EQ(model.answerVariable(), 0.0);

  // A final assignment and "=" anywhere pass the check.
  keys->clearAC();
  press(session, "v:A a:= 4");
  run(&KeypadController::equals);
  EXPECT_FALSE(vm.result()->hasError());
  EXPECT_EQ(model.answerVariable(), 4.0);

  // An empty formula does nothing.
  keys->clearAC();
  run(&KeypadController::equals);
  // One item from the failed formula and one from the assignment; the empty formula adds none.
  EXPECT_EQ(model.numHistoryItems(), 2);
}

TEST_F(KeypadControllerTest, ReevaluatingARecalledFormulaAddsAnItem) {
  press(session, "2 × 3");
  run(&KeypadController::equals);
  press(session, "1");
  run(&KeypadController::equals);
  run(&KeypadController::gotoHistoryFirst);
  EXPECT_EQ(formula(), "2 × 3");
  EXPECT_EQ(vm.caretIndex(), 0);
  // The recalled item is not evaluated in place: a third item is appended at index 2 and shown,
  // and item 0 keeps its three tokens.
  run(&KeypadController::equals);
  EXPECT_EQ(model.numHistoryItems(), 3);
  EXPECT_EQ(vm.historyIndex(), 2);
  EXPECT_EQ(shownValue(), 6.0);
  EXPECT_EQ(shownFormula(model), "2 × 3");
  EXPECT_EQ(model.getHistoryItemAt(0).tokens()->size(), 3u);
}

TEST_F(KeypadControllerTest, MemoryKeys) {
  EventRecorder events;
  events.listen(model, {"memoryVariableChange"});
  press(session, "5");
  run(&KeypadController::memStore);
  EXPECT_EQ(model.memoryVariable(), 5.0);
  EXPECT_EQ(events.take(), Names{"memoryVariableChange"});
  EXPECT_EQ(shownFormula(model), "5 a:→:M");

  // Storing again from the shown result replaces its assignment.
  run(&KeypadController::memPlus);
  // The formula's value is 5, whatever is assigned, so M goes from 5 to 10. The new assignment
  // replaces the old one instead of following it.
  EXPECT_EQ(model.memoryVariable(), 10.0);
  EXPECT_EQ(shownFormula(model), "5 a:→+:M");
  press(session, "2");
  run(&KeypadController::memMinus);
  // 10 minus the 2 just typed.
  EXPECT_EQ(model.memoryVariable(), 8.0);

  // A failed store leaves M and announces nothing.
  events.take();
  // The take() before this drops the events of M+ and M−, so the empty list below speaks for the
  // failed store only.
  press(session, "1 ÷ 0");
  run(&KeypadController::memStore);
  EXPECT_EQ(model.memoryVariable(), 8.0);
  EXPECT_TRUE(events.take().empty());
  // An empty formula stores nothing.
  keys->clearAC();
  run(&KeypadController::memStore);
  EXPECT_TRUE(events.take().empty());

  // MR with an empty formula evaluates M at once; in the middle of a formula it inserts M.
  run(&KeypadController::memRestore);
  EXPECT_EQ(shownValue(), 8.0);
  EXPECT_EQ(model.answerVariable(), 8.0);
  press(session, "1 + 2");
  run(&KeypadController::moveCaretLeft);
  run(&KeypadController::memRestore);
  // The caret stood between + and 2, and M went in there without an evaluation.
  EXPECT_EQ(formula(), "1 + v:M 2");
  run(&KeypadController::memClear);
  EXPECT_EQ(model.memoryVariable(), 0.0);
}

TEST_F(KeypadControllerTest, HistoryNavigationStaysInRange) {
  press(session, "1");
  run(&KeypadController::equals);
  press(session, "2");
  run(&KeypadController::equals);
  press(session, "3");
  // Items 0 and 1 are evaluated; index 2 is the formula still being typed, so there is nothing
  // after it to go to.
  ASSERT_EQ(vm.historyIndex(), 2);
  run(&KeypadController::gotoHistoryNext);
  EXPECT_EQ(vm.historyIndex(), 2);
  EXPECT_EQ(formula(), "3");
  run(&KeypadController::gotoHistoryPrev);
  EXPECT_EQ(formula(), "2");
  EXPECT_EQ(vm.displayState(), &DisplayState::RESULT);
  run(&KeypadController::gotoHistoryPrev);
  // One step more than there are items; the index stays at 0.
  run(&KeypadController::gotoHistoryPrev);
  EXPECT_EQ(vm.historyIndex(), 0);
  EXPECT_EQ(formula(), "1");
  run(&KeypadController::gotoHistoryLast);
  EXPECT_EQ(vm.historyIndex(), 2);
  // The formula being edited is still there.
  EXPECT_EQ(formula(), "3");
}

TEST_F(KeypadControllerTest, ShowSettingsTogglesTheSchemeAndSavesIt) {
  ThemeUISettings& theme = session.settingsModel().ui().theme();
  ASSERT_EQ(theme.colorSchemeName(), "solarized-dark");
  keys->showSettings();
  EXPECT_EQ(theme.colorSchemeName(), "solarized-light");
  ASSERT_TRUE(storage->stored("settings"));
  keys->showSettings();
  EXPECT_EQ(theme.colorSchemeName(), "solarized-dark");
  theme.setColorSchemeName("custom");
  // A scheme that is neither of the two goes to the dark one.
  keys->showSettings();
  EXPECT_EQ(theme.colorSchemeName(), "solarized-dark");

  // The next start reads the saved scheme.
  theme.setColorSchemeName("solarized-dark");
  keys->showSettings();
  // Shares the storage but not the models, so the light scheme can only come from what
  // showSettings() saved.
  CalculatorSession next(storage);
  next.start();
  EXPECT_EQ(next.settingsModel().ui().theme().colorSchemeName(), "solarized-light");
}

// The hyperbolic keys show every digit of the true result where exponentials lose them.
TEST_F(KeypadControllerTest, HyperbolicResultsShowTheirDigits) {
  // Textbook exponential formulas fail on these inputs. For sinh and arctanh near 1e-10, nearly
  // equal numbers cancel. For tanh 1000, e^1000 exceeds the range of a double. For arcsinh of
  // -1e8, x + sqrt(x² + 1) rounds to 0 and has no finite logarithm, while the true value is
  // -ln(2e8), about -19.1138.
  struct Case {
    const char* keys;
    const char* digits;
    const char* exponent;  // "": none
  } cases[] = {
      {"j:sinh 1e - 10", "1", "-10"},
      {"j:arctanh 1e - 10", "1", "-10"},
      {"j:tanh 1000", "1", ""},
      {"j:arcsinh - 1e8", "-19.1138279245", ""},
  };
  for (const Case& c : cases) {
    keys->clearAC();
    press(session, c.keys);
    run(&KeypadController::equals);
    const DisplaySnapshot shown = session.snapshot();
    EXPECT_FALSE(shown.errorMessage) << c.keys << ": " << shown.errorMessage.value_or("");
    EXPECT_EQ(shown.display.digits, c.digits) << c.keys;
    EXPECT_EQ(shown.display.exponent.value_or(""), c.exponent) << c.keys;
  }
}

// An engine in an inconsistent state: its failure escapes parse and eval.
class InconsistentLexer : public test::ScriptedLexer {
 public:
  // The 2 is the error index that the test expects to find again in the result.
  MathTokenPtr readToken() override { throw MathParserError(nullptr, "Scripted inconsistency.", 2); }
};

TEST(KeypadControllerEngineFailure, IsLoggedAndShownAsAnErrorOfTheFormula) {
  LogCapture log{{LogLevel::ERR}};
  CalculatorSession session(std::make_shared<MemoryStorageService>(), true);
  ASSERT_TRUE(session.start());
  Model& model = session.model();
  MathParser* engine = model.mathParser();
  InconsistentLexer lexer;
  MathParser broken(session.appController().mathContext(), nullptr, nullptr, &lexer);
  // The model is given only the address of a local parser, so the parser has to outlive its use
  // there. The original engine is kept to be put back later.
  model.setMathParser(&broken);
  press(session, "1 + 2");
  session.keypadController().equals();

  const auto& result = session.viewModel().result();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->errorType(), MathExpression::SYNTAX_ERROR);
  // The user gets the controller's fixed text; the engine's own message goes to the log only.
  EXPECT_EQ(result->errorMessage().value_or(""), KeypadController::EVALUATION_FAILED);
  EXPECT_EQ(result->errorIndex(), 2);
  EXPECT_EQ(session.viewModel().displayState(), &DisplayState::ERROR);
  EXPECT_EQ(model.numHistoryItems(), 1);
  EXPECT_EQ(session.keypadController().engineFailures(), 1u);
  EXPECT_EQ(log.take(), std::vector<std::string>{
                            "KeypadController: The expression engine failed: Scripted inconsistency."});

  model.setMathParser(engine);
  press(session, "3");
  session.keypadController().equals();
  // With the working engine back, typing after the error starts a new formula and evaluates
  // normally, so the failure left no lasting state behind.
  EXPECT_EQ(realValue(session.viewModel().result()->value()), 3.0);
}

}  // namespace
}  // namespace abacor
