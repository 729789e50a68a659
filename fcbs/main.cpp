// fcbs: measures the FCB table DOS set up and records in fcbs.dat whether it
// holds at least 8 FCBs. No command line, no screen.
#include "fcb_table.h"
#include "machine.h"

int main(int, char** argv) {
  try {
    pc::Machine machine(pc::MachineOptions::from_host(argv[0]));
    int code = fcbs::RunProbe(machine);
    pc::Regs r;
    r.ax = uint16_t(0x4C00 | code);  // end through DOS
    machine.int21(r);
    return code;
  } catch (const pc::ProgramExit& e) {
    return e.code;
  }
}
