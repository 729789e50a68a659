#include "host_machine.h"

namespace toolchain {

MachinePort::MachinePort(pc::Machine& machine) : machine_(machine) {
  machine_.console.set_break_handler([this] { run_break_handler(); });
}

MachinePort::~MachinePort() { machine_.console.set_break_handler(nullptr); }

// What DOS does on Ctrl-C: INT 23h. The run-time's handler performs STOP
// RUN and does not come back; DOS's own IRET just lets the call go on.
void MachinePort::run_break_handler() {
  const pc::dos::FarPointer v = machine_.dos.vector(0x23);
  if (v.segment == pc::DosKernel::kIretSegment && v.offset == pc::DosKernel::kIretOffset) return;
  if (far_call_) far_call_(v.segment, v.offset);
}

// What the program wrote is shown at once: it may compute for long before
// it next waits for a key.
void MachinePort::int21(pc::Regs& r) {
  const uint8_t f = r.ah();
  machine_.int21(r);
  if (f == 0x02 || f == 0x06 || f == 0x09 || f == 0x40) machine_.backend().show_output();
}

void MachinePort::int10(pc::Regs& r) {
  machine_.int10(r);
  machine_.backend().show_output();
}

}  // namespace toolchain
