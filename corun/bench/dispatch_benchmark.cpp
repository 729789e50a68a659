// The dispatch loop on a tight PERFORM / GO TO / SET loop, reported as
// instructions per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "assembler.h"
#include "backend_stream.h"
#include "host.h"
#include "host_machine.h"
#include "machine.h"

namespace {

// Times a small assembled program run to completion over and over. The source is assembled once,
// outside the timed loop. Each iteration then builds a new machine on string streams and a virtual
// clock, loads the object, runs it and adds the instructions executed to a total.
const char* kLoop = R"(
.data
pcb:   .addr area, items, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, scratch
       .addr 0, ints, labels, 0
area:  .space 16
items: .space 16
scratch: .space 32
ints:  .word 0, 30000, 0
labels: .word 0
.code
       .program pcb, params
       perform p, pend, 1
       stop
p:     set_add #1, 0x1000
       goto q
q:     set_add #3, 0x1002, 0x1004
pend:  end_range
params: .byte 0, 0
id:    .byte "BENCH ", 0, 0
       .addr 0
)";

void BM_DispatchLoop(benchmark::State& state) {
  const toolchain::ObjectFile object = toolchain::assemble(kLoop, "bench").object;
  uint64_t instructions = 0;
  for (auto _ : state) {
    std::ostringstream out;
    std::istringstream in("");
    pc::Machine machine(pc::MachineOptions{}, std::make_unique<pc::StreamBackend>(out, in, std::make_unique<pc::VirtualClock>()));
    toolchain::MachinePort dos(machine);
    toolchain::Host host(dos);
    host.load({{"BENCH", object}});
    try {
      host.run();
    } catch (const pc::ProgramExit&) {
    }
    instructions += host.runtime().executed;
  }
  // kIsRate divides the total by the time measured for the loop, which includes building the
  // machine and loading the object, not just the dispatching.
  state.counters["instructions/s"] = benchmark::Counter(double(instructions), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DispatchLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
