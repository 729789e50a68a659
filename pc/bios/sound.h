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

  // The BIOS sounds the bell at 896 Hz (timer count 533h) for about a
  // quarter of a second.
  static constexpr unsigned kBellHz = 896;
  static constexpr double kBellTicks = 4;

private:
  Machine& machine_;
};

} // namespace pc
