// corun FILE [ARGUMENTS]: runs an object file or a linked program. A linked
// NAME.exe is this program with the image appended, so it runs by itself:
// its arguments become the program's command line.
//
// The program runs on one emulated PC. On a terminal (standard input and
// output both terminals) its console is the emulated screen; otherwise the
// machine gets the stream backend: console output is plain text lines on
// standard output (what reaches the text page too) and console input comes
// from standard input.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "backend_stream.h"
#include "host.h"
#include "host_machine.h"
#include "machine.h"
#include "program_image.h"
#include "program_path.h"
#include "terminal.h"
#include "tool_options.h"

namespace {

const toolchain::ToolText kTool = {
    "corun", "corun [-t] FILE [ARGUMENTS]",
    "Runs an object file or a linked program on the emulated PC; ARGUMENTS\n"
    "become the program's command line. On a terminal the program's console\n"
    "is the emulated screen, otherwise plain text on standard output and\n"
    "standard input. A linked NAME.exe runs by itself and hands all its\n"
    "arguments to its program.\n",
    {{"-t", "trace start, lines, stop and return on standard error"}}};

// Redirected, a program runs on the host's clock, or on a virtual one from
// the moment PCDOS_CLOCK names (for output that is the same on every run).
std::unique_ptr<pc::Clock> stream_clock() {
  const char* moment = std::getenv("PCDOS_CLOCK");
  if (!moment) return nullptr;
  if (auto start = pc::ParseClockMoment(moment)) return std::make_unique<pc::VirtualClock>(*start);
  std::cerr << "corun: PCDOS_CLOCK=" << moment << " is not a moment YYYY-MM-DD HH:MM:SS; the host's clock runs\n";
  return nullptr;
}

int run(const char* argv0, std::vector<toolchain::NamedObject> programs, const std::string& command_line,
        bool trace) {
  pc::MachineOptions options = pc::MachineOptions::from_host(argv0);
  std::unique_ptr<pc::Backend> terminal = pc::MakeTerminalBackend(/*interrupt_is_break=*/true);
  if (!terminal) {
    // Without the screen there is no page to hand over: what the program
    // writes goes to standard output, where a parent collects it.
    const std::string key = std::string(pc::Exec::kScreenVariable) + "=";
    std::erase_if(options.environment, [&](const std::string& e) { return e.rfind(key, 0) == 0; });
  }
  std::unique_ptr<pc::Backend> backend =
      terminal ? std::move(terminal) : std::make_unique<pc::StreamBackend>(std::cout, std::cin, stream_clock());
  pc::Machine machine(std::move(options), std::move(backend));
  toolchain::MachinePort port(machine);
  toolchain::Host host(port);
  if (trace) host.trace_to(&std::cerr);
  std::string e = host.load(std::move(programs));
  if (!e.empty()) { std::cerr << "corun: " << e << "\n"; return 2; }
  machine.dos.set_command_tail(command_line);
  int status;
  try {
    status = host.run(command_line);
  } catch (const pc::ProgramExit& exit) {
    status = exit.code;
  }
  std::cout.flush();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  toolchain::set_binary_standard_streams();
  std::vector<uint8_t> self;
  std::string error;
  auto join = [&](int from) {
    std::string s;
    for (int i = from; i < argc; ++i) s += (s.empty() ? "" : " ") + std::string(argv[i]);
    return s;
  };
  if (toolchain::read_file(toolchain::program_path(argv[0]), self) && toolchain::has_image(self)) {
    auto programs = toolchain::unpack_image(self, &error);
    if (!programs) { std::cerr << argv[0] << ": " << error << "\n"; return 2; }
    return run(argv[0], std::move(*programs), join(1), false);
  }
  int first = 1;
  bool trace = false;
  if (argc > 1 && std::string(argv[1]) == "-t") { trace = true; first = 2; }
  // The options before FILE; what follows FILE is the program's.
  if (std::optional<int> status =
          toolchain::answer_standard_options(argv + 1, argv + std::min(first + 1, argc), kTool))
    return *status;
  if (first >= argc) { std::cerr << "usage: " << kTool.usage << "\n"; return 2; }
  std::string path = argv[first];
  std::vector<uint8_t> bytes;
  if (!toolchain::read_file(path, bytes)) { std::cerr << "corun: cannot read " << path << "\n"; return 2; }
  std::vector<toolchain::NamedObject> programs;
  if (toolchain::has_image(bytes)) {
    auto p = toolchain::unpack_image(bytes, &error);
    if (!p) { std::cerr << "corun: " << path << ": " << error << "\n"; return 2; }
    programs = std::move(*p);
  } else {
    auto o = toolchain::ObjectFile::parse(bytes, &error);
    if (!o) { std::cerr << "corun: " << path << ": " << error << "\n"; return 2; }
    programs.push_back({toolchain::program_name(path), std::move(*o)});
  }
  return run(argv[0], std::move(programs), join(first + 1), trace);
}
