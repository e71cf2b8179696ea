#include "kit/ValidationQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

#include "kit/Control.h"

namespace abacor::kit {

namespace {

int depthOf(const QWidget* widget) {
  int depth = 0;
  for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) ++depth;
  return depth;
}

}  // namespace

ValidationQueue& ValidationQueue::forApplication() {
  static QPointer<ValidationQueue> queue;
  if (!queue) queue = new ValidationQueue(QCoreApplication::instance());  // owned by the application
  return *queue;
}

ValidationQueue::ValidationQueue(QObject* parent) : QObject(parent) {
  if (parent != nullptr) parent->installEventFilter(this);
}

void ValidationQueue::add(Control* control) {
  if (control->queued_) return;
  control->queued_ = true;
  queue_.push_back(control);
  schedule();
}

void ValidationQueue::remove(Control* control) {
  if (!control->queued_) return;
  control->queued_ = false;
  queue_.erase(std::remove(queue_.begin(), queue_.end(), control), queue_.end());
}

void ValidationQueue::schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        scheduled_ = false;
        validateNow();
      },
      Qt::QueuedConnection);
}

void ValidationQueue::validateNow() {
  if (validating_ || Control::isPainting()) {
    if (!queue_.empty()) schedule();
    return;
  }
  if (queue_.empty()) return;
  validating_ = true;
  ++passCount_;
  for (int round = 0; round < MAX_ROUNDS && !queue_.empty(); ++round) {
    std::vector<std::pair<int, Control*>> batch;
    batch.reserve(queue_.size());
    for (Control* c : queue_) batch.emplace_back(depthOf(c), c);
    std::stable_sort(batch.begin(), batch.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Controls stay queued until their turn: one that a parent validates directly (or that is
    // destroyed meanwhile) leaves the queue and is skipped here.
    for (auto& [depth, control] : batch) {
      if (std::find(queue_.begin(), queue_.end(), control) == queue_.end()) continue;
      remove(control);
      control->validate();
    }
  }
  validating_ = false;
  if (!queue_.empty()) schedule();
}

bool ValidationQueue::eventFilter(QObject* watched, QEvent* event) {
  // A repaint of a window is about to happen: bring every control up to date first, so the
  // frame shows this turn's state and paintEvent only draws.
  if (event->type() == QEvent::UpdateRequest && !queue_.empty()) validateNow();
  return QObject::eventFilter(watched, event);
}

void validateNow() {
  ValidationQueue::forApplication().validateNow();
}

}  // namespace abacor::kit
