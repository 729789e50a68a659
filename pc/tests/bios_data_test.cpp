/*
 * Compares the BIOS data area at segment 40h with what the bios object and interrupts 11h, 12h and
 * 1Ah report, so that a program gets the same answer either way. Each test builds its own machine,
 * and the tick tests move its virtual clock by hand. bios.ticks() follows that clock at once,
 * while the count in memory at 40:6Ch waits for sync().
 */
#include "bios_data.h"

#include <gtest/gtest.h>

#include "backend_headless.h"
#include "kernel_fixture.h"

namespace pc {
namespace {

using testing::KernelMachine;

TEST(BiosData, StartsAsAColourPcWithOneDisketteDrive) {
  auto m = KernelMachine::builtin();
  Memory& mem = (*m)->memory;
  EXPECT_EQ(mem.read8(0x40, 0x10), 0x21);
  EXPECT_EQ((*m)->bios.equipment(), 0x21);
  EXPECT_EQ(mem.read16(0x40, 0x13), 640);
  EXPECT_EQ(mem.read8(0x40, 0x49), 3);
  EXPECT_EQ(mem.read16(0x40, 0x4A), 80);
  Regs r;
  (*m)->bios.int12(r);
  EXPECT_EQ(r.ax, 640);
  (*m)->bios.int11(r);
  EXPECT_EQ(r.ax & 0xFF, 0x21);
}

TEST(BiosData, DisketteDrivesSetTheirEquipmentBits) {
  auto m = KernelMachine::builtin();
  // Bit 0 says that there are drives and bits 6-7 hold their number less one: 3 drives give 20h +
  // 01h + 80h = A1h.
  for (auto [count, byte] : {std::pair{0, 0x20}, {1, 0x21}, {2, 0x61}, {3, 0xA1}, {4, 0xE1}}) {
    (*m)->bios.set_diskette_drives(count);
    EXPECT_EQ((*m)->bios.equipment(), byte) << count;
  }
}

TEST(BiosData, TicksCountFromLocalMidnight) {
  auto m = KernelMachine::builtin();
  VirtualClock& clock = HeadlessBackend::of(**m).virtual_clock();
  // 09:30:00 is 34200 s into the day: 34200 * 1193182 / 65536 ticks.
  EXPECT_EQ((*m)->bios.ticks(), 622662u);
  EXPECT_EQ((*m)->memory.read32(0x40, 0x6C), 622662u);
  clock.advance(10'000'000);
  EXPECT_EQ((*m)->memory.read32(0x40, 0x6C), 622662u) << "memory moves when asked";
  (*m)->sync();
  EXPECT_EQ((*m)->memory.read32(0x40, 0x6C), 622844u);  // 34210 s
}

TEST(BiosData, Int1AReadsTheCountAndTheMidnightFlagOnce) {
  auto m = KernelMachine::builtin();
  VirtualClock& clock = HeadlessBackend::of(**m).virtual_clock();
  Regs r;
  r.ax = 0x0100;  // set the count: one second before midnight
  uint32_t late = BiosData::kTicksPerDay - 18;
  r.cx = uint16_t(late >> 16);
  r.dx = uint16_t(late);
  (*m)->int1a(r);
  r = {};
  (*m)->int1a(r);
  EXPECT_EQ((uint32_t(r.cx) << 16) | r.dx, late) << "a count set reads back";
  EXPECT_EQ(r.al(), 0);
  // 18 ticks are just under a second, so two seconds cross midnight and leave about 18 ticks of
  // the new day.
  clock.advance(2'000'000);
  r = {};
  (*m)->int1a(r);
  EXPECT_EQ(r.al(), 1);
  EXPECT_LT((uint32_t(r.cx) << 16) | r.dx, 40u);
  r = {};
  (*m)->int1a(r);
  EXPECT_EQ(r.al(), 0) << "reading clears the flag";
}

TEST(BiosData, TheCountStaysBelowADay) {
  auto m = KernelMachine::builtin();
  VirtualClock& clock = HeadlessBackend::of(**m).virtual_clock();
  int64_t midnight = VirtualClock::kDefaultStart - 34200LL * 1000000;
  // One microsecond before midnight the count must still be the last of the day, never the full
  // day's number.
  clock.set(midnight + 86400LL * 1000000 - 1);
  EXPECT_EQ((*m)->bios.ticks(), BiosData::kTicksPerDay - 1);
  clock.set(midnight + 86399LL * 1000000);  // 86399 s: 1573024.4 ticks
  EXPECT_EQ((*m)->bios.ticks(), 1573024u);
  clock.set(midnight + 86400LL * 1000000);
  EXPECT_EQ((*m)->bios.ticks(), 0u);
}

} // namespace
} // namespace pc
