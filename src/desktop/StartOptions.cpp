/*
 * Decides from the arguments whether the app starts, writing any answer to the streams it is
 * given. The caller gets the decision and the exit status back and does the exiting itself.
 */
#include "desktop/StartOptions.h"

#include "app/AppConst.h"

namespace abacor::desktop {

std::string StartOptions::versionText() {
  return std::string(AppConst::NAME) + " " + AppConst::VERSION.toString() + "\n";
}

std::string StartOptions::usageText() {
  return "Usage: abacor [--version | --help]\n"
         "\n"
         "Starts the Abacor scientific calculator in a window. Type formulas on the keypad\n"
         "or with the keyboard (hover over a key to see its shortcuts); F12 switches between\n"
         "the dark and the light colour scheme.\n"
         "\n"
         "Settings, the saved state and the window's place are kept in\n"
         "$XDG_DATA_HOME/abacor (else ~/.local/share/abacor).\n"
         "\n"
         "  --version  print the version and exit\n"
         "  --help     print this text and exit\n";
}

StartOptions StartOptions::parse(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return {};
  if (args.size() == 1 && args[0] == "--version") {
    out << versionText();
    // Here run is false and exitCode 0, so the caller ends with success.
    return {false, 0};
  }
  if (args.size() == 1 && args[0] == "--help") {
    out << usageText();
    return {false, 0};
  }
  // Reached by a single unknown argument or by several of any kind; the first unknown one is
  // named.
  for (const std::string& arg : args) {
    if (arg != "--version" && arg != "--help") {
      err << "abacor: unknown option: " << arg << "\n" << usageText();
      return {false, USAGE_ERROR};
    }
  }
  // Every argument is known here, so there are at least two, as in --help --help.
  err << "abacor: give --version or --help alone\n" << usageText();
  return {false, USAGE_ERROR};
}

}  // namespace abacor::desktop
