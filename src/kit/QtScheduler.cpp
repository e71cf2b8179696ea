/*
 * Runs delayed tasks from Qt timer events using two tables, task id to timer and callback and
 * timer id back to task id, which schedule fills and both cancel and timerEvent must empty
 * together.
 */
#include "kit/QtScheduler.h"

#include <QTimerEvent>
#include <climits>
#include <cmath>

namespace abacor::kit {

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) {
  clock_.start();
}

IScheduler::TaskId QtScheduler::schedule(double delayMs, std::function<void()> task) {
  // NaN and infinite delays count as 0, and 0.2 ms becomes 1 ms.
  double ms = std::isfinite(delayMs) ? std::ceil(std::max(0.0, delayMs)) : 0.0;
  int timerId = startTimer(static_cast<int>(std::min<double>(ms, INT_MAX)), Qt::PreciseTimer);
  TaskId id = nextId_++;
  tasks_.emplace(id, Pending{timerId, std::move(task)});
  byTimer_.emplace(timerId, id);
  return id;
}

void QtScheduler::cancel(TaskId id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  killTimer(it->second.timerId);
  byTimer_.erase(it->second.timerId);
  tasks_.erase(it);
}

double QtScheduler::now() const {
  return static_cast<double>(clock_.nsecsElapsed()) / 1e6;
}

void QtScheduler::timerEvent(QTimerEvent* event) {
  auto byTimer = byTimer_.find(event->timerId());
  if (byTimer == byTimer_.end()) return;
  // A Qt timer repeats until killed, so without this the timer would go on firing.
  killTimer(event->timerId());
  TaskId id = byTimer->second;
  byTimer_.erase(byTimer);
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  // Out of the table first: the task may schedule or cancel others.
  std::function<void()> task = std::move(it->second.task);
  tasks_.erase(it);
  task();
}

}  // namespace abacor::kit
