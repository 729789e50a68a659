/*
 * Drives the keyboard queue from both ends: keys go in through push, push_text or the headless
 * backend's script, and come out through INT 16h or the DOS-side reads. The shift states and the
 * break flag are checked in the BIOS data area as well, since programs read them there. Script
 * keys reach the queue only when a read or poll finds it empty. Waiting costs virtual time, and a
 * wait that nothing can end throws InputExhausted instead of hanging the test.
 */
#include "bios_keyboard.h"

#include <gtest/gtest.h>

#include "backend_headless.h"
#include "keymap.h"
#include "machine.h"

namespace pc {
namespace {

// The references k and script are bound to parts of m, so m has to stay declared before them.
class KeyboardTest : public testing::Test {
protected:
  Regs int16(uint8_t function) {
    Regs r;
    r.set_ah(function);
    m.int16(r);
    return r;
  }
  Machine m{MachineOptions{}};
  Keyboard& k = m.keyboard;
  HeadlessBackend& script = HeadlessBackend::of(m);
};

// The scan codes the PC keyboard gives with each character, and the
// extended keys of the editors.
TEST_F(KeyboardTest, CharactersGetTheirScanCodes) {
  struct Case { uint8_t ch, scan; };
  const Case cases[] = {
      {'a', 0x1E}, {'A', 0x1E}, {'z', 0x2C}, {'q', 0x10}, {'m', 0x32}, {'1', 0x02}, {'0', 0x0B},
      {'!', 0x02}, {')', 0x0B}, {'-', 0x0C}, {'=', 0x0D}, {'[', 0x1A}, {';', 0x27}, {'\'', 0x28},
      {'`', 0x29}, {'\\', 0x2B}, {',', 0x33}, {'.', 0x34}, {'/', 0x35}, {' ', 0x39},
      {0x0D, 0x1C}, {0x1B, 0x01}, {0x08, 0x0E}, {0x09, 0x0F}, {0x0E, 0x31}, {0x19, 0x15},
      {0x0C, 0x26}, {0x12, 0x13}, {0x17, 0x11},
  };
  for (const Case& c : cases) {
    // The key goes in with scan 0, so the code in AH must be found from the character alone. 'a'
    // and 'A' share 1Eh. Control characters take the key of their letter, as 0Eh takes N's 31h,
    // except that Enter, Escape, Backspace and Tab have keys of their own.
    k.push(DosKey{c.ch, 0});
    Regs r = int16(0x00);
    EXPECT_EQ(r.al(), c.ch);
    EXPECT_EQ(r.ah(), c.scan) << "character " << int(c.ch);
  }
}

TEST_F(KeyboardTest, ModifiedKeysAsTheBiosGivesThem) {
  using keymap::Key;
  namespace mod = keymap::mod;
  struct Case { Key key; unsigned mods; uint16_t ax; };
  const Case cases[] = {
      {Key::kF1, 0, 0x3B00},          {Key::kF10, 0, 0x4400},
      {Key::kF1, mod::kShift, 0x5400}, {Key::kF10, mod::kShift, 0x5D00},
      {Key::kF1, mod::kCtrl, 0x5E00},  {Key::kF10, mod::kCtrl, 0x6700},
      {Key::kF1, mod::kAlt, 0x6800},   {Key::kF8, mod::kAlt, 0x6F00},
      {Key::kHome, 0, 0x4700},         {Key::kEnd, 0, 0x4F00},
      {Key::kPageUp, mod::kCtrl, 0x8400}, {Key::kPageDown, mod::kCtrl, 0x7600},
      {Key::kHome, mod::kCtrl, 0x7700}, {Key::kEnd, mod::kCtrl, 0x7500},
      {Key::kLeft, mod::kCtrl, 0x7300}, {Key::kRight, mod::kCtrl, 0x7400},
      {Key::kInsert, 0, 0x5200},       {Key::kDelete, 0, 0x5300},
      {Key::kTab, mod::kShift, 0x0F00}, {Key::kEnter, 0, 0x1C0D},
      {Key::kEscape, 0, 0x011B},       {Key::kBackspace, 0, 0x0E08},
  };
  for (const Case& c : cases) {
    auto ks = keymap::keystroke_for(c.key, c.mods);
    ASSERT_TRUE(ks);
    // AX as INT 16h returns it, with the scan code high and the character low. A low byte of 0
    // marks an extended key: Shift-F1 is 5400h, while Enter is 1C0Dh.
    EXPECT_EQ(uint16_t(ks->scan << 8 | ks->ascii), c.ax) << int(c.key) << " " << c.mods;
  }
  struct CharCase { uint8_t ch; unsigned mods; uint16_t ax; };
  const CharCase chars[] = {
      {'y', mod::kAlt, 0x1500},  {'a', mod::kAlt, 0x1E00}, {'1', mod::kAlt, 0x7800},
      {'a', mod::kCtrl, 0x1E01}, {'n', mod::kCtrl, 0x310E}, {'a', mod::kShift, 0x1E41},
      {'1', mod::kShift, 0x0221}, {'[', mod::kCtrl, 0x1A1B},
  };
  for (const CharCase& c : chars) {
    auto ks = keymap::keystroke_for_char(c.ch, c.mods);
    ASSERT_TRUE(ks);
    // Alt removes the character and Ctrl reduces it to a control code: with scan 1Eh, Alt-A gives
    // 1E00h and Ctrl-A gives 1E01h.
    EXPECT_EQ(uint16_t(ks->scan << 8 | ks->ascii), c.ax) << c.ch << " " << c.mods;
  }
  EXPECT_FALSE(keymap::keystroke_for_char('1', mod::kCtrl));  // nothing on a PC
}

TEST_F(KeyboardTest, DosKeysOfExtendedKeys) {
  k.push(DosKey{0, scan::kF1});
  k.push(Keystroke{0xE0, scan::kUp});  // a grey arrow key of the enhanced keyboard
  k.push(DosKey{0, 0x15});            // Alt-Y
  EXPECT_EQ(k.read_dos_key(), (DosKey{0, 0x3B}));
  // The grey arrow went in with E0h as its character but comes out with 0, so a DOS program sees
  // one kind of arrow key.
  EXPECT_EQ(k.read_dos_key(), (DosKey{0, 0x48}));
  EXPECT_EQ(k.read_dos_key(), (DosKey{0, 0x15}));
  // Function 00h hides the E0h of the grey keys; 10h keeps it.
  k.push(Keystroke{0xE0, scan::kUp});
  // Two copies are queued because each of the two reads below takes one away.
  k.push(Keystroke{0xE0, scan::kUp});
  EXPECT_EQ(int16(0x00).ax, 0x4800);
  EXPECT_EQ(int16(0x10).ax, 0x48E0);
}

TEST_F(KeyboardTest, PeekLeavesTheKeyAndSetsZeroWhenEmpty) {
  Regs r = int16(0x01);
  // The zero flag is the only sign of an empty queue; AX says nothing then.
  EXPECT_TRUE(r.zero());
  k.push(DosKey{'x', 0});
  r = int16(0x01);
  EXPECT_FALSE(r.zero());
  EXPECT_EQ(r.ax, 0x2D78);
  // Both peeks, 01h and 11h, must leave the key for the read by 00h, after which the queue is
  // empty again.
  r = int16(0x11);
  EXPECT_EQ(r.ax, 0x2D78);
  EXPECT_EQ(int16(0x00).ax, 0x2D78);
  EXPECT_TRUE(int16(0x01).zero());
}

TEST_F(KeyboardTest, ShiftStatesLiveInTheBiosDataArea) {
  EXPECT_EQ(k.shift_state(), shift::kNumLock);  // Num Lock on at boot
  // A program may write the state bytes directly. INT 16h has to read them from memory each time,
  // as a private copy would go stale here.
  m.memory.write8(0x40, 0x17, shift::kAlt | shift::kCapsLock);
  m.memory.write8(0x40, 0x18, 0x02);
  Regs r = int16(0x02);
  EXPECT_EQ(r.al(), shift::kAlt | shift::kCapsLock);
  r = int16(0x12);
  EXPECT_EQ(r.al(), shift::kAlt | shift::kCapsLock);
  // Function 12h adds the second state byte, 40:18h, in AH; function 02h is checked for AL alone.
  EXPECT_EQ(r.ah(), 0x02);
  k.set_shift_state(shift::kCtrl);
  EXPECT_EQ(m.memory.read8(0x40, 0x17), shift::kCtrl);
}

TEST_F(KeyboardTest, InsertKeyFlipsTheInsertToggle) {
  uint8_t before = k.shift_state();
  // The toggle flips when the key enters the queue, not when a program reads it. A second Insert
  // flips it back, whichever of the two Insert keys it is.
  k.push(DosKey{0, scan::kIns});
  EXPECT_EQ(k.shift_state(), before | shift::kInsert);
  k.push(Keystroke{0xE0, scan::kIns});
  EXPECT_EQ(k.shift_state(), before);
  k.push(Keystroke{'0', scan::kIns});  // keypad 0 with Num Lock: a digit, no toggle
  EXPECT_EQ(k.shift_state(), before);
  // The keys are still queued for the program.
  EXPECT_EQ(k.read_dos_key(), (DosKey{0, scan::kIns}));
  // Through the script, too (handed over once the queue is empty).
  k.flush();
  script.press_extended(scan::kIns);
  EXPECT_EQ(k.read_dos_key(), (DosKey{0, scan::kIns}));
  // Neither the read nor the flush above touched the toggle, so this one change comes from the
  // scripted key.
  EXPECT_EQ(k.shift_state(), before | shift::kInsert);
}

TEST_F(KeyboardTest, CtrlBreakEmptiesTheQueueAndSetsTheFlag) {
  k.push_text("abc");
  EXPECT_FALSE(k.take_break());
  k.signal_break();
  // take_break() hands the break over once and clears it, but bit 7 of 40:71h stays set for
  // programs that look there.
  EXPECT_TRUE(k.take_break());
  EXPECT_FALSE(k.take_break());
  EXPECT_EQ(m.memory.read8(0x40, 0x71) & 0x80, 0x80);
  // The queued "abc" is gone and a single all-zero keystroke stands in its place, so a waiting
  // read returns.
  EXPECT_EQ(k.read(), (Keystroke{0, 0}));
  EXPECT_FALSE(k.available());
}

TEST_F(KeyboardTest, WaitingReadThrowsWhenTheScriptIsExhausted) {
  script.type("q");
  EXPECT_EQ(k.read_dos_key().ch, 'q');
  // With the script used up no key can ever come, so both the direct read and INT 16h must throw
  // rather than block.
  EXPECT_THROW(k.read(), InputExhausted);
  EXPECT_THROW(int16(0x00), InputExhausted);
}

TEST_F(KeyboardTest, PollingInALoopWaitsAfterAFewEmptyPolls) {
  VirtualClock& clock = script.virtual_clock();
  int64_t start = clock.now_us();
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(k.poll_dos_key());
  EXPECT_EQ(clock.now_us(), start);  // the first polls do not wait
  for (int i = 0; i < 100; ++i) k.poll_dos_key();
  // At least one virtual millisecond for each poll on average, so a program spinning on the
  // keyboard lets the clock advance.
  EXPECT_GE(clock.now_us() - start, 100 * 1000);  // then each waits (virtual) milliseconds
  // A key resets the count.
  script.pause_ms(50);
  script.type("k");
  std::optional<DosKey> key;
  int polls = 0;
  while (!(key = k.poll_dos_key())) ++polls;
  // The key is due only 50 ms later, and it is the waits inside the empty polls that bring the
  // clock there.
  EXPECT_EQ(key->ch, 'k');
  EXPECT_GT(polls, 0);  // the pause kept it back for a while
  int64_t t = clock.now_us();
  k.poll_dos_key();
  // After a key the next empty poll is free again; without the reset it would have moved the
  // clock.
  EXPECT_EQ(clock.now_us(), t);
}

TEST_F(KeyboardTest, PollingForeverEndsInInputExhausted) {
  // Asking for the shift state between polls must not count as progress, or this loop would never
  // reach the limit.
  script.set_idle_limit_ms(2000);
  EXPECT_THROW(
      for (;;) {
        Regs r;
        r.set_ah(0x12);
        m.int16(r);
        k.poll_dos_key();
      },
      InputExhausted);
}

} // namespace
} // namespace pc
