#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "utils/timer/IScheduler.h"
#include "utils/timer/TimerHandle.h"

namespace abacor {

// Delayed and repeated calls on an injected scheduler (the event loop in the app, a
// ManualScheduler in tests and the command-line front end).
//
//   TimerHandle* h = timers.delayCall(&Controller::matchBrackets, 20, this);
//   timers.remove(h);                               // cancels; null is ignored
//   timers.repeatCall(blink, 500, 0);               // every 500 ms without end
//   timers.delayCall(f, 0);                         // calls f at once, returns null
//
// Extra arguments are stored with the call and passed to it. Handles are pooled (see
// TimerHandle). The scheduler must outlive the TimerUtil; destroying the TimerUtil cancels
// every pending call.
class TimerUtil {
 public:
  explicit TimerUtil(IScheduler& scheduler) : scheduler_(scheduler) {}
  TimerUtil(const TimerUtil&) = delete;
  TimerUtil& operator=(const TimerUtil&) = delete;
  ~TimerUtil();

  // One call after delay ms. A negative or not-a-number delay raises an ArgumentError
  // "The delay argument (-1) must be a non-negative number".
  template <class F, class... Args>
  TimerHandle* delayCall(F&& function, double delay, Args&&... args) {
    checkDelay(delay);
    auto call = bind(std::forward<F>(function), std::forward<Args>(args)...);
    if (delay == 0) {
      call();
      return nullptr;
    }
    return start(std::move(call), delay, 1, false);
  }

  // A call every interval ms, count times (0, or any count below 0: without end). An interval
  // that is not positive raises an ArgumentError
  // "The interval argument (0) must be a positive number".
  template <class F, class... Args>
  TimerHandle* repeatCall(F&& function, double interval, int count, Args&&... args) {
    checkInterval(interval);
    return start(bind(std::forward<F>(function), std::forward<Args>(args)...), interval,
                 count > 0 ? count : 0, true);
  }

  // Cancels the call; null, a handle whose call is over and a handle of another TimerUtil
  // are ignored.
  void remove(TimerHandle* handle);

  IScheduler& scheduler() const { return scheduler_; }
  std::size_t activeCount() const;
  // Handles made so far, in use or waiting in the pool.
  std::size_t handleCount() const { return handles_.size(); }

 private:
  template <class F, class... Args>
  static std::function<void()> bind(F&& function, Args&&... args) {
    return [function = std::forward<F>(function), ... args = std::forward<Args>(args)]() mutable {
      std::invoke(function, args...);
    };
  }
  static void checkDelay(double delay);
  static void checkInterval(double interval);
  TimerHandle* start(std::function<void()> call, double interval, int count, bool repeating);
  void scheduleNext(TimerHandle* handle);
  void fire(TimerHandle* handle, std::uint64_t generation);
  void release(TimerHandle* handle);

  IScheduler& scheduler_;
  std::vector<std::unique_ptr<TimerHandle>> handles_;
  std::vector<TimerHandle*> pool_;
};

}  // namespace abacor
