// The BIOS data area at segment 0040h: the equipment byte (0040:0010), the
// memory size (0040:0013), the keyboard flags (0040:0017), the video state
// (0040:0049 on) and the timer tick count (0040:006C, a 32-bit count of
// ticks since midnight, about 18.2 a second, kept from the machine's clock).
//
// The PC's time of day is the machine's clock plus an offset: setting the
// tick count (INT 1Ah function 01h) or DOS's date and time moves the offset,
// never the clock. The tick count in memory is brought up to date whenever
// ticks() is asked (the machine's sync() asks too); a program that reads
// 0040:006C directly sees the count as of the last of these.
#pragma once

#include <cstdint>

#include "regs.h"

namespace pc {

class Machine;

class BiosData {
public:
  static constexpr uint16_t kSegment = 0x0040;
  static constexpr double kTicksPerSecond = 1193182.0 / 65536.0;  // 18.2065
  static constexpr uint32_t kTicksPerDay = 0x1800B0;             // what the BIOS counts to
  // Offsets in the BIOS data area.
  static constexpr uint16_t kEquipment = 0x0010, kMemorySize = 0x0013, kKeyboardFlags = 0x0017,
                            kVideoMode = 0x0049, kColumns = 0x004A, kPageSize = 0x004C,
                            kCrtPort = 0x0063, kTicks = 0x006C, kMidnight = 0x0070,
                            kLastRow = 0x0084, kCharHeight = 0x0085;

  explicit BiosData(Machine& machine);

  // Brings 0040:006C up to date with the clock and returns it. Passing
  // midnight since the last call sets the midnight flag at 0040:0070.
  uint32_t ticks();
  uint8_t equipment() const;                  // 0040:0010
  // 0-4 diskette drives: bits 7-6 = count - 1, bit 0 set when there is one.
  void set_diskette_drives(int count);

  // Local time in microseconds since 1970-01-01 00:00, as the PC shows it.
  int64_t local_time_us();
  // Moves the PC's time by delta (the clock itself does not move).
  void adjust_time_us(int64_t delta);

  // INT 1Ah functions 00h (read the tick count: CX:DX, AL = midnight flag,
  // which reading clears) and 01h (set it from CX:DX).
  void int1a(Regs& r);
  void int11(Regs& r);  // equipment word in AX
  void int12(Regs& r);  // memory size in KiB in AX

private:
  Machine& machine_;
  int64_t offset_us_ = 0;
  int64_t last_day_ = 0;
};

} // namespace pc
