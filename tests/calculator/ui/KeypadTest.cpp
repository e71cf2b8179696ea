/*
 * Drives the on-screen keypad of an opened calculator view and checks that keys, formula and view
 * model stay in step. Input goes in as taps (tapKey), as hardware keys (key) or as typed text
 * (type); the outcome is read back from the key widgets, the display and vm(). Some tests look at
 * the make-up of the two key grids, others at labels, selection and enabling that change as modes,
 * caret and history change. Every test begins with its own fixture and a newly opened view, so the
 * order of steps counts within a test and not between tests.
 */
#include <set>

#include "calculator/keypad/KeyActionTable.h"
#include "calculator/ui/CalculatorViewTest.h"
#include "kit/Radio.h"
#include "kit/ToggleButton.h"
#include "kit/ToggleGroup.h"

namespace abacor::test {
namespace {

class KeypadTest : public CalculatorViewTest {
 protected:
  // Opens the view for every test, so the bodies can use keypad and display at once. The base
  // set-up has to come before open().
  void SetUp() override {
    CalculatorViewTest::SetUp();
    open();
  }
  // The id must belong to a key of the keypad: the key found is used without a check.
  QString label(std::string_view id) { return keypad->keyOf(id)->label(); }
  // Formats are compared by address with constants such as &ResultDisplayFormat::FIXED, so the
  // pointer itself is the value under test.
  const ResultDisplayFormat* format() { return vm().resultDisplayFormat(); }
  // The digits as shown, after formatting, not the number behind them.
  QString digits() { return display->resultDisplay()->digitsLabel()->text(); }
};

// The grids come from the layouts of the key table, each key of the right kind with its style
// names.
TEST_F(KeypadTest, GridsHoldTheTablesKeysWithTheirKindsAndStyleNames) {
  // The sizes are asserted, not just expected, because the lines below index into these lists; a
  // wrong count has to end the test before an item out of range is read.
  ASSERT_EQ(keypad->items().size(), 2u);
  EXPECT_EQ(keypad->items()[0], keypad->funKeypad());
  EXPECT_TRUE(keypad->funKeypad()->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_FUN_GRID));
  EXPECT_TRUE(keypad->mainKeypad()->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_MAIN_GRID));
  ASSERT_EQ(keypad->funKeypad()->items().size(), 6u);
  ASSERT_EQ(keypad->mainKeypad()->items().size(), 4u);
  auto* funRow = qobject_cast<kit::LayoutGroup*>(keypad->funKeypad()->items()[2]);
  ASSERT_NE(funRow, nullptr);
  EXPECT_TRUE(funRow->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_FUN_ROW));
  EXPECT_EQ(funRow->items().size(), 6u);
  EXPECT_EQ(funRow->items()[3], keypad->keyOf("funSin"));
  auto* mainRow = qobject_cast<kit::LayoutGroup*>(keypad->mainKeypad()->items()[3]);
  EXPECT_TRUE(mainRow->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_BUTTON_MAIN_ROW));
  EXPECT_EQ(mainRow->items()[4], keypad->keyOf("equals"));

  // Style names follow the kind of key and not just its grid: equals sits in the main grid yet
  // carries the DEL name, and rdfSci carries the function-key name and the radio name together.
  EXPECT_TRUE(keypad->keyOf("equals")->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_DEL_BUTTON));
  EXPECT_TRUE(keypad->keyOf("digit7")->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_MAIN_BUTTON));
  kit::Button* sci = keypad->keyOf("rdfSci");
  EXPECT_TRUE(sci->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_FUN_BUTTON));
  EXPECT_TRUE(sci->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_RADIO));

  // A set keeps one entry per distinct group, so four radios that leave a single entry share their
  // group. That sharing is what makes choosing one format deselect the others.
  std::set<kit::ToggleGroup*> groups;
  for (std::string_view id : {"rdfNorm1", "rdfFix", "rdfSci", "rdfEng"}) {
    auto* radio = qobject_cast<kit::Radio*>(keypad->keyOf(id));
    ASSERT_NE(radio, nullptr) << id;
    groups.insert(radio->toggleGroup());
    EXPECT_TRUE(radio->isLongPressEnabled()) << id;
  }
  EXPECT_EQ(groups.size(), 1u);
  // These three must be toggles but not radios, because they switch independently: inverse and
  // hyperbolic can be on together, which gives "sinh⁻¹".
  for (std::string_view id : {"toggleInsertMode", "toggleInverseTrigMode", "toggleHyperbolicTrigMode"}) {
    EXPECT_NE(qobject_cast<kit::ToggleButton*>(keypad->keyOf(id)), nullptr) << id;
    EXPECT_EQ(qobject_cast<kit::Radio*>(keypad->keyOf(id)), nullptr) << id;
  }
  for (std::string_view id : {"moveCaretLeft", "moveCaretRight", "gotoHistoryPrev", "gotoHistoryNext"})
    EXPECT_TRUE(keypad->keyOf(id)->isLongPressEnabled()) << id;
  EXPECT_FALSE(keypad->keyOf("digit7")->isLongPressEnabled());
  EXPECT_EQ(qobject_cast<kit::ToggleButton*>(keypad->keyOf("digit7")), nullptr);
}

