// The host's own DOS for running programs without the pc/ machine: an
// adapter that serves the INT 21h and INT 10h functions the run-time and
// the host ask for, over plain host streams. Console output is plain text
// on `out`, console input comes from `in`, interrupt vectors live in the
// emulated vector table, files are opened relative to the current folder.
// It stands in until the emulated DOS kernel, console and disk of pc/ can
// take over; it serves nothing else.
#pragma once

#include <cstdio>
#include <istream>
#include <map>
#include <ostream>

#include "memory.h"
#include "runtime.h"

namespace toolchain {

class HostDos : public cobolrt::DosPort {
public:
  static constexpr uint16_t kPspSegment = 0x0100;
  static constexpr uint16_t kMemoryTop = 0xA000;

  HostDos(pc::Memory& memory, std::ostream& out, std::istream& in);
  ~HostDos() override;
  void int21(pc::Regs& r) override;
  void int10(pc::Regs& r) override;

  // The command tail, placed at PSP:0080 as DOS does.
  void set_command_tail(const std::string& tail);
  uint16_t cursor_shape() const { return cursor_shape_; }

private:
  void output(uint8_t ch);
  int input();
  pc::Memory& memory_;
  std::ostream& out_;
  std::istream& in_;
  uint16_t cursor_shape_ = 0;
  uint16_t next_block_ = 0x9000;
  std::map<uint16_t, std::FILE*> files_;
  uint16_t next_handle_ = 5;
};

}  // namespace toolchain
