/*
 * Runs tasks after a delay and tells the time from one clock started at construction. A task's id
 * is the key to its pending timer, and context_ owns the timers.
 */
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

#include "utils/timer/IScheduler.h"

namespace abacor::desktop {

// Delayed calls on the Qt event loop: one precise single-shot QTimer per task.
class EventLoopScheduler final : public IScheduler {
 public:
  EventLoopScheduler() { clock_.start(); }
  ~EventLoopScheduler() override;
  EventLoopScheduler(const EventLoopScheduler&) = delete;
  EventLoopScheduler& operator=(const EventLoopScheduler&) = delete;

  TaskId schedule(double delayMs, std::function<void()> task) override;
  void cancel(TaskId id) override;
  // Milliseconds with their fraction: 1,500,000 ns gives 1.5.
  double now() const override { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

 private:
  QObject context_;
  QElapsedTimer clock_;
  TaskId next_ = 1;
  std::map<TaskId, QTimer*> timers_;
};

}  // namespace abacor::desktop
