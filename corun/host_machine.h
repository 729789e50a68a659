// The run-time's DOS and BIOS: one pc::Machine. Every INT 21h and INT 10h
// the run-time and the host ask for goes to the machine (memory blocks,
// PSP, vectors, date and time, files through its disk, termination), with
// one exception chosen at construction, the console:
//
// - screen mode: the machine's own console and video; what the program
//   writes lands on the text page (the terminal backend shows it), keys
//   come from the machine's keyboard;
// - stream mode (standard input and output are not a terminal): the DOS
//   character functions 01h, 02h, 06h, 07h, 08h, 09h and 0Ah are served
//   here instead, as plain text on `out` and characters read from `in`
//   (LF read as CR, end of input as Ctrl-Z). Nothing else differs.
//
// Ctrl-C and Ctrl-Break: in both modes they call whatever the INT 23h
// vector of the machine points at, through `call_far` (the run-time's far
// call), unless it is still DOS's own IRET.
#pragma once

#include <functional>
#include <istream>
#include <ostream>

#include "machine.h"
#include "cobolrt_module.h"

namespace toolchain {

class MachinePort : public cobolrt::DosPort {
public:
  // Screen mode.
  explicit MachinePort(pc::Machine& machine);
  // Stream mode.
  MachinePort(pc::Machine& machine, std::ostream& out, std::istream& in);
  ~MachinePort() override;

  void int21(pc::Regs& r) override;
  void int10(pc::Regs& r) override;

  bool stream_mode() const { return out_ != nullptr; }
  pc::Machine& machine() { return machine_; }

  // How the INT 23h handler is entered: a far call to segment:offset.
  using FarCall = std::function<void(uint16_t segment, uint16_t offset)>;
  void set_far_call(FarCall call) { far_call_ = std::move(call); }

private:
  void show();
  void install_break_handler();
  void run_break_handler();
  bool stream_console(pc::Regs& r);
  int stream_input();
  void stream_output(uint8_t ch) { out_->put(char(ch)); }

  pc::Machine& machine_;
  std::ostream* out_ = nullptr;
  std::istream* in_ = nullptr;
  FarCall far_call_;
};

}  // namespace toolchain
