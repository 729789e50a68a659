// quillet: the DOS editor and programming environment, run over pc/ in an
// xterm-compatible terminal.
#include <cstdio>
#include <string>

#include "machine.h"
#include "basic_runtime.h"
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
  return quillet::RunQuillet(command_line);
}
