#pragma once

#include "regs.h"

namespace pc {

class Machine;

// Placeholder: filled in by the work on this component.
class Video {
public:
  // INT 21h functions this component owns; false when it owns none by that number.
  bool int21(Regs&) { return false; }
  // INT 10h.
  void int10(Regs&) {}

  explicit Video(Machine& machine) : machine_(machine) {}

private:
  Machine& machine_;
};

} // namespace pc
