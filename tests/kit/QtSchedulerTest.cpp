#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "kit/QtScheduler.h"
#include "utils/timer/TimerUtil.h"

namespace abacor::kit {
namespace {

TEST(QtSchedulerTest, TimerUtilCallsRunFromTheEventLoopInTimeOrder) {
  QtScheduler scheduler;
  std::vector<std::string> calls;
  {
    TimerUtil timers(scheduler);
    double start = scheduler.now();
    timers.delayCall([&] { calls.push_back("40"); }, 40);
    TimerHandle* cancelled = timers.delayCall([&] { calls.push_back("cancelled"); }, 10);
    timers.delayCall([&] { calls.push_back("20:" + std::to_string(scheduler.now() - start >= 19.5)); }, 20);
    TimerHandle* repeat = timers.repeatCall([&] { calls.push_back("r"); }, 15, 2);
    timers.remove(cancelled);
    EXPECT_TRUE(calls.empty());  // never inside the scheduling call
    EXPECT_TRUE(repeat->isActive());
    QTRY_COMPARE(calls.size(), 4u);
    QTest::qWait(30);
    // One-shot calls in due order; the repeat's second call depends on when its first ran.
    std::vector<std::string> once;
    for (const auto& c : calls) {
      if (c != "r") once.push_back(c);
    }
    EXPECT_EQ(once, (std::vector<std::string>{"20:1", "40"}));
    EXPECT_EQ(calls.size() - once.size(), 2u);
    EXPECT_EQ(calls.front(), "r");
    timers.delayCall([&] { calls.push_back("late"); }, 5);
  }  // the TimerUtil cancels what is pending
  QTest::qWait(20);
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(QtSchedulerTest, ATaskMayScheduleAndCancelOthers) {
  QtScheduler scheduler;
  int runs = 0;
  IScheduler::TaskId victim = scheduler.schedule(30, [&] { runs += 100; });
  scheduler.schedule(0.2, [&] {
    ++runs;
    scheduler.cancel(victim);
    scheduler.schedule(0, [&] { ++runs; });
  });
  QTRY_COMPARE(runs, 2);
  QTest::qWait(50);
  EXPECT_EQ(runs, 2);
  scheduler.cancel(victim);  // an id that is gone is ignored
}

}  // namespace
}  // namespace abacor::kit
