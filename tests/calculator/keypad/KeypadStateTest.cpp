/*
 * Checks the static table of keypad actions and the state object that turns key-downs, taps and
 * long presses into controller calls. A recording controller stands at the far end: it notes each
 * call as text and also writes the new setting to the shared view model, which the keypad then
 * reads back for labels, selection and enabled keys. Most tests therefore send one input, compare
 * the calls taken from the controller and then look at the state that followed. The view model has
 * to be filled before the keypad is built on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "calculator/keypad/KeyActionTable.h"
#include "calculator/keypad/KeyCode.h"
#include "calculator/keypad/KeypadState.h"
#include "calculator/keypad/RecordingKeypadController.h"
#include "calculator/math/tokens/MathTokenCache.h"

namespace abacor {
namespace {

using Calls = std::vector<std::string>;
using K = KeyCode;

// Dereferences the result of find, which is null for an unknown id, so pass only ids that are in
// the table.
const KeyAction& row(std::string_view id) {
  return *KeyActionTable::find(id);
}

TEST(KeyActionTableTest, ActionsLayoutsAndShortcutsAreConsistent) {
  auto actions = KeyActionTable::actions();
  // The exact counts here and below have to be updated along with the table when an action or a
  // key is added.
  ASSERT_EQ(actions.size(), 86u);
  std::set<std::string_view> ids;
  for (const KeyAction& a : actions) EXPECT_TRUE(ids.insert(a.id).second) << a.id;

  // Ids from both layouts go into one set, so the count below is of distinct ids.
  std::set<std::string_view> placed;
  for (const auto& row : KeyActionTable::funLayout())
    for (std::string_view id : row) placed.insert(id);
  for (const auto& row : KeyActionTable::mainLayout())
    for (std::string_view id : row) placed.insert(id);
  EXPECT_EQ(placed.size(), 56u);
  for (std::string_view id : placed) EXPECT_NE(KeyActionTable::find(id), nullptr) << id;

  EXPECT_EQ(KeyActionTable::gridPlace("showSettings"), (GridPlace{'F', 1, 6}));
  EXPECT_EQ(KeyActionTable::gridPlace("rdfNorm1"), (GridPlace{'F', 2, 6}));
  EXPECT_EQ(KeyActionTable::gridPlace("toggleInsertMode"), (GridPlace{'F', 6, 6}));
  EXPECT_EQ(KeyActionTable::gridPlace("opAdd"), (GridPlace{'M', 3, 4}));
  EXPECT_EQ(KeyActionTable::gridPlace("equals"), (GridPlace{'M', 4, 5}));
  // An action with no place of its own on the grid gets the default GridPlace. Norm 2 has none,
  // since the "rdfNorm1" key serves both normal formats.
  EXPECT_EQ(KeyActionTable::gridPlace("rdfNorm2"), GridPlace{});
  EXPECT_EQ(KeyActionTable::gridPlace("delete"), GridPlace{});

  std::set<int> codes;
  for (const Shortcut& s : KeyActionTable::shortcuts()) {
    // Two entries with the same code would make it unclear which action a key-down means.
    EXPECT_TRUE(codes.insert(s.code).second) << s.code;
    // A shortcut may come without an action id; just those that name one have to find it.
    if (!s.actionId.empty()) {
      EXPECT_NE(KeyActionTable::find(s.actionId), nullptr) << s.actionId;
    }
  }

  EXPECT_EQ(KeyActionTable::buttonStyleNames(row("equals")),
            std::vector<std::string_view>{"abacor-keypad-del-button"});
  EXPECT_EQ(KeyActionTable::buttonStyleNames(row("varAns")),
            std::vector<std::string_view>{"abacor-keypad-main-button"});
  // A format key carries the radio style on top of the style of its group, whereas the toggle key
  // below has the group style alone.
  EXPECT_EQ(KeyActionTable::buttonStyleNames(row("rdfSci")),
            (std::vector<std::string_view>{"abacor-keypad-fun-button", "abacor-keypad-radio"}));
  EXPECT_EQ(KeyActionTable::buttonStyleNames(row("toggleInsertMode")),
            std::vector<std::string_view>{"abacor-keypad-fun-button"});
  EXPECT_TRUE(KeyActionTable::hasLongPress(row("rdfNorm1")));
  EXPECT_FALSE(KeyActionTable::hasLongPress(row("rdfNorm2")));
  EXPECT_TRUE(KeyActionTable::hasLongPress(row("gotoHistoryNext")));
  EXPECT_FALSE(KeyActionTable::hasLongPress(row("clearAC")));
  // The whole table is searched, so a long press added to or lost from any action shows up here.
  std::set<std::string_view> longPressKeys;
  for (const KeyAction& action : KeyActionTable::actions())
    if (KeyActionTable::hasLongPress(action)) longPressKeys.insert(action.id);
  EXPECT_EQ(longPressKeys,
            (std::set<std::string_view>{"rdfNorm1", "rdfFix", "rdfSci", "rdfEng", "moveCaretLeft",
                                        "moveCaretRight", "gotoHistoryPrev", "gotoHistoryNext"}));
}

// The keypad is declared last and so destroyed first, while the view model and the controller it
// refers to are still alive. Keep that order when adding members.
class KeypadStateTest : public ::testing::Test {
 protected:
  KeypadStateTest() {
    // As the application controller leaves the view model before the keypad is made.
    viewModel.setResultDisplayFormat(&ResultDisplayFormat::NORMAL_1);
    viewModel.setInsertMode(true);
    viewModel.setDisplayState(&DisplayState::INPUT);
    viewModel.setIsEditable(true);
    // The angle unit is passed as a function that reads the controller at each call, so the keypad
    // sees a changed unit without being told. Tokens are resolved from the fixture's cache, which
    // lets the tests compare them by pointer.
    keypad = std::make_unique<KeypadState>(
        [this]() -> const AngleUnit& { return *controller.angleUnit; }, viewModel, controller,
        [this](const TokenKey& s) { return KeypadState::resolveToken(cache, s); });
    // Without this the keypad would ignore every shortcut the tests press.
    viewModel.setKeyboardInputEnabled(true);
  }
  // The digit counts belong to the shared static formats, not to the fixture, so a count changed
  // in one test would otherwise carry over into the next.
  ~KeypadStateTest() override { ResultDisplayFormat::resetDigits(); }

  // take returns the calls noted since the last take and leaves the record empty, so the result
  // belongs to this key alone unless calls were left over from before.
  Calls press(int code) {
    keypad->keyDown(code);
    return controller.take();
  }
  Calls tap(std::string_view id) {
    keypad->tap(id);
    return controller.take();
  }

  MathTokenCache cache;
  ViewModel viewModel;
  RecordingKeypadController controller{viewModel};
  std::unique_ptr<KeypadState> keypad;
};

// Delete and Backspace share one controller call; its flag is true for Backspace.
TEST_F(KeypadStateTest, ShortcutsReachTheirActions) {
  struct Row {
    int code;
    const char* call;
  };
  const Row rows[] = {
      {K::ctrl(K::EQUALS), "equals"},
      {K::ENTER, "equals"},
      {K::NUMPAD_ENTER, "equals"},
      {K::DELETE, "deleteToken false"},
      {K::BACKSPACE, "deleteToken true"},
      {K::ESCAPE, "clearAC"},
      {K::HOME, "moveCaretHome"},
      {K::END, "moveCaretEnd"},
      {K::ctrl(K::HOME), "gotoHistoryFirst"},
      {K::ctrl(K::END), "gotoHistoryLast"},
      {K::UP, "gotoHistoryPrev"},
      {K::letter('S'), "inputTokenSin"},
      {K::ctrl(K::letter('S')), "memStore"},
      {K::ctrl(K::letter('R')), "memRestore"},
      {K::function(9), "clearMode"},
      {K::function(10), "clearMemory"},
      {K::function(11), "clearHistory"},
      {K::function(12), "showSettings"},
  };
  for (const Row& row : rows) EXPECT_EQ(press(row.code), Calls{row.call}) << row.code;

  // A combination matches only itself.
  for (int code :
       {K::shortcut(K::letter('S'), true, false, true), K::alt(K::ENTER), K::function(4), K::letter('K')}) {
    // S alone and S with Ctrl are both bound, yet S with Ctrl and one more modifier finds nothing.
    // keyDown answers false for a key it does not handle.
    EXPECT_FALSE(keypad->keyDown(code)) << code;
  }
  EXPECT_TRUE(controller.take().empty());
}

TEST_F(KeypadStateTest, ShortcutsInputTheirTokens) {
  struct Row {
    int code;
    const MathToken* token;
  };
  // Keys with the same letter differ by modifier: E types the number character "e", and Alt+E
  // enters the constant "e".
  const Row rows[] = {
      {K::shift(K::EQUALS), cache.getOperatorToken(MathToken::OPERATOR, "+")},
      {K::NUMPAD_ADD, cache.getOperatorToken(MathToken::OPERATOR, "+")},
      // The "=" key alone is the assignment ":=".
      {K::EQUALS, cache.getOpAssignToken("=")},
      {K::shift(K::digit(5)), cache.getOperatorToken(MathToken::OPERATOR, "ṗ")},
      {K::shortcut(K::digit(5), false, true, true), cache.getOperatorToken(MathToken::OPERATOR, "%")},
      {K::MINUS, cache.getOperatorToken(MathToken::OPERATOR, "−")},
      {K::shift(K::digit(8)), cache.getOperatorToken(MathToken::OPERATOR, "×")},
      {K::numpad(7), cache.getNumberCharToken("7")},
      {K::letter('E'), cache.getNumberCharToken("e")},
      {K::alt(K::letter('E')), cache.getIdentifierToken(MathToken::CONSTANT, "e")},
      {K::shift(K::letter('X')), cache.getIdentifierToken(MathToken::VARIABLE, "X")},
      {K::letter('Z'), cache.getOperatorToken(MathToken::FUN_PAREN, "min")},
      {K::alt(K::letter('Q')), cache.getOperatorToken(MathToken::FUN_JUXTA, "sqrt")},
      {K::shift(K::digit(9)), cache.getMathToken(MathToken::LEFT_PAREN)},
      {K::SPACE, cache.getMetaToken(MathToken::BLANK, " ")},
  };
  for (const Row& row : rows) {
    // An ASSERT is needed because back() on an empty token list would be undefined if no token had
    // arrived.
    ASSERT_EQ(press(row.code), Calls{"inputToken"}) << row.code;
    // This compares pointers: the keypad must insert the very token the cache hands out for the
    // same request, not an equal copy.
    EXPECT_EQ(controller.tokens.back(), row.token) << row.code;
  }
  // The on-screen keys insert the same shared tokens.
  EXPECT_EQ(tap("opUnaryMinus"), Calls{"inputToken"});
  // The on-screen negative key enters the short "-", while the minus key of the keyboard enters
  // the long "−".
  EXPECT_EQ(controller.tokens.back(), cache.getOperatorToken(MathToken::OPERATOR, "-"));
  EXPECT_EQ(keypad->tokenOf("digit3"), cache.getNumberCharToken("3"));
  // A key that runs a command has no token, which is reported as null.
  EXPECT_EQ(keypad->tokenOf("equals"), nullptr);
}

// Every push key does exactly one thing through the controller: its token, its call, or its
// rule (the angle unit key); a row without its call would do nothing. Format keys carry their
// format, and only format and toggle keys are of those kinds.
TEST_F(KeypadStateTest, EveryPushKeyReachesTheController) {
  for (const KeyAction& a : KeyActionTable::actions()) {
    // Comparing the two conditions checks both directions: no format key without a format, and no
    // format on any other kind of key.
    EXPECT_EQ(a.kind == KeyKind::FORMAT, a.format != nullptr) << a.id;
    EXPECT_EQ(a.kind == KeyKind::TOGGLE, a.id.starts_with("toggle")) << a.id;
    EXPECT_EQ(a.longPress != KeyCommand::NONE, a.longPressCall != nullptr) << a.id;
    // Format and toggle keys are left out, as a tap on a format that is already selected makes no
    // call.
    if (a.kind != KeyKind::PUSH) continue;
    EXPECT_EQ(tap(a.id).size(), 1u) << a.id;
  }
  EXPECT_EQ(tap("delete"), Calls{"deleteToken false"});
  EXPECT_EQ(tap("backspace"), Calls{"deleteToken true"});
  EXPECT_EQ(tap("memPlus"), Calls{"memPlus"});
}

TEST_F(KeypadStateTest, KeyboardInputDisabledMeansNoShortcut) {
  viewModel.setKeyboardInputEnabled(false);
  // The answer false tells the caller that the key was not used.
  for (const Shortcut& s : KeyActionTable::shortcuts()) EXPECT_FALSE(keypad->keyDown(s.code)) << s.code;
  EXPECT_TRUE(controller.take().empty());
  viewModel.setKeyboardInputEnabled(true);
  EXPECT_EQ(press(K::ENTER), Calls{"equals"});
}

// The label puts "h" before the raised inverse mark. The style follows the length of the label:
// none for "sin", smaller with one mode on, smallest with both.
TEST_F(KeypadStateTest, TrigonometricLabelsAndSizeStyles) {
  EXPECT_EQ(keypad->label("funSin"), "sin");
  EXPECT_EQ(keypad->trigSizeStyleName(), nullptr);
  EXPECT_EQ(tap("toggleInverseTrigMode"), Calls{"setInverseTrigMode true"});
  EXPECT_EQ(keypad->label("funSin"), "sin⁻¹");
  EXPECT_STREQ(keypad->trigSizeStyleName(), "abacor-keypad-smaller-font-button");
  EXPECT_EQ(press(K::letter('H')), Calls{"setHyperbolicTrigMode true"});
  EXPECT_EQ(keypad->label("funSin"), "sinh⁻¹");
  EXPECT_EQ(keypad->label("funTan"), "tanh⁻¹");
  EXPECT_STREQ(keypad->trigSizeStyleName(), "abacor-keypad-smallest-font-button");
  EXPECT_TRUE(keypad->isSelected("toggleHyperbolicTrigMode"));
  // The controller switches both modes off after a trigonometric key.
  viewModel.setHyperbolicTrigMode(false);
  // No key was pressed here: labels come from the view model, so a change made by someone else
  // shows up as well.
  EXPECT_EQ(keypad->label("funCos"), "cos⁻¹");
  viewModel.setInverseTrigMode(false);
  viewModel.setHyperbolicTrigMode(true);
  EXPECT_EQ(keypad->label("funCos"), "cosh");
  EXPECT_STREQ(keypad->trigSizeStyleName(), "abacor-keypad-smaller-font-button");
  EXPECT_FALSE(keypad->isSelected("toggleInverseTrigMode"));
}

TEST_F(KeypadStateTest, ToggleKeysAndTheirShortcuts) {
  EXPECT_TRUE(keypad->isSelected("toggleInsertMode"));
  EXPECT_EQ(press(K::INSERT), Calls{"setInsertMode false"});
  EXPECT_FALSE(keypad->isSelected("toggleInsertMode"));
  EXPECT_EQ(tap("toggleInsertMode"), Calls{"setInsertMode true"});
  EXPECT_TRUE(viewModel.insertMode());
  EXPECT_EQ(press(K::letter('I')), Calls{"setInverseTrigMode true"});
  EXPECT_EQ(press(K::letter('I')), Calls{"setInverseTrigMode false"});
}

TEST_F(KeypadStateTest, NormalFormatKey) {
  // The view model was set to NORMAL_1 before the keypad was built, and the keypad takes its
  // selection from there.
  EXPECT_EQ(keypad->selectedFormatKey(), "rdfNorm1");
  // Tapping the selected normal key switches between the two normal formats.
  EXPECT_EQ(tap("rdfNorm1"), Calls{"setResultDisplayFormat NORMAL_2"});
  EXPECT_EQ(keypad->label("rdfNorm1"), "Nr2");
  EXPECT_EQ(tap("rdfNorm1"), Calls{"setResultDisplayFormat NORMAL_1"});
  EXPECT_EQ(keypad->label("rdfNorm1"), "Nr1");
  // Leaves NORMAL_2 as the last normal format, which the steps below have to bring back.
  EXPECT_EQ(tap("rdfNorm1"), Calls{"setResultDisplayFormat NORMAL_2"});
  // Another format, then the normal key: back to the last normal format.
  EXPECT_EQ(tap("rdfFix"), Calls{"setResultDisplayFormat FIXED"});
  EXPECT_TRUE(keypad->isSelected("rdfFix"));
  EXPECT_EQ(keypad->label("rdfNorm1"), "Nr2");
  // The fixed format is already selected, so there is nothing to switch and no call is made.
  EXPECT_EQ(tap("rdfFix"), Calls{});
  EXPECT_EQ(tap("rdfNorm1"), Calls{"setResultDisplayFormat NORMAL_2"});
  // "rdfNorm2" can be selected although it has no key of its own; the "rdfNorm1" key shows it
  // through its label.
  EXPECT_TRUE(keypad->isSelected("rdfNorm2"));
  // F5 from FIXED returns to NORMAL_2 too; F5 toggles the normal formats.
  EXPECT_EQ(press(K::function(6)), Calls{"setResultDisplayFormat FIXED"});
  EXPECT_EQ(press(K::function(6)), Calls{});
  // The first press only returns to the normal format used last, and the second one switches
  // between the two.
  EXPECT_EQ(press(K::function(5)), Calls{"setResultDisplayFormat NORMAL_2"});
  EXPECT_EQ(press(K::function(5)), Calls{"setResultDisplayFormat NORMAL_1"});
  EXPECT_EQ(press(K::function(8)), Calls{"setResultDisplayFormat ENGINEERING"});
  EXPECT_TRUE(keypad->isSelected("rdfEng"));
  // Choosing another format keeps the last normal one, here NORMAL_1 from the second F5.
  EXPECT_EQ(keypad->lastNormalFormat().name(), "NORMAL_1");
}

// Starts from the hard case: the label reads "Nr2" while another format is selected, so both the
// remembered normal format and the selection have to go back. The single recorded call shows that
// the keypad sends no format of its own in response.
TEST_F(KeypadStateTest, ClearedModesReturnToNr1) {
  tap("rdfNorm1");  // NORMAL_2
  tap("rdfSci");
  ASSERT_EQ(press(K::function(9)), Calls{"clearMode"});
  // Following the view model does not set the format again from the old label.
  EXPECT_EQ(viewModel.resultDisplayFormat(), &ResultDisplayFormat::NORMAL_1);
  EXPECT_EQ(keypad->label("rdfNorm1"), "Nr1");
  EXPECT_TRUE(keypad->isSelected("rdfNorm1"));
}

TEST_F(KeypadStateTest, DigitCountPopUp) {
  // Long press on "Sci" selects it, then offers 1 … 12 starting at its digits.
  auto popup = keypad->longPress("rdfSci");
  // Stops the test here, because the lines below dereference the result.
  ASSERT_TRUE(popup);
  EXPECT_EQ(controller.take(), Calls{"setResultDisplayFormat SCIENTIFIC"});
  EXPECT_EQ(popup->minimum, 1);
  EXPECT_EQ(popup->maximum, 12);
  EXPECT_EQ(popup->value, 7);
  // setDigits returns the text for the pop-up, stores the count in the shared format and sets the
  // same format again, so that the result is shown anew with 12 digits.
  EXPECT_EQ(keypad->setDigits(12), "12");
  EXPECT_EQ(ResultDisplayFormat::SCIENTIFIC.digits(), 12u);
  EXPECT_EQ(controller.take(), Calls{"setResultDisplayFormat SCIENTIFIC"});
  // Clearing the modes brings the default back.
  press(K::function(9));
  EXPECT_EQ(ResultDisplayFormat::SCIENTIFIC.digits(), 7u);

  auto fixed = keypad->longPress("rdfFix");
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->minimum, 0);
  // The fixed format counts from 0 to 11, while the scientific one above runs from 1 to 12.
  EXPECT_EQ(fixed->maximum, 11);
  EXPECT_EQ(fixed->value, 3);
  // Drops the call with which the long press selected the fixed format, so the next check sees
  // only its own.
  controller.take();

  // The normal key opens its pop-up while it reads "Nr1", and nothing while it reads "Nr2".
  auto normal = keypad->longPress("rdfNorm1");
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->maximum, 11);
  EXPECT_EQ(controller.take(), Calls{"setResultDisplayFormat NORMAL_1"});
  // NORMAL_1 is selected by now, so this tap switches to NORMAL_2 and with it the label to "Nr2".
  tap("rdfNorm1");
  EXPECT_EQ(keypad->label("rdfNorm1"), "Nr2");
  EXPECT_FALSE(keypad->longPress("rdfNorm1"));
  EXPECT_TRUE(controller.take().empty());
}

// A slider left open across another change of the format must not write into that format:
// the pop-up is told to close, and its late moves change nothing.
TEST_F(KeypadStateTest, TheDigitPopUpClosesOnAFormatChangeByAnyOtherRouteAndStaysInRange) {
  int closes = 0;
  keypad->addEventListener(KeypadState::DIGITS_POP_UP_CLOSE, [&](const Event&) { ++closes; });
  // Four ways to change the format while the pop-up is open: clearing the modes, a shortcut,
  // another key, and a change of the view model that the keypad did not start.
  const struct {
    const char* what;
    std::function<void()> change;
  } routes[] = {
      {"F9", [&] { press(K::function(9)); }},
      {"F6", [&] { press(K::function(6)); }},
      {"the Eng key", [&] { tap("rdfEng"); }},
      {"the view model (a history item)",
       [&] { viewModel.setResultDisplayFormat(&ResultDisplayFormat::NORMAL_2); }},
  };
  for (const auto& route : routes) {
    closes = 0;
    ASSERT_TRUE(keypad->longPress("rdfSci")) << route.what;
    // The pop-up counts as open from the long press on, before the slider has moved.
    EXPECT_TRUE(keypad->isDigitsPopUpOpen());
    // The slider's own moves re-apply the format without closing it.
    EXPECT_EQ(keypad->setDigits(10), "10");
    EXPECT_EQ(keypad->setDigits(11), "11");
    EXPECT_EQ(closes, 0) << route.what;
    route.change();
    // Exactly one close event is expected, even where a route leads through both the controller
    // and the view model.
    EXPECT_EQ(closes, 1) << route.what;
    EXPECT_FALSE(keypad->isDigitsPopUpOpen()) << route.what;
    const ResultDisplayFormat& now = *viewModel.resultDisplayFormat();
    // Remembers the count of the format now in force, because the late move to 12 below must not
    // reach it.
    const unsigned digits = now.digits();
    controller.take();
    keypad->setDigits(12);
    EXPECT_EQ(now.digits(), digits) << route.what;
    EXPECT_TRUE(controller.take().empty()) << route.what;
    // The slider left 11 digits in the shared scientific format. Clearing the modes resets that,
    // the other routes do not, so each round starts again from the defaults.
    ResultDisplayFormat::resetDigits();
  }
  // A value outside the format's range is clamped to it.
  ASSERT_TRUE(keypad->longPress("rdfFix"));
  EXPECT_EQ(keypad->setDigits(12), "11");
  EXPECT_EQ(keypad->setDigits(-4), "0");
  ASSERT_TRUE(keypad->longPress("rdfEng"));
  // The lower limit depends on the format: 0 is allowed for the fixed format but becomes 1 here.
  EXPECT_EQ(keypad->setDigits(0), "1");
  EXPECT_EQ(ResultDisplayFormat::ENGINEERING.digits(), 1u);
  // Closed by the view (a touch outside): later moves change nothing.
  keypad->closeDigitsPopUp();
  // The text returned is the unchanged count, not the requested 5.
  EXPECT_EQ(keypad->setDigits(5), "1");
}

TEST_F(KeypadStateTest, ArrowKeysFollowCaretAndHistory) {
  // Caret and history both start at index 0 with a maximum of 0, so there is nowhere to go in any
  // direction.
  EXPECT_FALSE(keypad->isEnabled("moveCaretLeft"));
  EXPECT_FALSE(keypad->isEnabled("moveCaretRight"));
  EXPECT_FALSE(keypad->isEnabled("gotoHistoryPrev"));
  EXPECT_FALSE(keypad->isEnabled("gotoHistoryNext"));
  viewModel.setMaxCaretIndex(2);
  EXPECT_FALSE(keypad->isEnabled("moveCaretLeft"));
  // With the caret at 0 of 2 there is room on the right only; at 2 of 2 it is the other way round.
  EXPECT_TRUE(keypad->isEnabled("moveCaretRight"));
  viewModel.setCaretIndex(2);
  EXPECT_TRUE(keypad->isEnabled("moveCaretLeft"));
  EXPECT_FALSE(keypad->isEnabled("moveCaretRight"));
  // A result on display: both caret keys open it for editing.
  viewModel.setCaretIndex(0);
  viewModel.setIsEditable(false);
  EXPECT_TRUE(keypad->isEnabled("moveCaretLeft"));
  EXPECT_TRUE(keypad->isEnabled("moveCaretRight"));
  viewModel.setMaxHistoryIndex(2);
  EXPECT_FALSE(keypad->isEnabled("gotoHistoryPrev"));
  // History keys compare index and maximum in the same way: 0 of 2 allows next, 2 of 2 allows
  // previous.
  EXPECT_TRUE(keypad->isEnabled("gotoHistoryNext"));
  viewModel.setHistoryIndex(2);
  EXPECT_TRUE(keypad->isEnabled("gotoHistoryPrev"));
  EXPECT_FALSE(keypad->isEnabled("gotoHistoryNext"));
  // Shortcuts work also while the key is disabled.
  EXPECT_EQ(press(K::DOWN), Calls{"gotoHistoryNext"});
}

// These keys run a second command instead of opening a pop-up, so the result is empty although the
// call was made.
TEST_F(KeypadStateTest, LongPressReplacesTheTap) {
  EXPECT_FALSE(keypad->longPress("moveCaretLeft"));
  EXPECT_FALSE(keypad->longPress("gotoHistoryNext"));
  keypad->longPress("clearAC");
  // The record was not emptied in between, so it holds the calls of all three long presses;
  // "clearAC" has none and adds nothing.
  EXPECT_EQ(controller.take(), (Calls{"moveCaretHome", "gotoHistoryLast"}));
}

// The key cycles from degree to radian to grad and back. F1, F2 and F3 pick one unit directly, and
// F1 makes no call because the cycle has just returned to degrees.
TEST_F(KeypadStateTest, AngleUnits) {
  EXPECT_EQ(tap("aumCycle"), Calls{"setAngleUnitMode RADIAN"});
  EXPECT_EQ(tap("aumCycle"), Calls{"setAngleUnitMode GRAD"});
  EXPECT_EQ(tap("aumCycle"), Calls{"setAngleUnitMode DEGREE"});
  EXPECT_EQ(press(K::function(1)), Calls{});
  EXPECT_EQ(press(K::function(3)), Calls{"setAngleUnitMode GRAD"});
  EXPECT_EQ(press(K::function(2)), Calls{"setAngleUnitMode RADIAN"});
}

TEST_F(KeypadStateTest, AnnouncesChangesAndStopsFollowingWhenGone) {
  int changes = 0;
  keypad->addEventListener(KeypadState::CHANGE, [&](const Event&) { ++changes; });
  // A change of the view model is passed on as one event of the keypad.
  viewModel.setInsertMode(false);
  EXPECT_EQ(changes, 1);
  // The view model outlives the keypad here, so the keypad has to remove its listeners when it is
  // destroyed; otherwise the next change would call into a deleted object.
  keypad.reset();
  viewModel.setInsertMode(true);  // no listener of the gone keypad runs
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace abacor
