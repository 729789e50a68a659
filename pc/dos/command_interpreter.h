// The built-in command interpreter: what runs a command line when COMSPEC
// is not set. It knows the internal commands CD, CHDIR, CLS, DEL, ERASE,
// ECHO, EXIT, MD, MKDIR, PAUSE, RD, RMDIR, REM, SET, TYPE and "X:" (select a
// drive), and in batch files also CALL, GOTO, IF and SHIFT; everything else
// is a program, found as DOS finds it and started with its command tail.
// Its messages go to the DOS console.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pc {

class Machine;
class Exec;

class CommandInterpreter {
public:
  CommandInterpreter(Machine& machine, Exec& exec);

  // One command line: an internal command, a batch file or a program.
  // Returns the errorlevel after it; -1 when the program was not found or
  // could not be started.
  int run_line(std::string_view line);
  // Sets up for a new top-level command: ECHO on, no EXIT pending.
  void reset();

  // Splits a command line as DOS does: the program name ends at a blank or
  // one of ",;=+<>|"; the tail is the rest, its leading blank kept.
  static void split(std::string_view line, std::string& program, std::string& tail);

  enum class Kind { kMissing, kHostProgram, kBatch, kUnrunnable };
  struct Program {
    Kind kind = Kind::kMissing;
    std::string host_path;
  };
  // Finds a program: the name as given when it has an extension, else with
  // .COM, .EXE and .BAT; in its own folder when it names one, else in the
  // current directory and then along PATH.
  Program find(std::string_view name) const;

  // The environment the interpreter keeps and hands to its children; it
  // starts as the DOS environment.
  const std::vector<std::string>& environment();
  std::string getenv(std::string_view name);  // name in any case; "" when absent
  void setenv(std::string_view name, std::string_view value);  // empty value: removes

  int errorlevel() const { return errorlevel_; }

private:
  struct Batch {
    std::vector<std::string> lines;
    std::vector<std::string> arguments;  // %0 (the name as typed), %1, ...
    size_t next = 0;
    std::string jump_to;                 // GOTO's label, taken after the line
    bool chained = false;                // a batch file ran without CALL
  };

  // An internal command's words: the tail after the command word (its
  // leading blank kept) and the arguments (the tail without blanks and
  // line ends around it).
  struct Command {
    std::string tail;
    std::string args;
  };
  // The internal commands, found by their word in the table of run_line.
  int remark(const Command& c);
  int echo(const Command& c);
  int set(const Command& c);
  int change_directory(const Command& c);
  int make_directory(const Command& c);
  int remove_directory(const Command& c);
  int erase(const Command& c);
  int type(const Command& c);
  int clear_screen(const Command& c);
  int pause(const Command& c);
  int leave(const Command& c);  // EXIT
  int if_command(const Command& c);
  int go_to(const Command& c);
  int shift(const Command& c);
  int call(const Command& c);

  int run_program(const std::string& name, const std::string& tail, bool called);
  int run_batch(const std::string& host_path, std::vector<std::string> arguments);
  bool load_batch(const std::string& host_path, Batch& batch);
  std::string expand(std::string_view line) const;
  int internal_if(std::string_view tail);
  void say(std::string_view text);       // to the console, CR LF after it

  Machine& machine_;
  Exec& exec_;
  std::vector<std::string> environment_;
  bool environment_loaded_ = false;
  int errorlevel_ = 0;
  bool echo_ = true;
  bool exit_requested_ = false;
  Batch* batch_ = nullptr;  // the batch file running now
  int depth_ = 0;           // batch files nested through CALL
};

} // namespace pc
