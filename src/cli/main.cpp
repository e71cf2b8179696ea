// abacor-cli: the calculator in a terminal. Each input line is typed as key-downs through the
// keypad's shortcut map (see KeyLine), Enter is pressed when the formula is still being
// edited, and the display is printed: for people, the formula and the result or the error;
// with --json, one JSON object per line.
//
//   abacor-cli [--data-dir DIR] [--json] [--verbose] [LINE ...]
//
// Without LINE arguments the lines come from standard input, with a "> " prompt on a
// terminal. Exit status 0 when every line was processed (an error of the formula is a
// result), 1 for an unexpected failure (the calculator did not start, or an error escaped it;
// the message goes to standard error and the remaining lines are not read), 2 for a usage
// error or an unknown chord (that line is skipped).
#include <unistd.h>

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculator/session/CalculatorSession.h"
#include "debug/Logger.h"
#include "io/FileStorageService.h"

namespace {

using namespace abacor;

constexpr const char* USAGE =
    "usage: abacor-cli [--data-dir DIR] [--json] [--verbose] [LINE ...]\n"
    "exit status: 0 every line processed, 1 unexpected failure, 2 usage error or unknown chord\n";

struct Options {
  std::optional<std::string> dataDir;
  bool json = false;
  bool verbose = false;
  std::vector<std::string> lines;
};

// False for a usage error. "--" ends the options, so a line may begin with "--".
bool parseOptions(int argc, char** argv, Options& options) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (optionsEnd || arg.rfind("--", 0) != 0) {
      options.lines.push_back(arg);
    } else if (arg == "--") {
      optionsEnd = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--data-dir" && i + 1 < argc) {
      options.dataDir = argv[++i];
    } else if (arg.rfind("--data-dir=", 0) == 0 && arg.size() > 11) {
      options.dataDir = arg.substr(11);
    } else {
      std::cerr << "abacor-cli: "
                << (arg == "--data-dir" ? "missing directory after --data-dir" : "unknown option " + arg)
                << "\n"
                << USAGE;
      return false;
    }
  }
  return true;
}

// The formula, then "= digits" (with ×10^ and the exponent) or the error under a marker
// that points at the faulty token.
void printForPeople(CalculatorSession& session, const DisplaySnapshot& s) {
  std::cout << s.formula << "\n";
  if (!s.errorMessage) {
    std::cout << "= " << s.display.digits;
    if (s.display.exponent) std::cout << "\u00D710^" << *s.display.exponent;
    std::cout << "\n";
    return;
  }
  if (s.errorIndex >= 0)
    std::cout << std::string(DisplaySnapshot::cellOffset(session.model(), s.errorIndex), ' ') << "^\n";
  std::cout << s.errorName << ": " << (s.callout ? *s.callout : *s.errorMessage);
  if (s.errorIndex >= 0) std::cout << " (token " << s.errorIndex << ")";
  std::cout << "\n";
}

// Types one line and prints the display; false for an unknown chord.
bool processLine(CalculatorSession& session, const std::string& line, bool json) {
  KeyLine keys = KeyLine::parse(line);
  if (keys.unknownChord) {
    std::cerr << "abacor-cli: unknown chord " << *keys.unknownChord << " in line: " << line << "\n";
    return false;
  }
  session.typeLine(keys);
  DisplaySnapshot snapshot = session.snapshot();
  if (json)
    std::cout << snapshot.toJSON().dump() << "\n";
  else
    printForPeople(session, snapshot);
  std::cout.flush();
  return true;
}

int run(const Options& options) {
  if (options.verbose) {
    Logger::setTraceFun([](const std::string& text) { std::cerr << text << "\n"; });
  }
  std::shared_ptr<IStorageService> storage;
  if (options.dataDir) storage = std::make_shared<FileStorageService>(*options.dataDir);
  CalculatorSession session(storage, options.verbose);
  if (!session.start()) {
    std::cerr << "abacor-cli: the calculator did not start\n";
    return 1;
  }
  int status = 0;
  if (!options.lines.empty()) {
    for (const std::string& line : options.lines)
      if (!processLine(session, line, options.json)) status = 2;
    return status;
  }
  const bool prompt = ::isatty(STDIN_FILENO) != 0;
  std::string line;
  for (;;) {
    if (prompt) std::cout << "> " << std::flush;
    if (!std::getline(std::cin, line)) break;
    if (!processLine(session, line, options.json)) status = 2;
  }
  if (prompt) std::cout << "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) return 2;
  try {
    return run(options);
  } catch (const std::exception& e) {
    std::cerr << "abacor-cli: " << e.what() << "\n";
    return 1;
  }
}
