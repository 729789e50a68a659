/*
 * Builds the emulated PC from its options and passes each software interrupt to the component that
 * serves it. Every component is constructed with a reference to this one machine. After
 * construction, callers issue interrupts through a register set, while sync presents the screen,
 * collects input and then calls bios.ticks().
 */
#include "machine.h"

#include <cstdlib>
#include <iostream>

#include "backend_headless.h"
#include "exec_host.h"

namespace pc {

MachineOptions MachineOptions::from_host(const char* argv0) {
  MachineOptions o;
  o.environment = exec_host::environment();
  if (const char* v = std::getenv("PCDOS_CONFIG")) o.config_path = v;
  if (const char* v = std::getenv("PCDOS_DRIVES")) o.drives = v;
  if (const char* v = std::getenv("PCDOS_LPT1")) o.lpt1 = v;
  if (argv0) o.program_path = argv0;
  return o;
}

// Members initialise in declaration order: options come first because warnings(), called while the
// configuration loads, already reads them. The backend is attached in the body, once all
// components exist.
Machine::Machine(MachineOptions opts, std::unique_ptr<Backend> backend)
    : options(std::move(opts)),
      config(Config::load(options.config_path, warnings())),
      backend_(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()),
      dos(*this), bios(*this), video(*this), keyboard(*this), sound(*this),
      console(*this), disk(*this), printer(*this), exec(*this) {
  backend_->attach(*this);
}

Machine::~Machine() = default;

std::ostream& Machine::warnings() const {
  return options.warnings ? *options.warnings : std::cerr;
}

void Machine::int10(Regs& r) { video.int10(r); }
void Machine::int1a(Regs& r) { bios.int1a(r); }
void Machine::int20(Regs& r) { dos.int20(r); }
void Machine::int16(Regs& r) { keyboard.int16(r); }

// The first component to return true ends the search, so the order decides between two that would
// claim the same function.
void Machine::int21(Regs& r) {
  if (dos.int21(r) || console.int21(r) || disk.int21(r) || exec.int21(r) ||
      printer.int21(r) || keyboard.int21(r) || video.int21(r))
    return;
  r.fail(1);  // invalid function number
}

void Machine::sync(int timeout_ms) {
  backend_->present();
  backend_->pump(timeout_ms);
  bios.ticks();
}

} // namespace pc
