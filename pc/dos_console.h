#pragma once

#include "regs.h"

namespace pc {

class Machine;

// Placeholder: filled in by the work on this component.
class Console {
public:
  explicit Console(Machine& machine) : machine_(machine) {}
  // INT 21h functions this component owns; false when it owns none by that number.
  bool int21(Regs&) { return false; }

private:
  Machine& machine_;
};

} // namespace pc
