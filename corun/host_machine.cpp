#include "host_machine.h"

#include <string>

#include "backend_headless.h"

namespace toolchain {

namespace {
constexpr uint8_t kCtrlC = 0x03, kCtrlZ = 0x1A;
}

MachinePort::MachinePort(pc::Machine& machine) : machine_(machine) { install_break_handler(); }

MachinePort::MachinePort(pc::Machine& machine, std::ostream& out, std::istream& in)
    : machine_(machine), out_(&out), in_(&in) {
  install_break_handler();
}

MachinePort::~MachinePort() { machine_.console.set_break_handler(nullptr); }

void MachinePort::install_break_handler() {
  machine_.console.set_break_handler([this] { run_break_handler(); });
}

// What DOS does on Ctrl-C: INT 23h. The run-time's handler performs STOP
// RUN and does not come back; DOS's own IRET just lets the call go on.
void MachinePort::run_break_handler() {
  const pc::dos::FarPointer v = machine_.dos.vector(0x23);
  if (v.segment == pc::DosKernel::kIretSegment && v.offset == pc::DosKernel::kIretOffset) return;
  if (far_call_) far_call_(v.segment, v.offset);
}

// What the program wrote is shown at once: it may compute for long before
// it next waits for a key. On a terminal the keys typed meanwhile are
// collected too (a Ctrl-Break among them); a headless machine's script is
// played only when the program reads.
void MachinePort::show() {
  if (stream_mode()) return;
  if (dynamic_cast<pc::HeadlessBackend*>(&machine_.backend())) machine_.backend().present();
  else machine_.sync(0);
}

void MachinePort::int21(pc::Regs& r) {
  if (stream_mode() && stream_console(r)) return;
  const uint8_t f = r.ah();
  machine_.int21(r);
  if (f == 0x02 || f == 0x06 || f == 0x09 || f == 0x40) show();
}

void MachinePort::int10(pc::Regs& r) {
  machine_.int10(r);
  show();
}

int MachinePort::stream_input() {
  out_->flush();
  int c = in_->get();
  if (c == std::char_traits<char>::eof()) return kCtrlZ;
  return c == '\n' ? '\r' : c;
}

// The console functions in stream mode; false for every other function.
bool MachinePort::stream_console(pc::Regs& r) {
  switch (r.ah()) {
    case 0x01: {
      int c = stream_input();
      if (c == kCtrlC) run_break_handler();
      stream_output(uint8_t(c));
      r.set_al(uint8_t(c));
      return true;
    }
    case 0x02: stream_output(r.dl()); return true;
    case 0x06:
      if (r.dl() != 0xFF) { stream_output(r.dl()); return true; }
      r.set_al(uint8_t(stream_input()));
      r.set_zero(false);
      return true;
    case 0x07: r.set_al(uint8_t(stream_input())); return true;
    case 0x08: {
      int c = stream_input();
      if (c == kCtrlC) run_break_handler();
      r.set_al(uint8_t(c));
      return true;
    }
    case 0x09:
      for (uint16_t i = 0; i < 0xFFFF; ++i) {
        uint8_t c = machine_.memory.read8(r.ds, uint16_t(r.dx + i));
        if (c == '$') break;
        stream_output(c);
      }
      return true;
    case 0x0A: {
      const uint8_t max = machine_.memory.read8(r.ds, r.dx);
      std::string line;
      for (int c = stream_input(); c != '\r' && c != kCtrlZ; c = stream_input()) {
        if (c == kCtrlC) run_break_handler();
        if (line.size() + 1 < max) line += char(c);
      }
      machine_.memory.write8(r.ds, uint16_t(r.dx + 1), uint8_t(line.size()));
      machine_.memory.write_block(r.ds, uint16_t(r.dx + 2), line.data(), line.size());
      machine_.memory.write8(r.ds, uint16_t(r.dx + 2 + line.size()), '\r');
      stream_output('\r');
      stream_output('\n');
      return true;
    }
    default: return false;
  }
}

}  // namespace toolchain
