// Running the toolchain's programs as commands from a test: the command
// line goes to the shell with the test's own fixed file names, in `dir`,
// and comes back with its exit status and everything it printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace toolchain_testing {

struct Result {
  int status;
  std::string output;
};

inline Result sh(const std::filesystem::path& dir, const std::string& command) {
  std::string full = "cd '" + dir.string() + "' && " + command + " 2>&1";
  FILE* p = popen(full.c_str(), "r");
  std::string out;
  if (!p) return {-1, out};
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

} // namespace toolchain_testing
