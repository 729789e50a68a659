/*
 * Sets and reads the DOS date and time through INT 21h functions 2Ah to 2Dh on a headless machine.
 * Small helpers pack the arguments into registers and turn the replies into short strings, which
 * the tests compare. Time passes when a test advances the virtual clock, so exact hundredths can
 * be expected. Each test gets its own machine, so a date set in one does not reach another.
 */
#include <gtest/gtest.h>

#include "backend_headless.h"
#include "kernel_fixture.h"

namespace pc {
namespace {

using testing::KernelMachine;

// The headless machine's clock starts at 2026-03-02 09:30:00, a Monday.
class DosDateTime : public ::testing::Test {
protected:
  void SetUp() override { m_ = KernelMachine::builtin(); }
  // The first * reaches the KernelMachine, the second is that class's own operator and gives the
  // Machine.
  Machine& machine() { return **m_; }
  VirtualClock& clock() { return HeadlessBackend::of(machine()).virtual_clock(); }
  Regs call(uint8_t fn, uint16_t cx = 0, uint16_t dx = 0) {
    Regs r;
    r.set_ah(fn);
    r.cx = cx;
    r.dx = dx;
    machine().int21(r);
    return r;
  }
  // The digit after w is the weekday from AL, counted from Sunday as 0.
  std::string date() {
    Regs r = call(0x2A);
    char s[32];
    std::snprintf(s, sizeof s, "%04d-%02d-%02d w%d", r.cx, r.dh(), r.dl(), r.al());
    return s;
  }
  std::string time() {
    Regs r = call(0x2C);
    char s[32];
    std::snprintf(s, sizeof s, "%02d:%02d:%02d.%02d", r.ch(), r.cl(), r.dh(), r.dl());
    return s;
  }
  // Month goes in DH and day in DL: 29 February gives DX = 021Dh. Returns AL, 0 when accepted and
  // FFh when refused.
  uint8_t set_date(int y, int mo, int d) { return call(0x2B, uint16_t(y), uint16_t(mo << 8 | d)).al(); }
  uint8_t set_time(int h, int mi, int s, int c) {
    return call(0x2D, uint16_t(h << 8 | mi), uint16_t(s << 8 | c)).al();
  }

  std::unique_ptr<KernelMachine> m_;
};

TEST_F(DosDateTime, ReadsTheMachineClock) {
  EXPECT_EQ(date(), "2026-03-02 w1");
  EXPECT_EQ(time(), "09:30:00.00");
  // Microseconds: 90.25 seconds.
  clock().advance(90'250'000);
  EXPECT_EQ(time(), "09:31:30.25");
}

TEST_F(DosDateTime, SettingTheDateKeepsAnOffsetAndTheClockRunsOn) {
  struct Case { int y, m, d; const char* shown; };
  for (Case c : {Case{1980, 1, 1, "1980-01-01 w2"}, Case{2000, 2, 29, "2000-02-29 w2"},
                 Case{2024, 2, 29, "2024-02-29 w4"}, Case{2099, 12, 31, "2099-12-31 w4"}}) {
    EXPECT_EQ(set_date(c.y, c.m, c.d), 0) << c.shown;
    EXPECT_EQ(date(), c.shown);
    EXPECT_EQ(time(), "09:30:00.00") << "the time of day stays";
  }
  // The last case left 2099-12-31 09:30, so 15 hours lead to 00:30 in 2100, a year that cannot be
  // set directly.
  clock().advance(15LL * 3600 * 1000000);  // past midnight
  EXPECT_EQ(date(), "2100-01-01 w5");
}

TEST_F(DosDateTime, InvalidDatesAndTimesAreRefusedAndChangeNothing) {
  for (auto [y, m, d] : {std::tuple{2023, 2, 29}, {1979, 12, 31}, {2100, 1, 1}, {2026, 13, 1},
                         {2026, 4, 31}, {2026, 1, 0}}) {
    EXPECT_EQ(set_date(y, m, d), 0xFF) << y << "-" << m << "-" << d;
  }
  for (auto [h, mi, s, c] : {std::tuple{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 100}})
    EXPECT_EQ(set_time(h, mi, s, c), 0xFF);
  EXPECT_EQ(date(), "2026-03-02 w1");
  EXPECT_EQ(time(), "09:30:00.00");
}

TEST_F(DosDateTime, SettingTheTimeMovesTheBiosTicksToo) {
  EXPECT_EQ(set_time(23, 59, 59, 50), 0);
  EXPECT_EQ(time(), "23:59:59.50");
  // The fraction of a tick is dropped.
  EXPECT_EQ(machine().bios.ticks(), 1573033u);  // 86399.5 s at 1193182 / 65536 ticks a second
  clock().advance(1'000'000);
  EXPECT_EQ(time(), "00:00:00.50");
  EXPECT_EQ(date(), "2026-03-03 w2");
  EXPECT_EQ(set_time(0, 0, 0, 0), 0);
  EXPECT_EQ(machine().bios.ticks(), 0u);
  EXPECT_EQ(date(), "2026-03-03 w2");
}

} // namespace
} // namespace pc
