#pragma once

#include <ostream>
#include <span>
#include <string>

namespace abacor::desktop {

// The command line of `abacor`: only --version and --help, which print and end the program.
// Everything else is configured in the settings record, so any other argument is a usage
// error (exit status 2).
//   {}            → run the app
//   {"--version"} → "Abacor 0.3.9.94", exit 0
//   {"--help"}    → the usage text, exit 0
//   {"-x"}        → "abacor: unknown option: -x" and the usage on the error stream, exit 2
struct StartOptions {
  static constexpr int USAGE_ERROR = 2;

  bool run = true;
  int exitCode = 0;

  static StartOptions parse(std::span<const std::string> args, std::ostream& out, std::ostream& err);
  static std::string versionText();
  static std::string usageText();
};

}  // namespace abacor::desktop
