/*
 * Checks that scripted input reaches the emulated keyboard in order and on virtual time, and that
 * the headless accessor rejects a different backend.
 */
#include "backend_headless.h"

#include <gtest/gtest.h>

#include "machine.h"

namespace pc {
namespace {

TEST(HeadlessBackend, ScriptPlaysInOrderOneKeyAtATime) {
  Machine m{MachineOptions{}};
  HeadlessBackend& script = HeadlessBackend::of(m);
  script.type("ab");
  script.set_shift_state(shift::kAlt);
  script.pause_ms(4000);
  script.press_extended(0x3B);
  // Two characters, the shift state, the pause and the extended key make five steps.
  EXPECT_EQ(script.steps_left(), 5u);
  EXPECT_EQ(m.keyboard.read_dos_key().ch, 'a');
  m.keyboard.flush();  // a flush loses no scripted key: they come one by one
  EXPECT_EQ(m.keyboard.read_dos_key().ch, 'b');
  int64_t t = script.virtual_clock().now_us();
  // This one read plays the shift state and the pause before it gets its key, which the next two
  // checks confirm.
  EXPECT_EQ(m.keyboard.read_dos_key(), (DosKey{0, 0x3B}));
  EXPECT_EQ(m.keyboard.shift_state(), shift::kAlt);
  EXPECT_EQ(script.virtual_clock().now_us() - t, 4'000'000);  // the pause, in no time
  EXPECT_TRUE(script.script_done());
  // Reading past the script's end must throw, since no further key could ever arrive.
  EXPECT_THROW(m.keyboard.read(), InputExhausted);
}

TEST(HeadlessBackend, OfRefusesAnotherBackend) {
  // The smallest complete backend, with a clock of its own to return.
  struct Other : Backend {
    void present() override {}
    void pump(int) override {}
    void tone(unsigned, double) override {}
    Clock& clock() override { return c; }
    VirtualClock c;
  };
  Machine m{MachineOptions{}, std::make_unique<Other>()};
  EXPECT_THROW(HeadlessBackend::of(m), std::logic_error);
}

} // namespace
} // namespace pc