TEST_F(KeypadTest, TapsTypeTheFormulaAndEvaluateIt) {
  for (std::string_view id : {"digit7", "opMultiply", "digit6", "equals"}) tapKey(id);
  EXPECT_EQ(digits(), "42");
  // The formula text ends in a blank after its last token, here even once equals has run. An empty
  // formula reads as one blank.
  EXPECT_EQ(shownFormula(), "7×6 ");
}

TEST_F(KeypadTest, TrigonometricLabelsAndTheirFontSizeFollowTheModes) {
  // One mode gives the longer label "sin⁻¹" and the smaller font, both modes give "sinh⁻¹" and the
  // smallest.
  tapKey("toggleInverseTrigMode");
  EXPECT_EQ(label("funSin"), "sin⁻¹");
  EXPECT_TRUE(
      keypad->keyOf("funCos")->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_SMALLER_FONT_BUTTON));
  tapKey("toggleHyperbolicTrigMode");
  kit::Button* sin = keypad->keyOf("funSin");
  EXPECT_EQ(sin->label(), "sinh⁻¹");
  EXPECT_TRUE(sin->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_SMALLEST_FONT_BUTTON));
  // The font style names replace each other. If the smaller one stayed on beside the smallest, two
  // sizes would compete for the same key.
  EXPECT_FALSE(sin->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_SMALLER_FONT_BUTTON));
  EXPECT_TRUE(qobject_cast<kit::ToggleButton*>(keypad->keyOf("toggleInverseTrigMode"))->isSelected());
  tapKey("funSin");  // the modes go off with the input
  EXPECT_EQ(sin->label(), "sin");
  EXPECT_FALSE(sin->hasStyleName(KeyActionTable::CHILD_STYLE_NAME_KEYPAD_SMALLEST_FONT_BUTTON));
  EXPECT_FALSE(qobject_cast<kit::ToggleButton*>(keypad->keyOf("toggleInverseTrigMode"))->isSelected());
  // The token keeps the text the key had when it was tapped, although the key itself reads "sin"
  // again by now.
  EXPECT_EQ(shownFormula(), "sinh⁻¹  ");
}

TEST_F(KeypadTest, TheNormalKeySwitchesBetweenNr1AndNr2) {
  auto* normal = qobject_cast<kit::Radio*>(keypad->keyOf("rdfNorm1"));
  EXPECT_TRUE(normal->isSelected());
  // A tap on the normal key while it is selected flips the variant from Nr1 to Nr2. The id stays
  // rdfNorm1 for both; label and format tell them apart.
  tapKey("rdfNorm1");
  EXPECT_EQ(format(), &ResultDisplayFormat::NORMAL_2);
  EXPECT_EQ(normal->label(), "Nr2");
  EXPECT_TRUE(normal->isSelected());
  tapKey("rdfFix");
  EXPECT_EQ(format(), &ResultDisplayFormat::FIXED);
  EXPECT_FALSE(normal->isSelected());
  EXPECT_TRUE(qobject_cast<kit::Radio*>(keypad->keyOf("rdfFix"))->isSelected());
  // Coming back from another format does not flip: the first tap selects the key again with the
  // variant it had before, Nr2.
  tapKey("rdfNorm1");
  EXPECT_EQ(format(), &ResultDisplayFormat::NORMAL_2);
  // F5 after F6 ends at Nr2 as well, so the shortcuts keep the remembered variant just as the taps
  // do.
  key(Qt::Key_F6);
  key(Qt::Key_F5);
  EXPECT_EQ(format(), &ResultDisplayFormat::NORMAL_2);
  // The key is selected again here, so this tap flips, from Nr2 back to Nr1.
  tapKey("rdfNorm1");
  EXPECT_EQ(normal->label(), "Nr1");
}

