// The built-in command interpreter: internal commands, batch files and the
// DOS search for programs.
#include "command_interpreter.h"

#include <algorithm>
#include <cctype>

#include "exec_host.h"
#include "machine.h"
#include "text.h"

namespace pc {

namespace {

// A batch file run with CALL runs inside its caller's run_batch, on the C++ stack; this limit
// stops one that calls itself.
constexpr int kMostNestedBatches = 16;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

using text::upper;

// Blanks and line ends off both ends.
std::string_view trim(std::string_view s) { return text::trimmed(s, " \t\r\n"); }

// The first word of text and what follows it (blanks between skipped).
std::string_view first_word(std::string_view text, std::string_view& rest) {
  // text is a copy of the view, so a caller may pass one variable as both text and rest to step
  // through the words. Both results point into the caller's characters and last no longer than
  // those.
  text = trim(text);
  size_t end = 0;
  while (end < text.size() && !is_blank(text[end])) ++end;
  rest = trim(text.substr(end));
  return text.substr(0, end);
}

// Just the part after the last separator counts: in "V1.2\PROG" the dot belongs to the folder, so
// the name has no extension.
bool has_extension(std::string_view name) {
  size_t cut = name.find_last_of("\\/:");
  std::string_view base = cut == std::string_view::npos ? name : name.substr(cut + 1);
  return base.find('.') != std::string_view::npos;
}

} // namespace

CommandInterpreter::CommandInterpreter(Machine& machine, Exec& exec)
    : machine_(machine), exec_(exec) {}

// The error level and the environment survive a reset. The exit request must be cleared, since
// run_batch runs no line while it is set.
void CommandInterpreter::reset() {
  echo_ = true;
  exit_requested_ = false;
}

void CommandInterpreter::say(std::string_view text) {
  machine_.console.output(text);
  machine_.console.output("\r\n");
}

// ----- environment

const std::vector<std::string>& CommandInterpreter::environment() {
  // The environment is copied from DOS at its first use. From then on this copy is used, and SET
  // changes nothing else.
  if (!environment_loaded_) {
    environment_ = machine_.dos.environment();
    environment_loaded_ = true;
  }
  return environment_;
}

std::string CommandInterpreter::getenv(std::string_view name) {
  // The "=" is part of the comparison, so PATH does not match an entry PATHEXT=. A variable that
  // is not there gives "", the value that callers take as undefined.
  std::string key = upper(name) + "=";
  for (const auto& e : environment())
    if (upper(e.substr(0, key.size())) == key) return e.substr(key.size());
  return "";
}

void CommandInterpreter::setenv(std::string_view name, std::string_view value) {
  // Loads the copy before it is changed; otherwise the first later read would load it and lose the
  // change.
  environment();
  std::string key = upper(name) + "=";
  auto it = std::find_if(environment_.begin(), environment_.end(), [&](const std::string& e) {
    return upper(e.substr(0, key.size())) == key;
  });
  // An empty value removes the variable, so no entry is stored without a value.
  if (value.empty()) {
    if (it != environment_.end()) environment_.erase(it);
  } else if (it != environment_.end()) {
    *it = key + std::string(value);
  } else {
    environment_.push_back(key + std::string(value));
  }
}

// ----- the search for programs

void CommandInterpreter::split(std::string_view line, std::string& program, std::string& tail) {
  // Separators before the word are dropped, but the one that ends it stays at the front of tail:
  // "PROG,A" gives "PROG" and ",A". "/" does not end the word, so "PROG/X" stays whole.
  size_t i = 0;
  while (i < line.size() && (is_blank(line[i]) || line[i] == ',' || line[i] == ';' || line[i] == '='))
    ++i;
  size_t j = i;
  while (j < line.size() && !is_blank(line[j]) &&
         std::string_view(",;=+<>|").find(line[j]) == std::string_view::npos)
    ++j;
  program = std::string(line.substr(i, j - i));
  tail = std::string(line.substr(j));
}

// Builds the list of folders and the list of file names, then tries them folder by folder. The
// first file that exists decides the result, even when it cannot be run; with none, the default
// Program comes back.
CommandInterpreter::Program CommandInterpreter::find(std::string_view name) const {
  Program found;
  if (name.empty()) return found;
  std::vector<std::string> folders;
  std::string base(name);
  size_t cut = name.find_last_of("\\/:");
  // A name with a folder or drive is looked for there alone, without PATH.
  if (cut != std::string_view::npos) {
    folders.emplace_back(name.substr(0, cut + 1));
    base = std::string(name.substr(cut + 1));
  } else {
    // The empty folder stands for the current directory, which is searched before PATH.
    folders.emplace_back("");
    // PATH: DOS folders separated by ";", or, when the value holds no ";"
    // and no drive letter, host folders separated by ":".
    std::string path = const_cast<CommandInterpreter*>(this)->getenv("PATH");
    // "C:\BIN" is taken as DOS form by its drive letter although it has no ";", while
    // "/usr/bin:/bin" is split at ":".
    bool dos_form = path.find(';') != std::string::npos ||
                    (path.size() >= 2 && path[1] == ':' && std::isalpha(uint8_t(path[0])));
    char separator = dos_form ? ';' : ':';
    size_t start = 0;
    while (start < path.size()) {
      size_t end = path.find(separator, start);
      if (end == std::string::npos) end = path.size();
      std::string entry(trim(std::string_view(path).substr(start, end - start)));
      start = end + 1;
      if (entry.empty()) continue;
      if (!dos_form) {
        // The search below works on DOS paths, so a host folder is translated first and left out
        // when it has no DOS path.
        entry = machine_.disk.dos_path_of(entry);
        if (entry.empty()) continue;
      }
      folders.push_back(entry);
    }
  }
  if (base.empty()) return found;
  std::vector<std::string> names;
  // A given extension is the one tried. Without it, .COM goes before .EXE and .BAT within a
  // folder, but an earlier folder wins over a better extension in a later one.
  if (has_extension(base)) names.push_back(base);
  else
    for (const char* ext : {".COM", ".EXE", ".BAT"}) names.push_back(base + ext);

  for (const auto& folder : folders) {
    for (const auto& n : names) {
      std::string dos = folder;
      // No backslash is added to an empty folder, which would then mean the root, nor after "C:",
      // which means the current directory of that drive.
      if (!dos.empty() && dos.back() != '\\' && dos.back() != '/' && dos.back() != ':') dos += '\\';
      dos += n;
      std::string host;
      uint8_t attributes = 0;
      if (machine_.disk.host_path(dos, host) != 0) continue;
      // A directory whose name fits does not end the search.
      if (machine_.disk.get_attributes(dos, attributes) != 0) continue;
      if (attributes & attr::kDirectory) continue;
      found.host_path = host;
      // The host's own test comes first, so a file it can execute is started as a program even if
      // its name ends in .BAT.
      if (exec_host::is_host_executable(host)) found.kind = Kind::kHostProgram;
      else if (upper(n).ends_with(".BAT")) found.kind = Kind::kBatch;
      else found.kind = Kind::kUnrunnable;
      return found;
    }
  }
  return found;
}

// ----- running a line

int CommandInterpreter::run_line(std::string_view line) {
  // Takes one line from its command word to the end. Special spellings are tried first, then a
  // drive letter, then the internal commands, and last the search for a program. The result is the
  // error level, or -1 when a program or batch file could not be started.
  line = trim(line);
  while (!line.empty() && line.front() == '@') line = trim(line.substr(1));
  if (line.empty()) return errorlevel_;
  std::string name, tail;
  split(line, name, tail);
  std::string command = upper(name);
  std::string_view args = trim(tail);

  // "ECHO." and "CD.." have no blank after the command word.
  if (command.starts_with("ECHO.") || command.starts_with("ECHO/")) {
    // The text is cut from the name as typed, not from its upper-case copy: "ECHO.Hello you"
    // splits into "ECHO.Hello" and " you" and prints "Hello you".
    say(std::string(name.substr(5)) + tail);
    return errorlevel_;
  }
  if ((command.starts_with("CD") && command.size() > 2 && (command[2] == '.' || command[2] == '\\')) ||
      (command.starts_with("CHDIR") && command.size() > 5 && (command[5] == '.' || command[5] == '\\'))) {
    // The second letter tells CD from CHDIR: "CD.." leaves "..", and "CHDIR\DOS" leaves "\DOS".
    std::string target = name.substr(command[1] == 'D' ? 2 : 5);
    if (machine_.disk.change_directory(target) != 0) say("Invalid directory");
    return errorlevel_;
  }

  if (command.size() == 2 && command[1] == ':' && std::isalpha(uint8_t(command[0]))) {
    // Drives count from 0, so "B:" selects 1; upper has already made the letter a capital.
    if (machine_.disk.select_drive(command[0] - 'A') != 0) say("Invalid drive");
    return errorlevel_;
  }

  // The internal commands by their word; any other word names a program.
  using Run = int (CommandInterpreter::*)(const Command&);
  struct Internal {
    std::string_view word;
    Run run;
  };
  // The whole word has to match, so "TYPE.COM" or a name with a folder gets past this table to the
  // program search.
  static constexpr Internal kInternal[] = {
      {"REM", &CommandInterpreter::remark},
      {"ECHO", &CommandInterpreter::echo},
      {"SET", &CommandInterpreter::set},
      {"CD", &CommandInterpreter::change_directory},
      {"CHDIR", &CommandInterpreter::change_directory},
      {"MD", &CommandInterpreter::make_directory},
      {"MKDIR", &CommandInterpreter::make_directory},
      {"RD", &CommandInterpreter::remove_directory},
      {"RMDIR", &CommandInterpreter::remove_directory},
      {"DEL", &CommandInterpreter::erase},
      {"ERASE", &CommandInterpreter::erase},
      {"TYPE", &CommandInterpreter::type},
      {"CLS", &CommandInterpreter::clear_screen},
      {"PAUSE", &CommandInterpreter::pause},
      {"EXIT", &CommandInterpreter::leave},
      {"IF", &CommandInterpreter::if_command},
      {"GOTO", &CommandInterpreter::go_to},
      {"SHIFT", &CommandInterpreter::shift},
      {"CALL", &CommandInterpreter::call},
  };
  for (const Internal& internal : kInternal)
    if (command == internal.word) return (this->*internal.run)(Command{tail, std::string(args)});
  return run_program(name, tail, false);
}

// ----- the internal commands

int CommandInterpreter::remark(const Command&) { return errorlevel_; }

// ON and OFF are recognised in the trimmed text, but the message comes from tail, so blanks beyond
// the first are kept: "ECHO" with three blanks before "hi" prints two blanks and "hi".
int CommandInterpreter::echo(const Command& c) {
  std::string word = upper(c.args);
  if (c.args.empty()) say(echo_ ? "ECHO is on" : "ECHO is off");
  else if (word == "ON") echo_ = true;
  else if (word == "OFF") echo_ = false;
  else say(c.tail.substr(1));  // the blank after ECHO is not echoed
  return errorlevel_;
}

// Without an argument it lists the variables, with a bare name it shows one, and with "=" it sets
// or removes one.
int CommandInterpreter::set(const Command& c) {
  std::string_view args = c.args;
  if (args.empty()) {
    for (const auto& e : environment()) say(e);
    return errorlevel_;
  }
  size_t eq = args.find('=');
  if (eq == std::string_view::npos) {
    std::string value = getenv(args);
    if (value.empty()) say("Environment variable " + std::string(args) + " not defined");
    else say(upper(args) + "=" + value);
    return errorlevel_;
  }
  // Blanks around the name are dropped, those after "=" belong to the value: "SET A= b" stores "
  // b". "SET A=" removes A.
  setenv(trim(args.substr(0, eq)), args.substr(eq + 1));
  return errorlevel_;
}

int CommandInterpreter::change_directory(const Command& c) {
  std::string_view args = c.args;
  std::string dir;
  // Nothing or just a drive, such as "B:", asks for the current directory and changes nothing.
  if (args.empty() || (args.size() == 2 && args[1] == ':')) {
    int drive = args.empty() ? machine_.disk.current_drive() : std::toupper(uint8_t(args[0])) - 'A';
    int e = machine_.disk.current_directory(drive, dir);
    if (e == 0) say(dir);
    else say(e == 21 ? "Drive not ready" : "Invalid drive");
  } else if (machine_.disk.change_directory(args) != 0) {
    say("Invalid directory");
  }
  return errorlevel_;
}

int CommandInterpreter::make_directory(const Command& c) {
  if (c.args.empty() || machine_.disk.make_directory(c.args) != 0) say("Unable to create directory");
  return errorlevel_;
}

int CommandInterpreter::remove_directory(const Command& c) {
  if (c.args.empty() || machine_.disk.remove_directory(c.args) != 0)
    say("Invalid path, not directory,\r\nor directory not empty");
  return errorlevel_;
}

int CommandInterpreter::erase(const Command& c) {
  std::string_view rest;
  std::string target(first_word(c.args, rest));
  if (target.empty()) {
    say("Required parameter missing");
    return errorlevel_;
  }
  // The search starts before anything is removed, so a pattern without a match is reported once. A
  // file that cannot be removed is reported and the loop goes on with the next.
  FindState search;
  FindEntry entry;
  if (machine_.disk.find_first(target, 0, search, entry) != 0) {
    say("File not found");
    return errorlevel_;
  }
  // The search gives bare file names, so the folder of the pattern is put back in front:
  // "TMP\*.BAK" finding A.BAK removes "TMP\A.BAK".
  size_t cut = target.find_last_of("\\/:");
  std::string folder = cut == std::string::npos ? "" : target.substr(0, cut + 1);
  do {
    if (machine_.disk.remove(folder + entry.name) != 0) say("Access denied - " + entry.name);
  } while (machine_.disk.find_next(search, entry) == 0);
  return errorlevel_;
}

int CommandInterpreter::type(const Command& c) {
  std::string_view rest;
  std::string target(first_word(c.args, rest));
  uint16_t h;
  if (target.empty() || machine_.disk.open(target, open_mode::kRead, h) != 0) {
    say("File not found - " + target);
    return errorlevel_;
  }
  char buffer[512];
  size_t done = 0;
  while (machine_.disk.read(h, buffer, sizeof buffer, done) == 0 && done > 0) {
    std::string_view chunk(buffer, done);
    size_t sub = chunk.find('\x1a');  // a text file ends at its SUB
    // Without a SUB the position is npos and the whole chunk is printed. With one the loop is left
    // by break, so the handle is still closed below.
    machine_.console.output(chunk.substr(0, sub));
    if (sub != std::string_view::npos) break;
  }
  machine_.disk.close(h);
  return errorlevel_;
}

int CommandInterpreter::clear_screen(const Command&) {
  machine_.video.clear(0x07);
  return errorlevel_;
}

int CommandInterpreter::pause(const Command&) {
  machine_.console.output("Press any key to continue . . .");
  // An extended key arrives as 0 and then its scan code; the second read takes the scan code,
  // which would otherwise be left as the next input.
  if (machine_.console.read_char_no_echo() == 0) machine_.console.read_char_no_echo();
  machine_.console.output("\r\n");
  return errorlevel_;
}

int CommandInterpreter::leave(const Command&) {
  // Just a request: the flag is shared by all nested batch files, so each run_batch loop stops
  // before its next line.
  exit_requested_ = true;
  return errorlevel_;
}

int CommandInterpreter::if_command(const Command& c) { return internal_if(c.args); }

int CommandInterpreter::go_to(const Command& c) {
  // The jump is noted here and made by run_batch once this line has returned. At the prompt there
  // is no batch file and GOTO does nothing; an empty label makes no jump either.
  if (batch_) {
    std::string_view rest;
    std::string_view label = first_word(c.args, rest);
    while (!label.empty() && label.front() == ':') label.remove_prefix(1);
    batch_->jump_to = upper(label);
  }
  return errorlevel_;
}

int CommandInterpreter::shift(const Command&) {
  // The name at index 0 goes too: after one SHIFT of {GO, a, b}, %0 is a and %1 is b.
  if (batch_ && !batch_->arguments.empty()) batch_->arguments.erase(batch_->arguments.begin());
  return errorlevel_;
}

// The words after CALL go straight to the program search, so an internal command cannot be called
// this way. The true makes a batch file run nested and return here, instead of replacing the
// caller.
int CommandInterpreter::call(const Command& c) {
  std::string called, called_tail;
  split(c.args, called, called_tail);
  if (called.empty()) return errorlevel_;
  return run_program(called, called_tail, true);
}

// Works out the condition and hands the rest of the line to run_line, so the command may be
// another IF. When the condition does not hold, the error level stays as it is.
int CommandInterpreter::internal_if(std::string_view tail) {
  std::string_view text = trim(tail), rest;
  std::string_view word = first_word(text, rest);
  bool negate = false;
  if (upper(word) == "NOT") {
    negate = true;
    text = rest;
    word = first_word(text, rest);
  }
  bool condition = false;
  std::string key = upper(word);
  if (key == "EXIST") {
    std::string_view name = first_word(rest, rest);
    FindState search;
    FindEntry entry;
    condition = !name.empty() && machine_.disk.find_first(name, 0, search, entry) == 0;
  } else if (key == "ERRORLEVEL") {
    std::string_view number = first_word(rest, rest);
    int n = 0;
    // At most three digits are accepted, which keeps n at 999 or below.
    bool digits = !number.empty() && number.size() <= 3;
    for (char c : number) {
      if (!std::isdigit(uint8_t(c))) digits = false;
      else n = n * 10 + (c - '0');
    }
    if (!digits) {
      say("Syntax error");
      return errorlevel_;
    }
    // True from n upwards: with error level 3, "IF ERRORLEVEL 2" holds. Batch files therefore test
    // the higher levels first.
    condition = errorlevel_ >= n;
  } else {
    // string1==string2 command: the strings hold no blanks
    size_t eq = text.find("==");
    if (eq == std::string_view::npos) {
      say("Syntax error");
      return errorlevel_;
    }
    // The left side is all before "==", trimmed, and the right side is one word: "a == b echo hi"
    // compares "a" with "b" and leaves "echo hi". Case matters here.
    std::string_view left = trim(text.substr(0, eq));
    std::string_view right = first_word(text.substr(eq + 2), rest);
    condition = left == right;
  }
  if (condition != negate) return run_line(rest);
  return errorlevel_;
}

// ----- programs and batch files

int CommandInterpreter::run_program(const std::string& name, const std::string& tail, bool called) {
  // Failures print their message and return -1 without touching the error level, so a later IF
  // ERRORLEVEL still sees the last program's code.
  Program p = find(name);
  switch (p.kind) {
    case Kind::kMissing:
      say("Bad command or file name");
      return -1;
    case Kind::kUnrunnable:
      say("EXEC failure");  // a file of that name, but no program of this system
      return -1;
    case Kind::kBatch: {
      // The name as typed becomes %0, and the words of the tail become %1 onwards.
      std::vector<std::string> arguments{name};
      std::string_view rest = tail;
      for (std::string_view w = first_word(rest, rest); !w.empty(); w = first_word(rest, rest))
        arguments.emplace_back(w);
      if (batch_ && !called) {  // without CALL the new batch file takes over
        // The new file is loaded beside the running one, so a failed load leaves the old batch as
        // it was. On success it replaces the contents of *batch_, and the run_batch loop already
        // at work goes on with the new lines: no deeper nesting, and no way back to the old file.
        Batch next;
        if (!load_batch(p.host_path, next)) {
          say("Batch file missing");
          return -1;
        }
        next.arguments = std::move(arguments);
        *batch_ = std::move(next);
        batch_->chained = true;
        return errorlevel_;
      }
      return run_batch(p.host_path, std::move(arguments));
    }
    case Kind::kHostProgram: {
      std::vector<std::string> arguments;
      std::string_view argument = trim(tail);
      // The whole tail is passed as a single argument, not split at blanks; an empty tail passes
      // none.
      if (!argument.empty()) arguments.emplace_back(argument);
      int code = exec_.start_program(p.host_path, arguments);
      if (code < 0) {
        say("EXEC failure");
        return -1;
      }
      errorlevel_ = code;
      return code;
    }
  }
  return -1;
}

// Reads the whole file into lines through the emulated disk, which takes DOS paths, so the host
// path is translated back first. Returns false if the file has no DOS path or cannot be opened.
bool CommandInterpreter::load_batch(const std::string& host_path, Batch& batch) {
  std::string dos = machine_.disk.dos_path_of(host_path);
  uint16_t h;
  if (dos.empty() || machine_.disk.open(dos, open_mode::kRead, h) != 0) return false;
  std::string text;
  char buffer[4096];
  size_t done = 0;
  while (machine_.disk.read(h, buffer, sizeof buffer, done) == 0 && done > 0) text.append(buffer, done);
  machine_.disk.close(h);
  // A SUB ends the text; what follows it never becomes a line.
  size_t sub = text.find('\x1a');
  if (sub != std::string::npos) text.resize(sub);
  batch.lines.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line end still counts: "a", CR, LF, "b" gives the lines "a" and "b".
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    batch.lines.push_back(line);
    start = end + 1;
  }
  return true;
}

