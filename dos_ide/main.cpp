// quillet: the DOS editor and programming environment, run over pc/ in an
// xterm-compatible terminal.
#include <csignal>
#include <cstdio>
#include <string>

#include "machine.h"
#include "basic_runtime.h"
#include "emergency_save.h"
#include "state.h"
#include "startup.h"
#include "terminal.h"

int main(int argc, char** argv) {
  std::unique_ptr<pc::Backend> backend = pc::MakeTerminalBackend();
  if (!backend) {
    std::fprintf(stderr, "quillet: needs a terminal (standard input and output)\n");
    return 1;
  }
  pc::Machine machine(pc::MachineOptions::from_host(argv[0]), std::move(backend));
  quillet::attach(machine);
  // The DOS command line: the arguments as one tail, blank-separated.
  std::string command_line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) command_line += ' ';
    command_line += argv[i];
  }
  // A closed terminal or SIGTERM: unsaved changes go to NAME.save first.
  pc::DeferTerminationSignals();
  try {
    return quillet::RunQuillet(command_line);
  } catch (const pc::TerminationSignal& ending) {
    if (quillet::E.modified != 0) {
      std::string saved = quillet::WriteEmergencySave();
      if (saved.empty())
        std::fprintf(stderr, "quillet: %s; the unsaved changes could not be written\n", ending.what());
      else
        std::fprintf(stderr, "quillet: %s; the unsaved changes were written to %s\n", ending.what(),
                     saved.c_str());
    }
    if (ending.signal > 0) {
      std::signal(ending.signal, SIG_DFL);
      std::raise(ending.signal);
    }
    return 128 + ending.signal;
  }
}
