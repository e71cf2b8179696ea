// abacor-cli: the calculator in a terminal. Each input line is read as formula text (see
// FormulaTextReader and TextLine; chords in angle brackets are key-downs), or with --keys
// typed as key-downs through the keypad's shortcut map (see KeyLine); Enter is pressed when
// the formula is still being edited, and the display is printed: for people, the formula
// and the result or the error; with --json, one JSON object per line.
//
//   abacor-cli [--keys] [--data-dir DIR] [--session] [--json] [--verbose] [LINE ...]
//
// Without LINE arguments the lines come from standard input, with a "> " prompt on a
// terminal. Exit status 0 when every line was processed (an error of the formula is a
// result), 1 when a line could not be read as formula text (it prints the reader's error
// and types nothing), when a save of the settings or the state failed or the output could not
// be written (both told on standard error), or for an unexpected failure (the calculator did
// not start, or an error escaped it: the message goes to standard error and the remaining
// lines are not read), 2 for
// a usage error or an unknown chord (that line is skipped).
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConst.h"
#include "calculator/math/FormulaTextError.h"
#include "calculator/session/CalculatorSession.h"
#include "calculator/session/TextLine.h"
#include "debug/Logger.h"
#include "io/CorvaneEventType.h"
#include "io/FileStorageService.h"
#include "io/IDataLoader.h"
#include "io/PosixFileSystem.h"
#include "io/StorageError.h"

namespace {

using namespace abacor;

constexpr const char* USAGE =
    "Usage: abacor-cli [--keys] [--data-dir DIR] [--session] [--json] [--verbose] [LINE ...]\n";

constexpr const char* HELP =
    "\n"
    "Evaluates each LINE, or without LINE each line of standard input, and prints the\n"
    "formula and its result as the calculator's display shows them.\n"
    "\n"
    "A line is formula text: numbers (2.5e-3, e5 as the exponent key types it), + - * / ^ and\n"
    "the keypad's symbols (× ÷ − ² ³ ⁻¹ ! \\ ⁿ√ √ ³√ π), mod, % (percentage: 50+10% is 55),\n"
    "functions by name (sin, sqrt, ln, lg, logN, max, ...; in any case: SIN, Sqrt), the aliases\n"
    "exp (eⁿ), cbrt (³√), nCr nPr (ncr npr) and ans (Ans), constants pi e i, variables M Ans\n"
    "A-F X Y rand3, := and = (assignment), →M →M+ →M−. A blank line is skipped.\n"
    "Keys in angle brackets are pressed where they stand: <F7> (Sci), <Ctrl+S> (store in M),\n"
    "<Ctrl+R> (recall M), <Up> (previous result), <F12> (colour scheme).\n"
    "\n"
    "  --keys          type each character as a key of a US keyboard instead: s30 is sin 30,\n"
    "                  q squares, 5<Ctrl+S> stores 5 in M\n"
    "  --json          print one JSON object per line (an unreadable line: {\"inputError\": ...})\n"
    "  --data-dir DIR  keep settings and state in DIR (default $XDG_DATA_HOME/abacor,\n"
    "                  else ~/.local/share/abacor)\n"
    "  --session       continue the desktop app's session: memory, variables, history and\n"
    "                  modes are read from DIR at start and written back at the end (without\n"
    "                  it every run starts afresh)\n"
    "  --verbose       write the log to standard error\n"
    "  --help          print this help\n"
    "  --version       print the version\n"
    "\n"
    "Examples:\n"
    "  $ abacor-cli \"sqrt(2)^2\" \"sin(30)+cos(60)\" \"2pi\" \"max(3,7)\"\n"
    "  $ abacor-cli \"<F7>1/3\" \"5<Ctrl+S>\" \"M*2\"\n"
    "  $ abacor-cli --keys \"s30\" \"2q\"\n"
    "  $ abacor-cli --session \"5<Ctrl+S>\"; abacor-cli --session \"M*2\"    (10)\n"
    "\n"
    "Exit status: 0 when every line was evaluated (a math error is a result), 1 when a line\n"
    "could not be read, a save failed, the output could not be written, or for an unexpected\n"
    "failure (the message goes to standard error),\n"
    "2 for a usage error or an unknown key in angle brackets.\n";

struct Options {
  std::optional<std::string> dataDir;
  bool json = false;
  bool verbose = false;
  bool keys = false;
  bool session = false;
  bool help = false;
  bool version = false;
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
    } else if (arg == "--session") {
      options.session = true;
    } else if (arg == "--keys") {
      options.keys = true;
    } else if (arg == "--help") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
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

// The line, a marker under the column and the reader's error; with --json one object.
void printInputError(const std::string& line, const FormulaTextError& error, bool json) {
  if (json) {
    std::cout << nlohmann::ordered_json{{"inputError", error.what()}}.dump() << "\n";
  } else {
    std::cout << line << "\n" << std::string(error.column() - 1, ' ') << "^\n" << error.what() << "\n";
  }
  std::cout.flush();
}

// Types one line and prints the display: 0, or 1 for a line that cannot be read as formula
// text, 2 for an unknown chord.
int processLine(CalculatorSession& session, const std::string& line, const Options& options) {
  // A blank line of text is no formula: it would only press "=" again.
  if (!options.keys && std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); }))
    return 0;
  std::optional<std::string> unknownChord;
  if (options.keys) {
    KeyLine keys = KeyLine::parse(line);
    unknownChord = keys.unknownChord;
    if (!unknownChord) session.typeLine(keys);
  } else {
    TextLine text = TextLine::parse(line);
    unknownChord = text.unknownChord;
    try {
      if (!unknownChord) session.typeText(text);
    } catch (const FormulaTextError& e) {
      printInputError(line, e, options.json);
      return 1;
    }
  }
  if (unknownChord) {
    std::cerr << "abacor-cli: unknown chord " << *unknownChord << " in line: " << line << "\n";
    return 2;
  }
  const bool json = options.json;
  DisplaySnapshot snapshot = session.snapshot();
  if (json)
    std::cout << snapshot.toJSON().dump() << "\n";
  else
    printForPeople(session, snapshot);
  std::cout.flush();
  return 0;
}

