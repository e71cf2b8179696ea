/*
 * Checks delayed and repeated calls against a scheduler whose clock moves only when a test
 * advances it, so the expected times are exact. TimerUtil puts its calls on that scheduler and
 * hands out pooled handles for cancelling them. Callbacks run inside advance(), where they may
 * schedule or remove calls themselves. The tests watch both sides: the log of calls made, and the
 * counts of handles and of entries still pending.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "utils/Errors.h"
#include "utils/timer/ManualScheduler.h"
#include "utils/timer/TimerUtil.h"

namespace abacor {
namespace {

using Log = std::vector<std::string>;

class TimerUtilTest : public ::testing::Test {
 protected:
  // Declared before the timers that refer to it: members are destroyed in reverse order, and
  // TimerUtil cancels its pending calls on the scheduler when it goes.
  ManualScheduler scheduler;
  TimerUtil timers{scheduler};
  Log log;
  // Records the name with the clock reading at the time of the call.
  void note(const std::string& name) { log.push_back(name + "@" + std::to_string(int(scheduler.now()))); }
};

TEST_F(TimerUtilTest, ArgumentErrors) {
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  auto f = [] {};
  struct Row {
    double value;
    const char* delayMessage;     // empty: accepted
    const char* intervalMessage;  // empty: accepted
  } rows[] = {
      {-1, "The delay argument (-1) must be a non-negative number",
       "The interval argument (-1) must be a positive number"},
      {-0.5, "The delay argument (-0.5) must be a non-negative number",
       "The interval argument (-0.5) must be a positive number"},
      {nan, "The delay argument (NaN) must be a non-negative number",
       "The interval argument (NaN) must be a positive number"},
      {-inf, "The delay argument (-Infinity) must be a non-negative number",
       "The interval argument (-Infinity) must be a positive number"},
      {0, "", "The interval argument (0) must be a positive number"},
      {1e-7, "", ""},
  };
  for (const auto& r : rows) {
    try {
      timers.delayCall(f, r.value);
      // Reached only when the call was accepted, so a row that expects a message fails here
      // instead of passing unnoticed.
      EXPECT_STREQ("", r.delayMessage);
    } catch (const ArgumentError& e) {
      EXPECT_STREQ(e.what(), r.delayMessage);
    }
    try {
      // Zero separates the two rules: it is a valid delay, meaning "now", but no valid interval.
      // The tiny 1e-7 is enough for both.
      timers.repeatCall(f, r.value, 1);
      EXPECT_STREQ("", r.intervalMessage);
    } catch (const ArgumentError& e) {
      EXPECT_STREQ(e.what(), r.intervalMessage);
    }
  }
}

TEST_F(TimerUtilTest, ZeroDelayCallsAtOnceWithoutHandle) {
  int got = 0;
  // The call has already run when delayCall returns, so there is nothing left to cancel and the
  // result is null. Callers must expect a null handle for a zero delay.
  EXPECT_EQ(timers.delayCall([&](int a, int b) { got = a + b; }, 0, 2, 3), nullptr);
  EXPECT_EQ(got, 5);
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(TimerUtilTest, DelayedCallsFireInTimeOrderWithTheirArguments) {
  auto record = [this](const std::string& name) { note(name); };
  timers.delayCall(record, 30, std::string("c"));
  timers.delayCall(record, 10, std::string("a"));
  timers.delayCall(record, 20, std::string("b1"));
  timers.delayCall(record, 20, std::string("b2"));  // same time: in the order scheduled
  scheduler.advance(9);
  EXPECT_TRUE(log.empty());
  // The steps add up: 9 + 11 = 20, and a call due exactly at the end of a step is included.
  scheduler.advance(11);
  EXPECT_EQ(log, (Log{"a@10", "b1@20", "b2@20"}));
  scheduler.advance(100);
  EXPECT_EQ(log.back(), "c@30");
  // The clock moves on to the end of the step, 20 + 100, and does not stop at the last call at 30.
  EXPECT_EQ(scheduler.now(), 120);
  EXPECT_EQ(timers.activeCount(), 0u);
}

TEST_F(TimerUtilTest, MemberFunctionWithObject) {
  struct Counter {
    int n = 0;
    void add(int k) { n += k; }
  } counter;
  // For a member function the object comes right after the delay, followed by the method's own
  // arguments. It is passed as a pointer, so the object must live until the call.
  timers.delayCall(&Counter::add, 5, &counter, 4);
  scheduler.advance(5);
  EXPECT_EQ(counter.n, 4);
}

TEST_F(TimerUtilTest, RepeatedCallsCountOrRunWithoutEnd) {
  timers.repeatCall([this] { note("r"); }, 20, 3);
  TimerHandle* endless = timers.repeatCall([this] { note("e"); }, 50, 0);
  scheduler.advance(100);
  // Three runs at interval 20 end at 60, while the count 0 goes on at 50 and 100. The first run
  // comes after one full interval, not at once.
  EXPECT_EQ(log, (Log{"r@20", "r@40", "e@50", "r@60", "e@100"}));
  EXPECT_TRUE(endless->isActive());
  EXPECT_EQ(timers.activeCount(), 1u);
  timers.remove(endless);
  scheduler.advance(1000);
  EXPECT_EQ(log.size(), 5u);
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(TimerUtilTest, RemoveCancelsAndIgnoresWhatIsNotPending) {
  TimerHandle* h = timers.delayCall([this] { note("x"); }, 10);
  timers.remove(h);
  timers.remove(h);        // already over
  timers.remove(nullptr);  // no handle
  ManualScheduler other;
  TimerUtil otherTimers(other);
  TimerHandle* foreign = otherTimers.delayCall([] {}, 10);
  // Ownership is checked, so a handle of another TimerUtil stays active and its call stays
  // scheduled.
  timers.remove(foreign);  // not ours
  EXPECT_TRUE(foreign->isActive());
  scheduler.advance(50);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(TimerUtilTest, HandlesArePooledAndReused) {
  TimerHandle* first = timers.delayCall([] {}, 10);
  scheduler.advance(10);
  EXPECT_FALSE(first->isActive());
  TimerHandle* second = timers.delayCall([] {}, 10);
  // A finished call gives its handle back to the pool. A pointer kept past that point may
  // therefore stand for a later, unrelated call, and removing it would cancel that one.
  EXPECT_EQ(second, first);
  TimerHandle* third = timers.delayCall([] {}, 10);
  // The only pooled handle is in use again, so a new one is created.
  EXPECT_NE(third, first);
  timers.remove(third);
  EXPECT_EQ(timers.delayCall([] {}, 10), third);  // last in, first out
  // Counts the handles created, not the active ones: it is still 1 after all calls have ended in
  // the next test.
  EXPECT_EQ(timers.handleCount(), 2u);
}

TEST_F(TimerUtilTest, ACallMayRescheduleOrRemoveItself) {
  // The usual debounce: the holder forgets its handle in the call and may schedule again.
  TimerHandle* pending = nullptr;
  int runs = 0;
  // A std::function instead of auto, because the lambda refers to itself by name.
  std::function<void()> again = [&] {
    ++runs;
    // The handle is released before the callback runs, so this call can take it again at once. The
    // runs fall at 20, 40 and 60.
    pending = runs < 3 ? timers.delayCall(again, 20) : nullptr;
  };
  pending = timers.delayCall(again, 20);
  TimerHandle* original = pending;
  scheduler.advance(100);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(pending, nullptr);
  EXPECT_EQ(timers.handleCount(), 1u);  // each call got the same handle back
  EXPECT_FALSE(original->isActive());

  TimerHandle* self = nullptr;
  int ticks = 0;
  self = timers.repeatCall(
      [&] {
        // Removal from within the callback has to stop the repetition too: after the second tick
        // no further one may be scheduled.
        if (++ticks == 2) timers.remove(self);
      },
      10, 0);
  scheduler.advance(100);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(TimerUtilTest, DestroyingTheTimersCancelsTheirCalls) {
  {
    TimerUtil local(scheduler);
    local.delayCall([this] { note("gone"); }, 10);
    local.repeatCall([this] { note("gone"); }, 10, 0);
  }
  // Both calls were due at 10, but their owner is gone. Were they still pending, the scheduler
  // would call into a destroyed object.
  scheduler.advance(100);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(ManualScheduler, AdvancesOnlyByFiniteNonNegativeSteps) {
  ManualScheduler s(1000);
  EXPECT_EQ(s.now(), 1000);
  // Infinity stands for an empty schedule, so it compares as later than any real time.
  EXPECT_EQ(s.nextDueTime(), std::numeric_limits<double>::infinity());
  std::vector<double> times;
  s.schedule(5, [&] {
    times.push_back(s.now());
    // Due at 1005, the time now being handled, so it runs in the same advance().
    s.schedule(0, [&] { times.push_back(s.now()); });  // due within the same step
  });
  const auto dropped = s.schedule(3, [&] { times.push_back(-1); });
  s.cancel(dropped);
  // Cancelling an unknown id does nothing.
  s.cancel(12345);
  // The cancelled entry would have been due at 1003; it no longer counts for the next time.
  EXPECT_EQ(s.nextDueTime(), 1005);
  s.advance(10);
  EXPECT_EQ(times, (std::vector<double>{1005, 1005}));
  EXPECT_EQ(s.now(), 1010);
  EXPECT_THROW(s.advance(-1), ArgumentError);
  EXPECT_THROW(s.advance(std::nan("")), ArgumentError);
  EXPECT_THROW(s.advance(std::numeric_limits<double>::infinity()), ArgumentError);
}

}  // namespace
}  // namespace abacor
