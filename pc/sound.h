// Tones of the PC speaker. A tone lasts its time on the machine's clock;
// the backend makes it heard (the terminal bell) or records it (headless).
#pragma once

namespace pc {

class Machine;

class Sound {
public:
  explicit Sound(Machine& machine) : machine_(machine) {}
  // hz for ticks timer ticks (1/18.2 s each); returns when it has sounded.
  void tone(unsigned hz, double ticks);
  void beep();  // the bell character's tone

private:
  Machine& machine_;
};

} // namespace pc
