#include <gtest/gtest.h>

#include "calculator/data/constants/DisplayState.h"
#include "calculator/ui/Main.h"
#include "io/FileStorageService.h"
#include "io/support/TempDir.h"
#include "support/LogCapture.h"
#include "utils/timer/ManualScheduler.h"

namespace abacor {
namespace {

struct Started {
  LogCapture log;
  TempDir dir;
  ManualScheduler scheduler;
  Main main{scheduler, std::make_shared<FileStorageService>(dir.path())};
};

TEST(Main, TouchesAreAcceptedExactlyWhileTouchInputIsEnabled) {
  Started s;
  EXPECT_FALSE(s.main.acceptsTouches());
  s.main.start();
  ASSERT_TRUE(s.main.isViewCreated());
  EXPECT_TRUE(s.main.viewModel().touchInputEnabled());
  EXPECT_TRUE(s.main.acceptsTouches());
  s.main.viewModel().setTouchInputEnabled(false);
  EXPECT_FALSE(s.main.acceptsTouches());
  s.main.viewModel().setTouchInputEnabled(true);
  EXPECT_TRUE(s.main.acceptsTouches());
}

TEST(Main, StartBuildsTheCalculatorOnceAndLoadsTheState) {
  Started s;
  s.main.start();
  KeypadController* keypad = s.main.keypadController();
  ASSERT_NE(keypad, nullptr);
  EXPECT_NE(s.main.displayController(), nullptr);
  EXPECT_TRUE(s.main.viewModel().keyboardInputEnabled());
  s.main.start();
  EXPECT_EQ(s.main.keypadController(), keypad);
  EXPECT_EQ(s.main.viewModel().displayState(), &DisplayState::INPUT);
}

}  // namespace
}  // namespace abacor
