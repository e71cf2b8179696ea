#pragma once

#include <QObject>
#include <cstddef>
#include <vector>

namespace abacor::kit {

class Control;

// Validates dirty controls once per frame: after the events of the current turn (a queued call)
// or, at the latest, just before a window repaints (it watches the windows' update requests),
// never while a control paints. A pass validates parents before children (by depth in the
// widget tree); controls that become dirty during the pass are validated in the same pass, up
// to MAX_ROUNDS rounds, and any left over wait for the next pass.
//
// One queue serves the application; it is created on first use as a child of the
// QCoreApplication and holds nothing between passes.
class ValidationQueue : public QObject {
  Q_OBJECT

 public:
  static constexpr int MAX_ROUNDS = 16;

  static ValidationQueue& forApplication();

  void add(Control* control);
  void remove(Control* control);
  // Runs a pass now (ignored inside a pass or while painting; the queued call retries).
  void validateNow();
  bool isValidating() const { return validating_; }
  std::size_t size() const { return queue_.size(); }
  // Passes run so far.
  int passCount() const { return passCount_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ValidationQueue(QObject* parent);
  void schedule();

  std::vector<Control*> queue_;
  bool validating_ = false;
  bool scheduled_ = false;
  int passCount_ = 0;
};

// Runs a validation pass now: what the event loop would do before the next frame (tests, and
// code that needs sizes at once).
void validateNow();

}  // namespace abacor::kit
