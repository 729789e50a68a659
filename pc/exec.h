// Program execution. run() starts a command line through COMSPEC when it is
// set, otherwise through the built-in command interpreter, which splits the
// line DOS-style, finds the program as DOS would (.COM, .EXE, .BAT in the
// current directory, then PATH) and starts it with the command tail as its
// argument, never through a host shell. .BAT files run as scripts. A
// missing program prints "Bad command or file name". An empty command
// starts the user's interactive shell.
//
// The terminal is handed to the child in its normal mode and taken back
// afterwards; our own programs started this way continue on the same text
// page (the screen hand-over).
#pragma once

#include <string>
#include <string_view>

#include "regs.h"

namespace pc {

class Machine;

class Exec {
public:
  explicit Exec(Machine& machine);
  ~Exec();

  bool int21(Regs& r);  // function 4Bh (load and execute), 4Dh (return code)

  // Runs the command line and returns the exit code (the errorlevel); -1
  // when nothing could be started.
  int run(std::string_view command_line);
  int last_exit_code() const { return last_exit_code_; }

private:
  Machine& machine_;
  int last_exit_code_ = 0;
};

} // namespace pc
