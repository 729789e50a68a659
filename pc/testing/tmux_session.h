// A program in a real terminal, for tests: a private tmux server (one per
// Session, so tests may run side by side) with one session "t" whose pane
// runs a command line. Keys go in through send-keys, the screen comes back
// through capture-pane; waits poll every 50 ms. POSIX only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "command.h"

namespace pc::tmux {

// tmux is installed.
bool available();

class Session {
public:
  // `name` begins the server's socket name (the process id and a count follow).
  explicit Session(const std::string& name = "kit");
  ~Session();  // ends the server and what runs in it
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  struct Start {
    int columns = 80, rows = 25;
    std::string folder;      // the command's working folder; empty: this process's
    bool keep_pane = false;  // the pane stays once the command ends (running() tells the end)
  };
  // Starts the command line (tmux hands it to the shell); false when tmux fails.
  bool start(const std::string& command_line, const Start& how);
  bool start(const std::string& command_line) { return start(command_line, Start{}); }

  // Any tmux command against this server, for example {"resize-window", "-t", "t", ...}.
  command::Result tmux(std::vector<std::string> args);

  // Keys by their tmux names, separated by blanks ("Up End", "C-y", "S-F1").
  void send(const std::string& keys);
  // Text typed as it is.
  void type(const std::string& text);

  std::string screen();               // the pane's rows, each ended by "\n"
  std::string screen_with_colours();  // the same with the SGR sequences of its colours
  std::string row(int n);             // row n (0-based) of the pane, "" past the last
  std::string format(const std::string& f);  // a tmux format, "#{alternate_on}", without its "\n"

  // Waits up to `seconds` until the screen satisfies `ok`; the last screen
  // read goes to *last.
  bool wait_for(const std::function<bool(const std::string&)>& ok, std::string* last = nullptr,
                int seconds = 10);
  bool wait_for_text(const std::string& text, std::string* last = nullptr, int seconds = 10);

  // The command still runs: the session is there and its pane not dead.
  bool running();
  // Waits up to `seconds` until the command has ended.
  bool wait_for_end(int seconds = 10);

private:
  std::string socket_;
};

// s in single quotes, for the shell that tmux hands a command line to.
std::string shell_quoted(const std::string& s);

// Row n (0-based) of a captured screen, "" past its last row.
std::string line_of(const std::string& screen, int n);

} // namespace pc::tmux
