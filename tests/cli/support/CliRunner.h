#pragma once

// Runs abacor-cli as a separate process for the end-to-end tests: the binary the build made
// with them (ABACOR_CLI_PATH, set by CMake). A run without it fails the test.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "io/support/TempDir.h"

namespace abacor {

inline std::string cliPath() {
  return ABACOR_CLI_PATH;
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
  for (const std::string& a : args) command.append(1, ' ').append(shellQuoted(a));
  command += " <" + shellQuoted(inFile) + " 2>" + shellQuoted(errFile);
  CliRun r;
  if (!std::filesystem::exists(cliPath())) {
    ADD_FAILURE() << "abacor-cli not found at " << cliPath();
    return r;
  }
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
