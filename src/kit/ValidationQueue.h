#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <utility>
#include <vector>

class QWidget;

namespace abacor::kit {

class Control;

// Validates the dirty controls of one widget tree once per frame: after the events of the
// current turn (an event the queue posts to itself) or, at the latest, when the tree's root
// is about to repaint (the root's own update request), never while a control paints. A pass
// validates parents before children (by depth in the widget tree); controls that become dirty
// during the pass are validated in the same pass, up to MAX_ROUNDS rounds, and any left over
// wait for the next pass.
//
// A tree's queue belongs to its root, the top-level widget (the window), as a child object
// made when a control of that tree first needs it (of()). A tree that becomes part of
// another hands its queued controls on to the other tree's queue at its next pass. Adding,
// removing and skipping a control cost constant time; a pass sorts what it validates.
class ValidationQueue : public QObject {
  Q_OBJECT

 public:
  static constexpr int MAX_ROUNDS = 16;

  // The queue of the tree that the widget is in (made on first use, owned by the tree's root).
  static ValidationQueue& of(QWidget& widget);

  ~ValidationQueue() override;

  QWidget* root() const { return root_; }
  void add(Control* control);
  void remove(Control* control);
  // Runs a pass now (ignored inside a pass or while painting; the posted pass retries).
  void validateNow();
  bool isValidating() const { return validating_; }
  std::size_t size() const { return live_; }
  // Passes run so far.
  int passCount() const { return passCount_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ValidationQueue(QWidget& root);
  void schedule();
  void runRound(std::size_t begin, std::size_t end);
  void keepFrom(std::size_t begin);
  bool handOver();

  QWidget* root_;
  // Queued controls in the order of their turn; a removed control leaves a null behind.
  std::vector<Control*> entries_;
  std::size_t live_ = 0;
  // The round being validated, by depth (kept between passes: a warm pass allocates nothing).
  struct Turn {
    int depth;
    std::size_t order;
    Control* control;
  };
  std::vector<Turn> batch_;
  bool validating_ = false;
  bool scheduled_ = false;
  int passCount_ = 0;
};

// Runs the pending pass of every widget tree now: what the event loop would do before the
// next frame (tests, and code that needs sizes at once).
void validateNow();

}  // namespace abacor::kit
