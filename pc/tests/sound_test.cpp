#include "sound.h"

#include <gtest/gtest.h>

#include "backend_headless.h"
#include "machine.h"

namespace pc {
namespace {

TEST(Sound, TonesLastTheirTimeOnTheClockAndAreRecorded) {
  Machine m{MachineOptions{}};
  HeadlessBackend& b = HeadlessBackend::of(m);
  int64_t start = b.virtual_clock().now_us();
  // The five tones of a refused print prompt.
  m.sound.tone(50, 0.1);
  for (unsigned hz : {1000u, 500u, 100u, 50u}) m.sound.tone(hz, 0.5);
  std::vector<HeadlessBackend::Tone> expected = {
      {50, 0.1}, {1000, 0.5}, {500, 0.5}, {100, 0.5}, {50, 0.5}};
  EXPECT_EQ(b.tones(), expected);
  // 2.1 ticks of 1/18.2065 s each
  EXPECT_NEAR(double(b.virtual_clock().now_us() - start), 2.1 / 18.2065 * 1e6, 5.0);
  EXPECT_GE(b.presents(), 5);  // the screen was brought up to date before each
}

// The PC's bell: timer 2 divides its 1,193,182 Hz clock by 533h, which
// gives 896 Hz, for 4 timer ticks (about 0.22 s).
TEST(Sound, BeepIsTheBellTone) {
  Machine m{MachineOptions{}};
  HeadlessBackend& b = HeadlessBackend::of(m);
  int64_t start = b.virtual_clock().now_us();
  m.sound.beep();
  ASSERT_EQ(b.tones().size(), 1u);
  EXPECT_EQ(b.tones()[0].hz, 896u);
  EXPECT_EQ(b.tones()[0].ticks, 4.0);
  EXPECT_NEAR(double(b.virtual_clock().now_us() - start), 219702.0, 5.0);
}

} // namespace
} // namespace pc
