#pragma once

namespace pc {

class Machine;

// Placeholder: filled in by the work on this component.
class Config {
public:
  Config() = default;

private:

};

} // namespace pc
