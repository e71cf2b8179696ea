/*
 * Checks the state that the view reads: each setter stores a value and sends an event, even when
 * the value is the same. Three rules go beyond that. A null result stands in while no result is
 * stored, the caret index is pulled back when its maximum drops, and index setters refuse values
 * outside their range before they change or announce anything. The recorder listens to the events
 * from SetUp on, and take() splits their names into the part before and after a step.
 */
#include <gtest/gtest.h>

#include "calculator/data/ViewModel.h"
#include "calculator/events/ViewModelEventType.h"
#include "calculator/support/EventRecorder.h"
#include "math/expression/MathExpression.h"

namespace abacor {
namespace {

using E = ViewModelEventType;

class ViewModelTest : public ::testing::Test {
 protected:
  ViewModel vm;
  EventRecorder rec;
  void SetUp() override {
    rec.listen(
        vm, {E::RESULT_CHANGE, E::NULL_RESULT_CHANGE, E::DISPLAY_STATE_CHANGE, E::IS_EDITABLE_CHANGE,
             E::RESULT_DISPLAY_FORMAT_CHANGE, E::RESULT_DISPLAY_NUMBER_FORMATTER_CHANGE,
             E::INSERT_MODE_CHANGE, E::INVERSE_TRIG_MODE_CHANGE, E::HYPERBOLIC_TRIG_MODE_CHANGE,
             E::CARET_INDEX_CHANGE, E::MAX_CARET_INDEX_CHANGE, E::HISTORY_INDEX_CHANGE,
             E::MAX_HISTORY_INDEX_CHANGE, E::TOUCH_INPUT_ENABLED_CHANGE, E::KEYBOARD_INPUT_ENABLED_CHANGE});
  }
};

TEST_F(ViewModelTest, StartsWithTheInitialValues) {
  EXPECT_EQ(vm.result(), nullptr);
  EXPECT_EQ(vm.displayState(), nullptr);
  EXPECT_EQ(vm.resultDisplayFormat(), nullptr);
  EXPECT_EQ(vm.resultDisplayNumberFormatter(), nullptr);
  EXPECT_FALSE(vm.isEditable() || vm.insertMode() || vm.inverseTrigMode() || vm.hyperbolicTrigMode() ||
               vm.touchInputEnabled() || vm.keyboardInputEnabled());
  // One sum stands for four checks, which works as long as none of the indices is negative.
  EXPECT_EQ(vm.caretIndex() + vm.maxCaretIndex() + vm.historyIndex() + vm.maxHistoryIndex(), 0);
}

TEST_F(ViewModelTest, EverySetterAnnouncesAlsoWithoutChange) {
  vm.setDisplayState(&DisplayState::INPUT);
  vm.setDisplayState(&DisplayState::INPUT);
  vm.setIsEditable(false);
  vm.setResultDisplayFormat(&ResultDisplayFormat::FIXED);
  vm.setResultDisplayNumberFormatter(nullptr);
  vm.setInsertMode(false);
  vm.setInverseTrigMode(true);
  vm.setHyperbolicTrigMode(false);
  // Both maximums are still 0 here, so 0 is the one index that these setters accept.
  vm.setCaretIndex(0);
  vm.setMaxCaretIndex(0);
  vm.setHistoryIndex(0);
  vm.setMaxHistoryIndex(0);
  vm.setTouchInputEnabled(true);
  vm.setKeyboardInputEnabled(true);
  vm.setResult(nullptr);
  // The names must come in call order, one for each call. The repeated INPUT and the values equal
  // to the initial ones are not skipped.
  EXPECT_EQ(rec.take(),
            (Names{"displayStateChange", "displayStateChange", "isEditableChange",
                   "resultDisplayFormatChange", "resultDisplayNumberFormatterChange", "insertModeChange",
                   "inverseTrigModeChange", "hyperbolicTrigModeChange", "caretIndexChange",
                   "maxCaretIndexChange", "historyIndexChange", "maxHistoryIndexChange",
                   "touchInputEnabledChange", "keyboardInputEnabledChange", "resultChange"}));
  EXPECT_EQ(vm.displayState(), &DisplayState::INPUT);
  EXPECT_EQ(vm.resultDisplayFormat(), &ResultDisplayFormat::FIXED);
  EXPECT_TRUE(vm.inverseTrigMode() && vm.touchInputEnabled() && vm.keyboardInputEnabled());
}

TEST_F(ViewModelTest, WithoutAStoredResultTheNullResultShows) {
  auto zero = std::make_shared<const MathExpression>(MathExpression::fromValue(0.0));
  auto five = std::make_shared<const MathExpression>(MathExpression::fromValue(5.0));
  vm.setNullResult(zero);
  // With nothing stored, result() changes along with the null result, so resultChange has to
  // follow for listeners that watch only the result.
  EXPECT_EQ(rec.take(), (Names{"nullResultChange", "resultChange"}));
  EXPECT_EQ(vm.result(), zero);
  vm.setResult(five);
  vm.setNullResult(zero);  // a stored result hides the null result: no resultChange
  EXPECT_EQ(rec.take(), (Names{"resultChange", "nullResultChange"}));
  EXPECT_EQ(vm.result(), five);
  // Null means that no result is stored, so the null result set earlier comes through again
  // without being set anew.
  vm.setResult(nullptr);
  EXPECT_EQ(vm.result(), zero);
  EXPECT_FALSE(vm.hasStoredResult());
}

// A listener to maxCaretIndexChange may read the caret and must find it within the new maximum, so
// the caret is moved and announced first.
TEST_F(ViewModelTest, LoweringTheMaximumPullsTheCaretBackBeforeItsOwnNotification) {
  vm.setMaxCaretIndex(5);
  vm.setCaretIndex(5);
  rec.take();
  // The caret at 5 lies beyond the new maximum and ends at 2, the nearest index still allowed.
  vm.setMaxCaretIndex(2);
  EXPECT_EQ(vm.caretIndex(), 2);
  EXPECT_EQ(rec.take(), (Names{"caretIndexChange", "maxCaretIndexChange"}));
  vm.setMaxCaretIndex(4);  // raising it leaves the caret alone
  EXPECT_EQ(vm.caretIndex(), 2);
  EXPECT_EQ(rec.take(), (Names{"maxCaretIndexChange"}));
}

// Unlike the caret, the history index is not pulled back. It can stay above its maximum, here 3
// with a maximum of 1, until someone sets it, so readers can't rely on it being in range at this
// point.
TEST_F(ViewModelTest, LoweringTheHistoryMaximumLeavesTheHistoryIndex) {
  vm.setMaxHistoryIndex(3);
  vm.setHistoryIndex(3);
  rec.take();
  vm.setMaxHistoryIndex(1);
  EXPECT_EQ(vm.historyIndex(), 3);
  EXPECT_EQ(rec.take(), (Names{"maxHistoryIndexChange"}));
}

TEST_F(ViewModelTest, IndicesOutsideTheirRangeFailAndChangeNothing) {
  // The maximums are set first, because an index above the current maximum would throw. They also
  // give the ranges in the messages below.
  vm.setMaxCaretIndex(4);
  vm.setCaretIndex(4);  // the maximum itself is allowed
  vm.setMaxHistoryIndex(2);
  vm.setHistoryIndex(1);
  rec.take();
  // The flag picks the setter: true for the caret, false for the history index. The message is
  // compared in full, so the property name, the value and both limits count.
  struct Row {
    bool caret;
    int value;
    const char* message;
  };
  const Row rows[] = {
      {true, -1, "Value (-1) for the caretIndex property is outside the range [0, 4]."},
      {true, 5, "Value (5) for the caretIndex property is outside the range [0, 4]."},
      {true, INT32_MIN, "Value (-2147483648) for the caretIndex property is outside the range [0, 4]."},
      {false, -1, "Value (-1) for the historyIndex property is outside the range [0, 2]."},
      {false, 3, "Value (3) for the historyIndex property is outside the range [0, 2]."},
  };
  for (const Row& row : rows) {
    try {
      row.caret ? vm.setCaretIndex(row.value) : vm.setHistoryIndex(row.value);
      // Reached only if the setter did not throw. It records a failure and lets the remaining rows
      // run.
      ADD_FAILURE() << row.value;
    } catch (const RangeError& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
  // Both indices keep the values from before the loop, and the empty recorder shows that the range
  // check comes before the event.
  EXPECT_EQ(vm.caretIndex(), 4);
  EXPECT_EQ(vm.historyIndex(), 1);
  EXPECT_TRUE(rec.take().empty());
}

}  // namespace
}  // namespace abacor
