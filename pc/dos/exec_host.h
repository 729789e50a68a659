// The host side of program execution, from exec_posix.cpp or
// exec_win32.cpp: start one program directly (never through a host shell),
// wait for it, and optionally catch what it writes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pc::exec_host {

struct Child {
  std::string program;                   // host path of the executable
  std::vector<std::string> arguments;    // after the program's own name
  std::vector<std::string> environment;  // "NAME=value"
  std::string directory;                 // host folder it starts in
  // false: the child shares this program's terminal (standard input and
  // output). true: its input is the null device and what it writes on its
  // standard output and error goes to on_output.
  bool capture = false;
  // The arguments are a command line as typed, for a command interpreter
  // ("/C" and the command): on Windows, where a program reads its own
  // command line, they go on it as they are, blank-separated, since the
  // command interpreter does not take quotes off as other programs do.
  // POSIX hands over argument vectors and ignores this.
  bool as_typed = false;
};

// Runs the child to its end. Returns 0 with exit_code set (0-255; a child
// ended by a signal gives 128 + the signal), or the host errno when it could
// not be started.
int run(const Child& child, const std::function<void(std::string_view)>& on_output,
        int& exit_code);

// True when the file is a program the host runs itself: on POSIX an ELF
// file or a "#!" script with execute permission; on Windows an "MZ" file.
bool is_host_executable(const std::string& path);

// The host process's environment as "NAME=value" strings, as DOS programs
// see it. On Windows the names are in capitals, as the Windows NT DOS box
// hands them over: Windows names are case-blind ("ComSpec", "Path"), DOS
// programs look them up in capitals (COMSPEC, PATH).
std::vector<std::string> environment();

// The user's interactive shell ($SHELL, else /bin/sh; on Windows none).
std::string user_shell();

// A new empty temporary file; 0 or the host errno.
int make_temporary_file(std::string& path);
void remove_file(const std::string& path);
uint32_t process_id();

} // namespace pc::exec_host
