/*
 * Tests how a requested caret index becomes the caret of the view model. Formulas are typed
 * through the session, then moveCaret is called on a separate DisplayController that works on the
 * same models.
 */
#include <gtest/gtest.h>

#include "calculator/controllers/DisplayController.h"
#include "calculator/data/constants/DisplayState.h"
#include "calculator/support/SessionTokens.h"
#include "io/MemoryStorageService.h"
#include "math/expression/MathExpression.h"
#include "utils/Errors.h"

namespace abacor {
namespace {

class DisplayControllerTest : public ::testing::Test {
 protected:
  // Must stay the first member, since vm and display are initialized from it.
  CalculatorSession session{std::make_shared<MemoryStorageService>()};
  ViewModel& vm = session.viewModel();
  DisplayController display{session.model(), session.viewModel()};

  void SetUp() override { ASSERT_TRUE(session.start()); }
  void equals() {
    session.keypadController().equals();
    session.settle();
  }
};

TEST_F(DisplayControllerTest, StepsOverTheParenthesisOfAFunction) {
  press(session, "2 + f:max 3 , 4 )");  // 2 + max ( 3 , 4 )
  struct Case {
    int index;
    int caret;
  } cases[] = {{0, 0}, {2, 2}, {3, 4}, {4, 4}, {5, 5}, {8, 8}};
  // Index 3 lies between max and its "(", where the caret may not stand, so it moves on to 4. The
  // other indexes are kept.
  for (const Case& c : cases) {
    display.moveCaret(c.index);
    EXPECT_EQ(vm.caretIndex(), c.caret) << c.index;
  }
}

TEST_F(DisplayControllerTest, LeavesAResultOrAnErrorForEditing) {
  press(session, "2 + 3");
  equals();
  ASSERT_EQ(vm.displayState(), &DisplayState::RESULT);
  display.moveCaret(vm.maxCaretIndex());
  EXPECT_EQ(vm.displayState(), &DisplayState::INPUT);
  EXPECT_TRUE(vm.isEditable());
  EXPECT_EQ(vm.caretIndex(), 3);

  press(session, ")");
  equals();
  ASSERT_EQ(vm.displayState(), &DisplayState::ERROR);
  display.moveCaret(1);
  EXPECT_EQ(vm.displayState(), &DisplayState::INPUT);
  EXPECT_EQ(vm.caretIndex(), 1);
  EXPECT_FALSE(vm.result()->hasError());
}

TEST_F(DisplayControllerTest, AnIndexBeyondTheFormulaIsRefusedByTheViewModel) {
  press(session, "1 2");
  display.moveCaret(1);
  // Two tokens allow the indexes 0 to 2. A refused index leaves the caret where it was.
  EXPECT_THROW(display.moveCaret(3), RangeError);
  EXPECT_THROW(display.moveCaret(-1), RangeError);
  EXPECT_EQ(vm.caretIndex(), 1);
}

}  // namespace
}  // namespace abacor