// Fills in arguments and variables in one pass, so a "%" inside an inserted value is not expanded
// again. With %1 = x, "echo %1 %%" becomes "echo x %".
std::string CommandInterpreter::expand(std::string_view line) const {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '%') {
      out += line[i];
      continue;
    }
    if (i + 1 >= line.size()) break;  // a lone "%" at the end is dropped
    char next = line[i + 1];
    if (next == '%') {
      out += '%';
      ++i;
    } else if (std::isdigit(uint8_t(next))) {
      // A single digit is read, so %10 is %1 followed by "0". An argument that was not given
      // leaves nothing.
      size_t n = size_t(next - '0');
      if (batch_ && n < batch_->arguments.size()) out += batch_->arguments[n];
      ++i;
    } else {
      size_t close = line.find('%', i + 1);
      if (close == std::string_view::npos) break;  // DOS drops an unclosed name
      // getenv may load the environment on first use and so is not const. An undefined name
      // inserts nothing.
      out += const_cast<CommandInterpreter*>(this)->getenv(line.substr(i + 1, close - i - 1));
      i = close;
    }
  }
  return out;
}

int CommandInterpreter::run_batch(const std::string& host_path, std::vector<std::string> arguments) {
  if (depth_ >= kMostNestedBatches) {
    say("Batch files nested too deeply");
    return -1;
  }
  Batch batch;
  if (!load_batch(host_path, batch)) {
    say("Batch file missing");
    return -1;
  }
  batch.arguments = std::move(arguments);
  // The caller's batch is kept here and put back at the end. batch is a local object, so batch_
  // must not point at it after the return; the loop is therefore left by break, not by return.
  Batch* outer = batch_;
  batch_ = &batch;
  ++depth_;
  while (batch.next < batch.lines.size() && !exit_requested_) {
    // next moves on before the line runs, so a GOTO or a batch file taking over can set a new
    // position afterwards.
    std::string_view raw = trim(batch.lines[batch.next++]);
    if (raw.empty() || raw.front() == ':') continue;  // a label
    // line is a copy of its own; raw points into batch.lines, which a batch file taking over
    // replaces while the line is running.
    std::string line = expand(raw);
    bool quiet = !line.empty() && line.front() == '@';
    if (echo_ && !quiet) {
      std::string prompt;
      machine_.disk.current_directory(machine_.disk.current_drive(), prompt);
      say(prompt + ">" + line);
    }
    run_line(line);
    if (!batch.jump_to.empty()) {
      std::string label = batch.jump_to;
      batch.jump_to.clear();
      bool found = false;
      // The search starts at the top, so jumps go backwards as well and the first of two equal
      // labels wins. One word is compared: ":END of job" answers to END.
      for (size_t i = 0; i < batch.lines.size(); ++i) {
        std::string_view l = trim(batch.lines[i]);
        if (l.empty() || l.front() != ':') continue;
        std::string_view rest;
        if (upper(first_word(l.substr(1), rest)) == label) {
          // The loop continues with the line after the label.
          batch.next = i + 1;
          found = true;
          break;
        }
      }
      if (!found) {
        say("Label not found");
        break;
      }
    }
  }
  --depth_;
  batch_ = outer;
  return errorlevel_;
}

} // namespace pc
