#include "utils/timer/ManualScheduler.h"

#include <cmath>
#include <limits>

#include "utils/Errors.h"
#include "utils/NumText.h"

namespace abacor {

IScheduler::TaskId ManualScheduler::schedule(double delayMs, std::function<void()> task) {
  const TaskId id = nextId_++;
  const double due = now_ + (delayMs > 0 ? delayMs : 0);
  queue_.emplace(Key{due, id}, std::move(task));
  dueTimes_.emplace(id, due);
  return id;
}

void ManualScheduler::cancel(TaskId id) {
  auto it = dueTimes_.find(id);
  if (it == dueTimes_.end()) return;
  queue_.erase(Key{it->second, id});
  dueTimes_.erase(it);
}

void ManualScheduler::advance(double ms) {
  if (!(ms >= 0) || std::isinf(ms))
    throw ArgumentError("The time argument (" + numberToString(ms) +
                        ") must be a finite non-negative number");
  const double target = now_ + ms;
  while (!queue_.empty() && queue_.begin()->first.first <= target) {
    auto node = queue_.extract(queue_.begin());
    dueTimes_.erase(node.key().second);
    now_ = node.key().first;
    node.mapped()();
  }
  now_ = target;
}

double ManualScheduler::nextDueTime() const {
  return queue_.empty() ? std::numeric_limits<double>::infinity() : queue_.begin()->first.first;
}

}  // namespace abacor
