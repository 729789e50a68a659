// Starting cobc: posix_spawnp with an argument vector, never a shell, so no
// character of a file name can turn into a command.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace gnucobol {

struct SpawnResult {
  bool started = false;   // false: the program could not be started
  int exit_code = -1;     // its exit status; 128 + N when signal N ended it
  std::string output;     // standard output and standard error, interleaved
  std::string error;      // why it could not be started
};

// Runs argv[0] (looked up on PATH when it holds no "/") with the arguments
// argv[1..] in `folder`, standard input from /dev/null, standard output and
// standard error collected together, and the present environment with the
// variables in `env` set (replacing earlier values). Waits until it ends.
SpawnResult spawn_and_wait(const std::vector<std::string>& argv,
                           const std::filesystem::path& folder,
                           const std::vector<std::pair<std::string, std::string>>& env);

// The cobc to start: $GNUCOBOL_COBC when set (tests use it to stand in a
// program of their own), else "cobc" from PATH.
std::string cobc_program();

} // namespace gnucobol
