/*
 * Sends a widget events whose handler throws and checks that the application object catches the
 * exception, logs it at error level and counts it, so that later events are still delivered. The
 * test needs the running AbacorApplication, since the catching happens there and not in the
 * widget.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>
#include <stdexcept>

#include "desktop/AbacorApplication.h"
#include "support/LogCapture.h"
#include "utils/Errors.h"

namespace abacor::desktop {
namespace {

// A widget whose handler fails on a user event, as a fault of ours would.
class FailingWidget : public QWidget {
 public:
  int handled = 0;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User)
      throw RangeError("Value (12) for the caretIndex property is outside the range.");
    // An int is no std::exception and has no message to log, so it takes the path for unknown
    // types.
    if (e->type() == QEvent::User + 1) throw 42;
    if (e->type() == QEvent::User + 2) ++handled;
    return QWidget::event(e);
  }
};

TEST(AbacorApplication, AnExceptionFromAnEventHandlerIsLoggedCountedAndTheAppGoesOn) {
  AbacorApplication* app = AbacorApplication::running();
  ASSERT_NE(app, nullptr) << "the UI tests run on the desktop app's application object";
  // Must exist before the events are sent, to catch the lines they log.
  LogCapture log{{LogLevel::ERR}};
  FailingWidget widget;
  QEvent failing(QEvent::User), unknown(static_cast<QEvent::Type>(QEvent::User + 1)),
      fine(static_cast<QEvent::Type>(QEvent::User + 2));
  // An event whose handler threw is reported as not handled.
  EXPECT_FALSE(QCoreApplication::sendEvent(&widget, &failing));
  EXPECT_FALSE(QCoreApplication::sendEvent(&widget, &unknown));
  QCoreApplication::sendEvent(&widget, &fine);
  EXPECT_EQ(widget.handled, 1) << "the next event is handled as usual";
  EXPECT_EQ(app->takeInternalErrors(), 2u);
  const std::vector<std::string> lines = log.take();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Internal error in"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("caretIndex property is outside the range"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("an exception of unknown type"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace abacor::desktop
