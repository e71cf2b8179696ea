#include "desktop/Abacor.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <csignal>
#include <iostream>
#include <vector>

#include "app/AppConst.h"
#include "calculator/ui/Main.h"
#include "debug/Logger.h"
#include "desktop/AbacorApplication.h"
#include "desktop/AbacorWindow.h"
#include "desktop/StartOptions.h"
#include "io/FileStorageService.h"
#include "kit/FontLibrary.h"
#include "kit/QtScheduler.h"
#include "utils/DateUtil.h"

namespace abacor::desktop {

namespace {

// The write end of the pipe on which the signal handler reports a stop request to the event
// loop (a handler may do no more than write).
int stopPipe[2] = {-1, -1};

void onStopSignal(int) {
  char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(stopPipe[1], &byte, 1);
}

// Closes the window on SIGTERM, SIGINT and SIGHUP, from the event loop.
void closeOnStopSignals(QWidget& window) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, stopPipe) != 0) return;
  auto* notifier = new QSocketNotifier(stopPipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window]() {
    char byte;
    [[maybe_unused]] ssize_t got = ::read(stopPipe[0], &byte, 1);
    window.close();
  });
  struct sigaction action = {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace

std::string Abacor::startLine() {
  return AppConst::VERSION.toString() + " " + DateUtil::format("[%F %T %z]", AppConst::BUILD_DATE);
}

int Abacor::run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  StartOptions options = StartOptions::parse(args, std::cout, std::cerr);
  if (!options.run) return options.exitCode;

  Logger::info(nullptr, AppConst::NAME, startLine());
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // Qt reads no options of its own from our command line: there are none.
  int qtArgc = 1;
  AbacorApplication app(qtArgc, argv);
  QApplication::setApplicationName("abacor");
  QApplication::setApplicationDisplayName("Abacor");
  QApplication::setDesktopFileName("org.abacor.abacor");
  kit::FontLibrary::registerFonts();
  QApplication::setFont(kit::FontLibrary::font(12));

  kit::QtScheduler scheduler;
  auto storage = std::make_shared<FileStorageService>();
  AbacorWindow window(scheduler, storage);
  closeOnStopSignals(window);
  // The views exist before the window first shows, so its first frame is the calculator.
  window.rootView().start();
  window.show();
  return QApplication::exec();
}

}  // namespace abacor::desktop
