/*
 * Each task becomes a timer kept in timers_ under its id until it fires or is cancelled, so the
 * map holds just the pending tasks.
 */
#include "desktop/EventLoopScheduler.h"

#include <cmath>

namespace abacor::desktop {

EventLoopScheduler::~EventLoopScheduler() = default;

IScheduler::TaskId EventLoopScheduler::schedule(double delayMs, std::function<void()> task) {
  TaskId id = next_++;
  // Parented to the context, so the timers that never ran go with the scheduler.
  auto* timer = new QTimer(&context_);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer, &QTimer::timeout, &context_, [this, id, timer, task = std::move(task)]() {
    timers_.erase(id);
    // Deferred, because the lambda now running belongs to this timer's connection.
    timer->deleteLater();
    task();
  });
  timers_[id] = timer;
  // Rounded up so that no task runs early: 0.2 ms waits 1, a negative delay 0.
  timer->start(static_cast<int>(std::ceil(std::max(0.0, delayMs))));
  return id;
}

void EventLoopScheduler::cancel(TaskId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->deleteLater();
  timers_.erase(it);
}

}  // namespace abacor::desktop
