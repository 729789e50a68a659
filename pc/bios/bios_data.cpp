#include "bios_data.h"

#include <algorithm>

#include "machine.h"

namespace pc {

namespace {

constexpr int64_t kDayUs = 86400LL * 1000000;
// One tick is 65536 / 1193182 s: the 8253 timer's input divided by 65536.
constexpr int64_t kTickNumerator = 1193182, kTickDenominator = 65536LL * 1000000;

int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

} // namespace

BiosData::BiosData(Machine& machine) : machine_(machine) {
  Memory& m = machine_.memory;
  m.write8(kSegment, kEquipment, 0x20);       // 80 x 25 colour at start
  m.write8(kSegment, kEquipment + 1, 0x40);   // one printer port
  set_diskette_drives(1);
  m.write16(kSegment, kMemorySize, 640);
  m.write8(kSegment, kVideoMode, 3);
  m.write16(kSegment, kColumns, 80);
  m.write16(kSegment, kPageSize, 0x1000);
  m.write16(kSegment, kCrtPort, 0x3D4);
  m.write8(kSegment, kLastRow, 24);
  m.write16(kSegment, kCharHeight, 16);
  m.write8(kSegment, kMidnight, 0);
  last_day_ = floor_div(local_time_us(), kDayUs);
  ticks();
}

int64_t BiosData::local_time_us() { return machine_.clock().now_us() + offset_us_; }

void BiosData::adjust_time_us(int64_t delta) {
  offset_us_ += delta;
  // A new date set by hand is no midnight passing.
  last_day_ = floor_div(local_time_us(), kDayUs);
  ticks();
}

uint32_t BiosData::ticks() {
  int64_t now = local_time_us();
  int64_t day = floor_div(now, kDayUs);
  int64_t in_day = now - day * kDayUs;
  if (day > last_day_) machine_.memory.write8(kSegment, kMidnight, 1);
  last_day_ = day;
  // The timer runs a little faster than the BIOS's day of 1800B0h ticks; the
  // last fraction of a second before midnight reads as the day's last tick.
  uint32_t count = uint32_t(std::min<int64_t>(in_day * kTickNumerator / kTickDenominator,
                                              kTicksPerDay - 1));
  machine_.memory.write32(kSegment, kTicks, count);
  return count;
}

uint8_t BiosData::equipment() const { return machine_.memory.read8(kSegment, kEquipment); }

void BiosData::set_diskette_drives(int count) {
  if (count < 0) count = 0;
  if (count > 4) count = 4;
  uint8_t e = uint8_t(equipment() & 0x3E);
  if (count > 0) e = uint8_t(e | 0x01 | ((count - 1) << 6));
  machine_.memory.write8(kSegment, kEquipment, e);
}

void BiosData::int1a(Regs& r) {
  switch (r.ah()) {
    case 0x00: {
      uint32_t count = ticks();
      r.cx = uint16_t(count >> 16);
      r.dx = uint16_t(count);
      r.set_al(machine_.memory.read8(kSegment, kMidnight));
      machine_.memory.write8(kSegment, kMidnight, 0);
      break;
    }
    case 0x01: {
      uint32_t wanted = (uint32_t(r.cx) << 16) | r.dx;
      if (wanted >= kTicksPerDay) wanted = kTicksPerDay - 1;
      // The first microsecond of the wanted tick, so that it reads back as set.
      int64_t wanted_us = (int64_t(wanted) * kTickDenominator + kTickNumerator - 1) / kTickNumerator;
      int64_t now = local_time_us();
      int64_t in_day = now - floor_div(now, kDayUs) * kDayUs;
      adjust_time_us(wanted_us - in_day);
      break;
    }
    default:
      break;
  }
}

void BiosData::int11(Regs& r) { r.ax = machine_.memory.read16(kSegment, kEquipment); }
void BiosData::int12(Regs& r) { r.ax = machine_.memory.read16(kSegment, kMemorySize); }

} // namespace pc
