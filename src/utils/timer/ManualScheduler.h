#pragma once

#include <cstddef>
#include <vector>

#include "utils/timer/IScheduler.h"

namespace abacor {

// A scheduler on a manual clock: time stands still until advance() moves it. advance(ms)
// runs every task that falls due within the step in time order (tasks due at the same time
// in the order they were scheduled), setting now() to each task's due time while it runs;
// tasks that those tasks schedule within the step run too.
//
//   ManualScheduler s; timers.delayCall(f, 20);
//   s.advance(19);  // nothing      s.advance(1);  // f runs, now() == 20
class ManualScheduler : public IScheduler {
 public:
  explicit ManualScheduler(double startTime = 0) : now_(startTime) {}

  TaskId schedule(double delayMs, std::function<void()> task) override;
  void cancel(TaskId id) override;
  double now() const override { return now_; }

  // Moves the clock forward by ms (finite, ≥ 0; else an ArgumentError) and runs what falls due.
  void advance(double ms);
  // Runs what is due now without moving the clock.
  void runDue() { advance(0); }
  std::size_t pendingCount() const { return queue_.size(); }
  // The due time of the next task; +∞ when none is pending.
  double nextDueTime() const;

 private:
  struct Task {
    double due;
    TaskId id;
    std::function<void()> run;
  };
  // Pending tasks in the order they run: by due time, then by id (the order of scheduling).
  // Few are pending at once, so a vector that keeps its capacity beats a tree and a map
  // whose nodes each scheduling would allocate.
  std::vector<Task> queue_;
  TaskId nextId_ = 1;
  double now_;
};

}  // namespace abacor
