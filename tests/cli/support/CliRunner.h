#pragma once

// Runs abacor-cli as a separate process for the end-to-end tests. The binary is found through
// the ABACOR_CLI environment variable (set by CTest), else next to the test binary's folder.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "io/support/TempDir.h"

namespace abacor {

inline std::string cliPath() {
  if (const char* path = std::getenv("ABACOR_CLI")) return path;
  return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "abacor-cli").string();
}

// Quotes an argument for the shell.
inline std::string shellQuoted(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;

  // One JSON object per line of standard output (the --json form).
  std::vector<nlohmann::json> objects() const {
    std::vector<nlohmann::json> list;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) list.push_back(nlohmann::json::parse(line));
    return list;
  }
};

// Runs abacor-cli on the data folder with the arguments and the given standard input; the
// standard error goes through a file in dir.
inline CliRun runCli(const TempDir& dir, const std::string& dataDir, const std::vector<std::string>& args,
                     const std::string& input = "") {
  const std::string errFile = dir.file("stderr.txt");
  const std::string inFile = dir.file("stdin.txt");
  TempDir::write(inFile, input);
  std::string command = shellQuoted(cliPath()) + " --data-dir " + shellQuoted(dataDir);
  for (const std::string& a : args) command += " " + shellQuoted(a);
  command += " <" + shellQuoted(inFile) + " 2>" + shellQuoted(errFile);
  CliRun r;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.err = TempDir::read(errFile);
  return r;
}

}  // namespace abacor
