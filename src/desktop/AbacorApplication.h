#pragma once

#include <QApplication>
#include <cstdint>
#include <utility>

namespace abacor::desktop {

// The application object of the desktop app, with the last line of defence against faults
// of our own: an exception that escapes an event handler would end the process (Qt cannot
// carry it through its frames), so notify, the one way every event takes, catches it, logs
// it as an internal error (in the log and on standard error, which the user's session
// keeps), counts it, and the app goes on with the next event. Tests and the soak fail on a
// count above zero, so the fault is still found.
class AbacorApplication final : public QApplication {
 public:
  AbacorApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The exceptions caught so far.
  std::uint64_t internalErrors() const { return internalErrors_; }
  // Gives the count and starts it again at zero: for a test that provokes an error on purpose.
  std::uint64_t takeInternalErrors() { return std::exchange(internalErrors_, 0); }
  // The running application object, or null when it is not this class.
  static AbacorApplication* running();

 private:
  std::uint64_t internalErrors_ = 0;

  void report(QObject* receiver, QEvent* event, const char* what);
};

}  // namespace abacor::desktop
