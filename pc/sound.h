#pragma once

namespace pc {

class Machine;

// Placeholder: filled in by the work on this component.
class Sound {
public:
  explicit Sound(Machine& machine) : machine_(machine) {}

private:
  Machine& machine_;
};

} // namespace pc
