#include "desktop/AbacorApplication.h"

#include <QEvent>
#include <exception>
#include <iostream>
#include <string>

#include "debug/Logger.h"

namespace abacor::desktop {

AbacorApplication::AbacorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

AbacorApplication* AbacorApplication::running() {
  return dynamic_cast<AbacorApplication*>(QCoreApplication::instance());
}

bool AbacorApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    report(receiver, event, e.what());
  } catch (...) {
    report(receiver, event, "an exception of unknown type");
  }
  // The event counts as not handled: nothing was done with it that can be relied on.
  return false;
}

void AbacorApplication::report(QObject* receiver, QEvent* event, const char* what) {
  ++internalErrors_;
  const std::string where =
      std::string(receiver != nullptr ? receiver->metaObject()->className() : "nothing") + ", event " +
      std::to_string(event != nullptr ? static_cast<int>(event->type()) : -1);
  try {
    Logger::error("AbacorApplication", "Internal error in", where + ":", what);
    std::cerr << "abacor: internal error in " << where << ": " << what << std::endl;
  } catch (...) {  // reporting must not end the app either
  }
}

}  // namespace abacor::desktop