// The data folder, created when missing, must be a folder the calculator can write: a
// settings change or the saved state would be lost silently otherwise. The problem, or none.
std::optional<std::string> dataDirProblem(const std::string& dir) {
  std::error_code error;
  // Made as the storage makes it: private to the user (0700), its new parents too.
  try {
    PosixFileSystem().createDirectories(dir);
  } catch (const StorageError& e) {
    return "cannot create the data folder " + dir + ": " + e.what();
  }
  if (!std::filesystem::is_directory(dir, error)) return "the data folder " + dir + " is not a folder";
  if (::access(dir.c_str(), W_OK | X_OK) != 0)
    return "cannot write to the data folder " + dir + ": " + std::strerror(errno);
  return std::nullopt;
}

int run(const Options& options) {
  if (options.verbose) {
    Logger::setTraceFun([](const std::string& text) { std::cerr << text << "\n"; });
  }
  std::shared_ptr<IStorageService> storage;
  if (options.dataDir) storage = std::make_shared<FileStorageService>(*options.dataDir);
  CalculatorSession session(storage, options.verbose);
  if (options.session) session.keepSession();
  // A save that failed is the user's changed settings or state lost: it is always told,
  // and it makes the exit status 1.
  bool saveFailed = false;
  for (EventDispatcher* controller : {static_cast<EventDispatcher*>(&session.settingsController()),
                                      static_cast<EventDispatcher*>(&session.stateController())}) {
    controller->addEventListener(CorvaneEventType::SAVE_ERROR, [&saveFailed](const Event& e) {
      const auto* error = std::any_cast<DataErrorPtr>(&e.payload);
      std::cerr << "abacor-cli: " << (error && *error ? (*error)->what() : "a save failed") << "\n";
      saveFailed = true;
    });
  }
  // The session (with --session) is written when the lines are done; a failed write counts
  // as a failed save.
  const auto finish = [&saveFailed, &session](int status) {
    if (!session.close()) {
      std::cerr << "abacor-cli: the session could not be saved\n";
      saveFailed = true;
    }
    return saveFailed ? std::max(status, 1) : status;
  };
  if (!session.start()) {
    std::cerr << "abacor-cli: the calculator did not start\n";
    return 1;
  }
  int status = 0;
  if (!options.lines.empty()) {
    for (const std::string& line : options.lines) {
      status = std::max(status, processLine(session, line, options));
      if (!std::cout.good()) break;  // nobody reads the rest
    }
    return finish(status);
  }
  const bool prompt = ::isatty(STDIN_FILENO) != 0;
  std::string line;
  for (;;) {
    if (prompt) std::cout << "> " << std::flush;
    if (!std::getline(std::cin, line)) break;
    status = std::max(status, processLine(session, line, options));
    if (!std::cout.good()) break;
  }
  if (prompt) std::cout << "\n";
  return finish(status);
}

// Output that did not reach standard output (a full disk, a closed pipe) is an error, as
// for every tool that prints: told on standard error, exit status 1.
int checkOutput(int status) {
  std::cout.flush();
  if (std::cout.good() && std::fflush(stdout) == 0) return status;
  const int error = errno;
  std::cerr << "abacor-cli: write error" << (error != 0 ? std::string(": ") + std::strerror(error) : "")
            << "\n";
  return std::max(status, 1);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) return 2;
  if (options.help) {
    std::cout << USAGE << HELP;
    return 0;
  }
  if (options.version) {
    std::cout << "abacor-cli " << AppConst::VERSION.toString() << "\n";
    return 0;
  }
  if (options.dataDir) {
    if (std::optional<std::string> problem = dataDirProblem(*options.dataDir)) {
      std::cerr << "abacor-cli: " << *problem << "\n" << USAGE;
      return 2;
    }
  }
  try {
    return checkOutput(run(options));
  } catch (const std::exception& e) {
    std::cerr << "abacor-cli: " << e.what() << "\n";
    return 1;
  }
}
