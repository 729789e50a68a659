// Child processes for tests: a shell command line run in a folder, or a
// program run without a shell, with its exit status and what it printed.
// POSIX only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pc::command {

struct Result {
  int status = -1;     // the exit status; -1 when it could not run or did not exit
  std::string output;  // what it printed
};

// The command line run by the shell in `dir`, with the test's own fixed
// file names; standard error is mixed into the output.
Result sh(const std::filesystem::path& dir, const std::string& command_line);

// A program (found on PATH, no shell) with standard input and standard
// error on /dev/null; the output is its standard output. It goes through an
// unnamed file, not a pipe: a server the program starts and leaves running
// (tmux) would keep a pipe open.
Result run(const std::vector<std::string>& args);

} // namespace pc::command
