#include "utils/timer/TimerUtil.h"

#include <algorithm>

#include "utils/Errors.h"
#include "utils/NumText.h"

namespace abacor {

TimerUtil::~TimerUtil() {
  for (const auto& handle : handles_)
    if (handle->active_) scheduler_.cancel(handle->task_);
}

void TimerUtil::checkDelay(double delay) {
  if (!(delay >= 0))
    throw ArgumentError("The delay argument (" + numberToString(delay) + ") must be a non-negative number");
}

void TimerUtil::checkInterval(double interval) {
  if (!(interval > 0))
    throw ArgumentError("The interval argument (" + numberToString(interval) + ") must be a positive number");
}

TimerHandle* TimerUtil::start(std::function<void()> call, double interval, int count, bool repeating) {
  TimerHandle* handle;
  if (pool_.empty()) {
    handles_.push_back(std::unique_ptr<TimerHandle>(new TimerHandle(*this)));
    handle = handles_.back().get();
  } else {
    handle = pool_.back();
    pool_.pop_back();
  }
  handle->call_ = std::make_shared<std::function<void()>>(std::move(call));
  handle->interval_ = interval;
  handle->remaining_ = count;
  handle->repeating_ = repeating;
  handle->active_ = true;
  ++handle->generation_;
  scheduleNext(handle);
  return handle;
}

void TimerUtil::scheduleNext(TimerHandle* handle) {
  const auto generation = handle->generation_;
  // The handle knows its owner: two words fit in the task's own storage, three would not.
  handle->task_ = scheduler_.schedule(handle->interval_,
                                      [handle, generation] { handle->owner_->fire(handle, generation); });
}

void TimerUtil::fire(TimerHandle* handle, std::uint64_t generation) {
  if (!handle->active_ || handle->generation_ != generation) return;
  // Kept alive here: the call may remove its own handle, which drops the handle's reference.
  const auto call = handle->call_;
  const bool last = handle->remaining_ == 1;
  if (handle->remaining_ > 0) --handle->remaining_;
  // The handle goes back to the pool before its last call, so that the call may schedule
  // again and get it back; a repeated call is rescheduled first, so that it may remove itself.
  if (last)
    release(handle);
  else
    scheduleNext(handle);
  (*call)();
}

void TimerUtil::remove(TimerHandle* handle) {
  if (handle == nullptr || handle->owner_ != this || !handle->active_) return;
  scheduler_.cancel(handle->task_);
  release(handle);
}

void TimerUtil::release(TimerHandle* handle) {
  handle->active_ = false;
  handle->task_ = 0;
  handle->call_.reset();
  ++handle->generation_;
  pool_.push_back(handle);
}

std::size_t TimerUtil::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(handles_.begin(), handles_.end(), [](const auto& h) { return h->active_; }));
}

}  // namespace abacor
