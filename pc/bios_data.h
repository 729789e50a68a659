// The BIOS data area at segment 0040h: the equipment byte (0040:0010), the
// memory size (0040:0013), the keyboard flags (0040:0017), the video state
// (0040:0049 on) and the timer tick count (0040:006C, a 32-bit count of
// ticks since midnight, about 18.2 a second, kept from the machine's clock).
#pragma once

#include <cstdint>

#include "regs.h"

namespace pc {

class Machine;

class BiosData {
public:
  static constexpr uint16_t kSegment = 0x0040;
  static constexpr double kTicksPerSecond = 1193182.0 / 65536.0;  // 18.2065

  explicit BiosData(Machine& machine);

  // Brings 0040:006C up to date with the clock and returns it.
  uint32_t ticks();
  uint8_t equipment() const;                  // 0040:0010
  void set_diskette_drives(int count);        // bits 7-6 and bit 0 of the equipment byte

  // INT 1Ah function 00h (read the tick count).
  void int1a(Regs& r);

private:
  Machine& machine_;
};

} // namespace pc
