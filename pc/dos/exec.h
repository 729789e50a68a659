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
// page (the screen hand-over): before a child starts, the page and the
// cursor go to a temporary file named in the child's PCDOS_SCREEN; a
// machine that starts with PCDOS_SCREEN set takes the page from it and
// writes its own back at its end, which the parent then shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "regs.h"

namespace pc {

class Machine;
class CommandInterpreter;

class Exec {
public:
  explicit Exec(Machine& machine);  // takes the page from PCDOS_SCREEN when it is set
  ~Exec();                          // and gives it back there

  bool int21(Regs& r);  // function 4Bh (load and execute), 4Dh (return code)

  // Runs the command line and returns the exit code (the errorlevel); -1
  // when nothing could be started.
  int run(std::string_view command_line);
  int last_exit_code() const { return last_exit_code_; }

  // Starts one host program directly with these arguments, in the DOS
  // current directory, with the interpreter's environment, handing the
  // terminal and the screen over; its exit code, or -1 when it could not
  // be started.
  // as_typed: the arguments are a command interpreter's command line (see
  // exec_host::Child::as_typed).
  int start_program(const std::string& host_path, const std::vector<std::string>& arguments,
                    bool as_typed = false);

  // The screen hand-over file. Its layout:
  //   0  4 bytes "PCSH"          4  dword  process id of the writer
  //   8  byte    cursor row      9  byte   cursor column
  //  10  word    cursor shape   12  4000 bytes: the text page B800:0000
  static constexpr const char* kScreenVariable = "PCDOS_SCREEN";
  static constexpr size_t kScreenFileSize = 12 + 4000;
  // Writes this machine's page to the PCDOS_SCREEN file it was started
  // with (the destructor does it too); nothing when there is none.
  void save_screen();

  CommandInterpreter& interpreter() { return *interpreter_; }

private:
  Machine& machine_;
  int last_exit_code_ = 0;
  std::string screen_file_;  // the PCDOS_SCREEN this machine was given
  std::unique_ptr<CommandInterpreter> interpreter_;

  bool write_screen_file(const std::string& path);
  bool read_screen_file(const std::string& path, bool only_from_others);
};

} // namespace pc
