// The probe's run: measure, then write fcbs.dat through DOS (create or
// truncate, write the 3 bytes, close).
#include <cstring>

#include "fcb_table.h"
#include "machine.h"

namespace fcbs {

namespace {

constexpr char kFileName[] = "fcbs.dat";

// "DOS error 5 (access denied)"
std::string dos_error(uint16_t code) {
  const char* what = code == 3 ? "path not found" : code == 4 ? "too many open files" :
                     code == 5 ? "access denied" : code == 15 ? "invalid drive" :
                     code == 19 ? "write protected" : code == 21 ? "drive not ready" :
                     code == 29 ? "write fault" : nullptr;
  std::string s = "DOS error " + std::to_string(code);
  return what ? s + " (" + what + ")" : s;
}

} // namespace

int RunProbe(pc::Machine& machine) {
  std::optional<FcbTable> table = MeasureFcbTable(machine);
  if (!table) return 1;  // nothing is written, nothing is shown

  // The file name and the text go through DOS from a paragraph of our own.
  pc::Regs r;
  r.ax = 0x4800;
  r.bx = 1;
  machine.int21(r);
  if (r.carry()) {
    machine.warnings() << "fcbs: no memory for writing " << kFileName << ": " << dos_error(r.ax)
                       << "\n";
    return 2;
  }
  uint16_t buffer = r.ax;
  machine.memory.write_asciiz(buffer, 0, kFileName);
  const char text[] = {table->enough ? '1' : '0', '\r', '\n'};
  machine.memory.write_block(buffer, 12, text, sizeof text);

  r = {};
  r.ax = 0x3C00;  // create or truncate
  r.cx = 0;       // normal attributes
  r.ds = buffer;
  r.dx = 0;
  machine.int21(r);
  if (r.carry()) {
    machine.warnings() << "fcbs: cannot create " << kFileName << " in the current directory: "
                       << dos_error(r.ax) << "\n";
    return 2;
  }
  uint16_t handle = r.ax;

  r = {};
  r.ax = 0x4000;
  r.bx = handle;
  r.cx = sizeof text;
  r.ds = buffer;
  r.dx = 12;
  machine.int21(r);
  bool written = !r.carry() && r.ax == sizeof text;
  uint16_t write_error = r.carry() ? r.ax : 0;

  r = {};
  r.ax = 0x3E00;
  r.bx = handle;
  machine.int21(r);
  bool closed = !r.carry();
  uint16_t close_error = r.ax;

  if (!written) {
    machine.warnings() << "fcbs: cannot write " << kFileName << ": "
                       << (write_error ? dos_error(write_error) : std::string("the disk is full"))
                       << "\n";
    return 2;
  }
  if (!closed) {
    machine.warnings() << "fcbs: cannot close " << kFileName << ": " << dos_error(close_error)
                       << "\n";
    return 2;
  }
  return 0;
}

} // namespace fcbs
