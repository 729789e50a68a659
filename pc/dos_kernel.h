// The DOS kernel's data in the emulated memory, built from the emulated
// CONFIG.SYS: the list of lists (function 52h), the chain of memory control
// blocks, the DOS data segment with its sub-segments (among them the FCB
// table, type "X"), the program's PSP and its environment block, and the
// INT 21h services of the kernel itself (memory blocks, interrupt vectors,
// date and time, version, PSP, termination).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "regs.h"

namespace pc {

class Machine;

class DosKernel {
public:
  explicit DosKernel(Machine& machine);
  bool int21(Regs& r);

  uint16_t psp_segment() const;
  uint16_t environment_segment() const;
  // The environment strings as they stand in the environment block.
  std::vector<std::string> environment() const;
  std::string getenv(const std::string& name) const;  // exact name; "" when absent

private:
  Machine& machine_;
};

} // namespace pc
