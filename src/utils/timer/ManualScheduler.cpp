#include "utils/timer/ManualScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "utils/Errors.h"
#include "utils/NumText.h"

namespace abacor {

IScheduler::TaskId ManualScheduler::schedule(double delayMs, std::function<void()> task) {
  const TaskId id = nextId_++;
  const double due = now_ + (delayMs > 0 ? delayMs : 0);
  // After every task due by then: ids only grow, so those due at the same time keep their order.
  auto at = std::upper_bound(queue_.begin(), queue_.end(), due,
                             [](double time, const Task& pending) { return time < pending.due; });
  queue_.insert(at, Task{due, id, std::move(task)});
  return id;
}

void ManualScheduler::cancel(TaskId id) {
  auto it =
      std::find_if(queue_.begin(), queue_.end(), [id](const Task& pending) { return pending.id == id; });
  if (it != queue_.end()) queue_.erase(it);
}

void ManualScheduler::advance(double ms) {
  if (!(ms >= 0) || std::isinf(ms))
    throw ArgumentError("The time argument (" + numberToString(ms) +
                        ") must be a finite non-negative number");
  const double target = now_ + ms;
  while (!queue_.empty() && queue_.front().due <= target) {
    // Out of the queue before it runs, as the task may schedule or cancel others.
    Task task = std::move(queue_.front());
    queue_.erase(queue_.begin());
    now_ = task.due;
    task.run();
  }
  now_ = target;
}

double ManualScheduler::nextDueTime() const {
  return queue_.empty() ? std::numeric_limits<double>::infinity() : queue_.front().due;
}

}  // namespace abacor
