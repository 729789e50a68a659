// The printer's host calls, from printer_posix.cpp or printer_win32.cpp.
// Each returns 0 or the host errno.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pc::printer_host {

int open_file(const std::string& path, intptr_t& fd);  // for writing at its end
int close_file(intptr_t fd);
// Starts argv[0] (looked up on PATH) without a shell, its standard input a
// pipe whose writing end comes back in fd.
int start_command(const std::vector<std::string>& argv, intptr_t& fd, intptr_t& process);
// Closes the pipe and waits; ok is false when the command failed or ended
// with a non-zero status.
int finish_command(intptr_t fd, intptr_t process, bool& ok);
// All of it, or the error; to_command: fd came from start_command.
int write(intptr_t fd, bool to_command, const void* data, size_t count);
// The default printer command of the host ("" when there is none).
std::vector<std::string> default_command();

} // namespace pc::printer_host