TEST_F(KeypadTest, ArrowsAreEnabledByTheCaretAndTheHistory) {
  // With no tokens the caret has nowhere to go, and with no history there is nothing to go back
  // to.
  EXPECT_FALSE(keypad->keyOf("moveCaretLeft")->isEnabled());
  EXPECT_FALSE(keypad->keyOf("moveCaretRight")->isEnabled());
  EXPECT_FALSE(keypad->keyOf("gotoHistoryPrev")->isEnabled());
  // The caret now stands behind the last of three tokens, so it can move left but not right.
  type("1+2");
  EXPECT_TRUE(keypad->keyOf("moveCaretLeft")->isEnabled());
  EXPECT_FALSE(keypad->keyOf("moveCaretRight")->isEnabled());
  key(Qt::Key_Home);
  EXPECT_FALSE(keypad->keyOf("moveCaretLeft")->isEnabled());
  key(Qt::Key_Return);  // the result of history item 0 of 1
  // In a result both caret keys are on, although the caret stood at the start before Return and
  // left was off. The item is the first, so there is no previous one; next leads on to new input.
  EXPECT_TRUE(keypad->keyOf("moveCaretLeft")->isEnabled());
  EXPECT_TRUE(keypad->keyOf("moveCaretRight")->isEnabled());
  EXPECT_FALSE(keypad->keyOf("gotoHistoryPrev")->isEnabled());
  EXPECT_TRUE(keypad->keyOf("gotoHistoryNext")->isEnabled());
  type("3");  // a new formula after it
  EXPECT_TRUE(keypad->keyOf("gotoHistoryPrev")->isEnabled());
  EXPECT_FALSE(keypad->keyOf("gotoHistoryNext")->isEnabled());
}

// Key-downs go through the Qt key map: the shortcut codes of the US keys, the numeric keypad
// with its own codes.
TEST_F(KeypadTest, HardwareKeysRunTheirShortcuts) {
  // One key press and the whole formula it must leave, with the blank that follows the last token.
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* formula;
  } cases[] = {
      {Qt::Key_Plus, Qt::ShiftModifier, "+ "},
      {Qt::Key_Equal, Qt::NoModifier, "= "},
      {Qt::Key_Percent, Qt::ShiftModifier, "ṗ "},
      {Qt::Key_Percent, Qt::AltModifier | Qt::ShiftModifier, "% "},
      {Qt::Key_Asterisk, Qt::ShiftModifier, "× "},
      {Qt::Key_Asterisk, Qt::KeypadModifier, "× "},
      {Qt::Key_7, Qt::KeypadModifier, "7 "},
      {Qt::Key_Minus, Qt::KeypadModifier, "- "},
      // The keypad's decimal separator, "." or the locale's ",", is the radix point.
      {Qt::Key_Period, Qt::KeypadModifier, ". "},
      {Qt::Key_Comma, Qt::KeypadModifier, ". "},
      {Qt::Key_Slash, Qt::NoModifier, "÷ "},
      {Qt::Key_Q, Qt::AltModifier, "√ "},
      {Qt::Key_A, Qt::ShiftModifier, "A "},
      {Qt::Key_P, Qt::NoModifier, "π "},
  };
  for (const Case& c : cases) {
    // Escape empties the formula, so each case sees its own token alone and not those of the cases
    // before it.
    key(Qt::Key_Escape);
    key(c.key, c.modifiers);
    EXPECT_EQ(shownFormula(), QString::fromUtf8(c.formula)) << c.formula;
  }
  // The first pair is spelled out to fix the element type of the list; the braced pairs after it
  // convert to that type.
  for (auto [k, m] : {std::pair{Qt::Key_Equal, Qt::KeyboardModifiers(Qt::ControlModifier)},
                      {Qt::Key_Return, Qt::KeyboardModifiers()},
                      {Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
    key(Qt::Key_Escape);
    type("2+3");
    key(k, m);
    EXPECT_EQ(digits(), "5");
    EXPECT_EQ(vm().displayState(), &DisplayState::RESULT);
  }
}

TEST_F(KeypadTest, NoShortcutWorksWhileKeyboardInputIsDisabled) {
  vm().setKeyboardInputEnabled(false);
  settle();
  EXPECT_FALSE(keypad->receivesKeys());
  type("12");
  key(Qt::Key_Return);
  EXPECT_EQ(shownFormula(), " ");
  vm().setKeyboardInputEnabled(true);
  // Keys pressed while input was off are dropped, not queued: after switching on again the formula
  // is "12" and not "1212".
  type("12");
  EXPECT_EQ(shownFormula(), "12 ");
}

TEST_F(KeypadTest, InsertAndModeKeysFlipTheirToggles) {
  auto* ins = qobject_cast<kit::ToggleButton*>(keypad->keyOf("toggleInsertMode"));
  // Insert mode is on from the start, so the Insert key turns it off and the tap after it turns it
  // on again.
  EXPECT_TRUE(ins->isSelected());
  key(Qt::Key_Insert);
  EXPECT_FALSE(vm().insertMode());
  EXPECT_FALSE(ins->isSelected());
  tapKey("toggleInsertMode");
  // Model and button are both checked after the tap: one tap has to flip the mode exactly once and
  // leave the two in agreement.
  EXPECT_TRUE(vm().insertMode());
  EXPECT_TRUE(ins->isSelected());
  key(Qt::Key_H);
  EXPECT_TRUE(vm().hyperbolicTrigMode());
  EXPECT_EQ(label("funTan"), "tanh");
}

}  // namespace
}  // namespace abacor::test
