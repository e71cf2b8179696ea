#pragma once

#include <span>
#include <string>

namespace abacor::desktop {

// The app entry of the desktop calculator: the command line, the log line with name, version
// and build date ("Abacor 0.3.9.94 [2026-12-25 07:02:10 +0200]" in a zone two hours east of
// UTC), the application object, the window and the event loop. SIGTERM, SIGINT and SIGHUP
// close the window as the user would, so its placement is saved.
class Abacor {
 public:
  // The program's exit status.
  static int run(int argc, char** argv);

  // The log line's text after "Abacor": the version and the build date in local time.
  static std::string startLine();
};

}  // namespace abacor::desktop
