#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <unordered_map>

#include "utils/timer/IScheduler.h"

namespace abacor::kit {

// The TimerUtil scheduler of the app: each task is a precise one-shot Qt timer on the thread's
// event loop, so it runs between events, never inside the call that scheduled it. Fractional
// delays are rounded up to whole milliseconds (a task never runs early). now() counts
// milliseconds since the scheduler was made.
//
//   QtScheduler scheduler;  TimerUtil timers(scheduler);
//   timers.delayCall(matchBrackets, 20);             // runs from the event loop 20 ms later
//
// Destroying the scheduler drops every pending task (TimerUtil must go first, as it cancels).
class QtScheduler : public QObject, public IScheduler {
  Q_OBJECT

 public:
  explicit QtScheduler(QObject* parent = nullptr);

  TaskId schedule(double delayMs, std::function<void()> task) override;
  void cancel(TaskId id) override;
  double now() const override;
  std::size_t pendingCount() const { return tasks_.size(); }

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  struct Pending {
    int timerId;
    std::function<void()> task;
  };
  QElapsedTimer clock_;
  TaskId nextId_ = 1;
  std::unordered_map<TaskId, Pending> tasks_;
  std::unordered_map<int, TaskId> byTimer_;
};

}  // namespace abacor::kit
