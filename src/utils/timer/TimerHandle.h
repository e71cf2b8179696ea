#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "utils/timer/IScheduler.h"

namespace abacor {

class TimerUtil;

// The handle of one pending delayed or repeated call. Handles belong to their TimerUtil's
// pool and are reused once their call has fired for the last time or been removed, so a
// holder forgets its handle then (typically by setting it to null in the call itself).
class TimerHandle {
 public:
  TimerHandle(const TimerHandle&) = delete;
  TimerHandle& operator=(const TimerHandle&) = delete;

  bool isActive() const { return active_; }
  double interval() const { return interval_; }
  // Calls still to come; 0 for a repeated call without end.
  int remainingCalls() const { return remaining_; }

 private:
  friend class TimerUtil;
  explicit TimerHandle(TimerUtil& owner) : owner_(&owner) {}

  TimerUtil* owner_;
  std::shared_ptr<std::function<void()>> call_;
  IScheduler::TaskId task_ = 0;
  std::uint64_t generation_ = 0;
  double interval_ = 0;
  int remaining_ = 0;
  bool repeating_ = false;
  bool active_ = false;
};

}  // namespace abacor
