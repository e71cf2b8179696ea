#pragma once

#include <cstdint>
#include <functional>

namespace abacor {

// The event loop's timer service as TimerUtil needs it: one-shot tasks after a delay in
// milliseconds, on the one thread. The application's event loop implements it; tests and the
// command-line front end use ManualScheduler.
class IScheduler {
 public:
  using TaskId = std::uint64_t;

  virtual ~IScheduler() = default;
  // Runs the task once, delayMs (≥ 0) from now, never inside this call. Returns a non-zero id.
  virtual TaskId schedule(double delayMs, std::function<void()> task) = 0;
  // Drops a task that has not run yet; an unknown, run or already dropped id is ignored.
  virtual void cancel(TaskId id) = 0;
  // The scheduler's clock in milliseconds.
  virtual double now() const = 0;
};

}  // namespace abacor
