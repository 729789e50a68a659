#pragma once

namespace pc {

class Machine;

// Placeholder: filled in by the work on this component.
class BiosData {
public:
  explicit BiosData(Machine& machine) : machine_(machine) {}

private:
  Machine& machine_;
};

} // namespace pc
