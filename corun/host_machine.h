// The run-time's DOS and BIOS: one pc::Machine. Every INT 21h and INT 10h
// the run-time and the host ask for goes to the machine (memory blocks,
// PSP, vectors, date and time, the console, files through its disk,
// termination). Where the console is, the machine's backend decides, as it
// was chosen when the machine was made: the terminal (the text page shown,
// keys typed), a headless machine (tests), or the stream backend (standard
// input and output a pipe or a file: the console on those streams, the
// text page's writes rendered as lines; pc/host/backend_stream.h).
//
// Ctrl-C and Ctrl-Break: they call whatever the INT 23h vector of the
// machine points at, through `call_far` (the run-time's far call), unless
// it is still DOS's own IRET. A Ctrl-Break from the host (SIGINT on a
// terminal) is taken by poll_break(), which the host calls at every line.
#pragma once

#include <functional>

#include "machine.h"
#include "cobolrt_module.h"

namespace toolchain {

class MachinePort : public cobolrt::DosPort {
public:
  explicit MachinePort(pc::Machine& machine);
  ~MachinePort() override;

  void int21(pc::Regs& r) override;
  void int10(pc::Regs& r) override;

  pc::Machine& machine() { return machine_; }

  // How the INT 23h handler is entered: a far call to segment:offset.
  using FarCall = std::function<void(uint16_t segment, uint16_t offset)>;
  void set_far_call(FarCall call) { far_call_ = std::move(call); }

  // Runs the INT 23h handler when the host asked for a break (or one was
  // pressed on the keyboard and not taken by DOS yet).
  void poll_break() {
    if (machine_.backend().take_host_break() || machine_.keyboard.take_break()) run_break_handler();
  }

private:
  void run_break_handler();

  pc::Machine& machine_;
  FarCall far_call_;
};

}  // namespace toolchain
