#include "fuzz_case.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "assembler.h"
#include "backend_stream.h"
#include "host.h"
#include "host_machine.h"
#include "machine.h"

namespace toolchain_test {

namespace {
// A frame with every base slot set, so references reach real data; the
// fuzz bytes follow the descriptor. An overlay with a fix-up list and a
// second program give the segment loader and CALL something to find.
const char* kFrame = R"(
.data
pcb:   .addr d0, d1, 0x200, d3, d4, d5, d6, d7, d8, d9, d10, 0, d12, d13, d14, d15
       .addr save, ints, labels, occurs
d0: .space 64
d1: .space 64
d3: .space 16
d4: .space 16
d5: .space 16
d6: .space 16
d7: .space 16
d8: .space 16
d9: .space 16
d10: .space 16
d12: .space 16
d13: .space 16
d14: .space 16
d15: .space 32
save: .space 64
ints: .word 0, 1, 2, 3, 0xFFFF, 0x1003, 0, 0
labels: .word 0
       .addr 0x40
       .word 1
       .space 32
.code
       .program pcb, params
       .space 1024, 0x00
params: .byte 0, 0
id:    .byte "FUZZ  ", 0, 0
       .addr 0
occurs: .word 0x080A, 0x1000, 0, 0x000A, 0x1002, 1
fix:   .word 0, 0x4000, 0x0001, 0xFFFF
.overlay 1
       .addr fix
       .space 256, 0xE8
)";

// The case's disk: drive C: is a folder of its own, emptied after each
// case, so that whatever file statements the bytes make stay in it.
struct Scratch {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("cobolrt_fuzz_" + std::to_string(::getpid()));
  Scratch() { std::filesystem::create_directories(folder); }
  ~Scratch() {
    std::error_code e;
    std::filesystem::remove_all(folder, e);
  }
  void empty() {
    std::error_code e;
    for (auto it = std::filesystem::directory_iterator(folder, e); !e && it != std::filesystem::directory_iterator();
         it.increment(e))
      std::filesystem::remove_all(it->path(), e);
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

toolchain::ObjectFile frame() {
  static const toolchain::ObjectFile object = toolchain::assemble(kFrame, "frame").object;
  return object;
}
}  // namespace

int run_fuzz_case(const uint8_t* data, size_t size) {
  std::ostringstream out;
  std::istringstream in("");
  struct Empty {
    ~Empty() { scratch().empty(); }
  } empty_after;
  // The printer (DISPLAY UPON PRINTER, printer files) goes nowhere: no host
  // printer is reached from random code.
  pc::MachineOptions options;
  options.lpt1 = "/dev/null";
  options.drives = "C=" + scratch().folder.string();
  pc::Machine machine(options, std::make_unique<pc::StreamBackend>(out, in, std::make_unique<pc::VirtualClock>()));
  toolchain::MachinePort dos(machine);
  toolchain::Host host(dos);
  toolchain::ObjectFile program = frame();
  const size_t code_at = program.programs[0] + 6;
  for (size_t i = 0; i < size && i < 1024; ++i) program.code[code_at + i] = data[i];
  // The overlay holds the same bytes after its fix-up word.
  std::vector<uint8_t>& overlay = program.overlays[1];
  for (size_t i = 0; i < size && i + 2 < overlay.size(); ++i) overlay[i + 2] = data[i];
  if (!host.load({{"FUZZ", std::move(program)}}).empty()) return -2;
  host.runtime().instruction_budget = 5000;
  try {
    return host.run();
  } catch (const pc::ProgramExit& e) {
    return e.code;
  } catch (const cobolrt::BudgetExhausted&) {
    return -1;
  }
}

}  // namespace toolchain_test
