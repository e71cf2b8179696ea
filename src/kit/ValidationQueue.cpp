#include "kit/ValidationQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "kit/Control.h"

namespace abacor::kit {

namespace {

// The event a queue posts to itself for its next pass; one type for every queue, so that
// validateNow() can send the pending passes of all trees through Qt's own event queue.
QEvent::Type passEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

int depthOf(const QWidget* widget) {
  int depth = 0;
  for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) ++depth;
  return depth;
}

}  // namespace

ValidationQueue& ValidationQueue::of(QWidget& widget) {
  QWidget* root = widget.window();
  if (auto* queue = root->findChild<ValidationQueue*>(QString(), Qt::FindDirectChildrenOnly)) return *queue;
  return *new ValidationQueue(*root);  // owned by the root
}

ValidationQueue::ValidationQueue(QWidget& root) : QObject(&root), root_(&root) {
  root.installEventFilter(this);
}

ValidationQueue::~ValidationQueue() {
  for (Control* control : entries_)
    if (control != nullptr) control->queued_ = false;
}

void ValidationQueue::add(Control* control) {
  if (control->queued_) return;
  control->queued_ = true;
  control->queue_ = this;
  control->queueIndex_ = entries_.size();
  entries_.push_back(control);
  ++live_;
  schedule();
}

void ValidationQueue::remove(Control* control) {
  if (!control->queued_ || control->queue_ != this) return;
  control->queued_ = false;
  entries_[control->queueIndex_] = nullptr;
  --live_;
}

void ValidationQueue::schedule() {
  // A running pass takes what is queued meanwhile in its next round and schedules what it
  // leaves when it ends; a pass event posted now would only find an empty queue.
  if (scheduled_ || validating_) return;
  scheduled_ = true;
  QCoreApplication::postEvent(this, new QEvent(passEventType()));
}

bool ValidationQueue::event(QEvent* event) {
  if (event->type() != passEventType()) return QObject::event(event);
  scheduled_ = false;
  validateNow();
  return true;
}

void ValidationQueue::validateNow() {
  if (validating_ || Control::isPainting()) {
    if (live_ > 0) schedule();
    return;
  }
  if (handOver()) return;
  if (live_ == 0) {
    entries_.clear();
    return;
  }
  validating_ = true;
  ++passCount_;
  std::size_t begin = 0;
  for (int round = 0; round < MAX_ROUNDS && live_ > 0; ++round) {
    std::size_t end = entries_.size();
    runRound(begin, end);
    begin = end;
  }
  keepFrom(begin);
  validating_ = false;
  if (live_ > 0) schedule();
}

// Validates the entries [begin, end) parents first; controls queued meanwhile go after end.
void ValidationQueue::runRound(std::size_t begin, std::size_t end) {
  std::vector<Turn>& batch = batch_;
  batch.clear();
  for (std::size_t i = begin; i < end; ++i)
    if (Control* c = entries_[i]) batch.push_back({depthOf(c), i, c});
  // By depth, then in the order queued (a stable sort would take a buffer at every pass).
  std::sort(batch.begin(), batch.end(), [](const Turn& a, const Turn& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });
  // Controls stay queued until their turn: one that a parent validates directly (or that is
  // destroyed meanwhile) leaves the queue and is skipped here.
  std::size_t slot = begin;
  for (const Turn& turn : batch) {
    turn.control->queueIndex_ = slot;
    entries_[slot++] = turn.control;
  }
  std::fill(entries_.begin() + static_cast<std::ptrdiff_t>(slot),
            entries_.begin() + static_cast<std::ptrdiff_t>(end), nullptr);
  for (std::size_t i = begin; i < end; ++i) {
    Control* control = entries_[i];
    if (control == nullptr) continue;
    remove(control);
    control->validate();
  }
}

// Drops the entries before begin (all done), keeping the rest for the next pass in place, so
// a warm queue allocates nothing.
void ValidationQueue::keepFrom(std::size_t begin) {
  std::size_t kept = 0;
  for (std::size_t i = begin; i < entries_.size(); ++i) {
    if (Control* c = entries_[i]) {
      c->queueIndex_ = kept;
      entries_[kept++] = c;
    }
  }
  entries_.resize(kept);
}

// A root that became part of another tree (a view built on its own, then added) passes its
// controls on to that tree's queue and goes.
bool ValidationQueue::handOver() {
  if (root_->isWindow()) return false;
  ValidationQueue& next = ValidationQueue::of(*root_);
  for (Control* control : entries_) {
    if (control == nullptr) continue;
    control->queued_ = false;
    next.add(control);
  }
  entries_.clear();
  live_ = 0;
  root_->removeEventFilter(this);
  deleteLater();
  next.validateNow();
  return true;
}

bool ValidationQueue::eventFilter(QObject* watched, QEvent* event) {
  // The root is about to repaint: bring every control up to date first, so the frame shows
  // this turn's state and paintEvent only draws.
  if (watched == root_ && event->type() == QEvent::UpdateRequest && live_ > 0) validateNow();
  return QObject::eventFilter(watched, event);
}

void validateNow() {
  QCoreApplication::sendPostedEvents(nullptr, passEventType());
}

}  // namespace abacor::kit
