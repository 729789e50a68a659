// The console's key table: key events as Windows delivers them in, DOS
// keystrokes and the shift byte out.
#include "console_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace pc::console_keys {
namespace {

namespace c = control;

// Leaves the down flag and the repeat count at KeyEvent's defaults, so the tests rely on a default
// event being a single press. The control argument is the whole modifier and lock state sent with
// this one event. Nothing adds it up from earlier events, so each row must repeat the modifiers
// still held.
KeyEvent down(uint16_t virtual_key, uint16_t scan, char32_t ch, uint32_t control = 0) {
  KeyEvent e;
  e.virtual_key = virtual_key;
  e.scan_code = scan;
  e.character = ch;
  e.control = control;
  return e;
}

// Keeps the character argument because a release can carry one: in the Alt and keypad digits row
// the letter arrives with the release of Alt.
KeyEvent up(uint16_t virtual_key, uint16_t scan, char32_t ch, uint32_t control = 0) {
  KeyEvent e = down(virtual_key, scan, ch, control);
  e.down = false;
  return e;
}

struct Played {
  std::string keys;     // "AA:SS" per keystroke, "BRK" for Ctrl-Break
  uint8_t shift = 0;    // 0040:0017 after the last event
  // Its length equals the number of events played, also where an event gave no output.
  std::vector<uint8_t> shift_after;  // after each event
};

// Each call starts with a new KeyTable and a shift byte of 0, so a Shift or Alt left held by one
// case cannot reach the next. One key event may give several outputs: a repeat count of 3 gives
// three keystrokes.
Played play(const std::vector<KeyEvent>& events) {
  KeyTable table;
  Played p;
  for (const KeyEvent& e : events) {
    for (const InputEvent& out : table.translate(e)) {
      // A non-fatal check, so the rest of the events are still played and the caller's comparison
      // is reported too.
      EXPECT_EQ(out.shift_mask, 0x7F) << "every event tells bits 0-6";
      // Replaces the bits named in the mask and keeps the others. With 0x02 held before, bits 0x08
      // and mask 0x7F, the old bit is cleared and the result is 0x08.
      p.shift = uint8_t((p.shift & ~out.shift_mask) | (out.shift_bits & out.shift_mask));
      char buf[16];
      if (out.kind == InputEvent::kKey) {
        // Character first, then scan code, both in two hex digits. An extended key therefore
        // begins with 00, as in 00:3B for F1.
        std::snprintf(buf, sizeof buf, "%02X:%02X", out.key.ascii, out.key.scan);
      } else if (out.kind == InputEvent::kBreak) {
        std::snprintf(buf, sizeof buf, "BRK");
      } else {
        // Adds no text, but the shift byte was already merged above, so a modifier pressed alone
        // still shows in shift_after.
        continue;
      }
      // The conditional yields a plain char pointer; wrapping buf in std::string is what makes the
      // + join text.
      p.keys += (p.keys.empty() ? "" : " ") + std::string(buf);
    }
    // Stands outside the inner loop so that there is one entry per event. An event without output
    // repeats the byte before it, which keeps the list in step with the events.
    p.shift_after.push_back(p.shift);
  }
  return p;
}

// The keys text must match play()'s format exactly: upper-case hex, single spaces between
// keystrokes, and an empty string where no keystroke is expected.
struct KeyCase {
  const char* what;
  std::vector<KeyEvent> events;
  const char* keys;
};

class ConsoleKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ConsoleKeyTable, GivesTheBiosKeystrokes) {
  const KeyCase& k = GetParam();
  EXPECT_EQ(play(k.events).keys, k.keys) << k.what;
}

// Arguments run virtual key, scan code, character, control state. Modified function keys get a
// shifted code: F3 is 3D, with Shift 3D + 19 = 56; F10 with Ctrl is 44 + 23 = 67; F8 with Alt is
// 42 + 2D = 6F. The scan code is not always the event's own: AltGr and Q typing @ expects 40:03,
// not 40:10, and the u with diaeresis expects scan code 00. Where Alt and Ctrl are both held, F1
// counts as Alt-F1, while a key with a character types it.
const KeyCase kKeyCases[] = {
    {"a", {down('A', 0x1E, 'a')}, "61:1E"},
    {"Shift-a", {down('A', 0x1E, 'A', c::kShift)}, "41:1E"},
    {"Caps Lock and a: the console gives the capital", {down('A', 0x1E, 'A', c::kCapsLockOn)}, "41:1E"},
    {"1 and !", {down('1', 0x02, '1'), down('1', 0x02, '!', c::kShift)}, "31:02 21:02"},
    {"space", {down(vk::kSpace, 0x39, ' ')}, "20:39"},
    {"F1, F10, F11, F12",
     {down(0x70, 0x3B, 0), down(0x79, 0x44, 0), down(0x7A, 0x57, 0), down(0x7B, 0x58, 0)},
     "00:3B 00:44 00:85 00:86"},
    {"Shift-F3", {down(0x72, 0x3D, 0, c::kShift)}, "00:56"},
    {"Ctrl-F10", {down(0x79, 0x44, 0, c::kLeftCtrl)}, "00:67"},
    {"Alt-F8", {down(0x77, 0x42, 0, c::kLeftAlt)}, "00:6F"},
    {"Ctrl-Alt-F1 is Alt-F1", {down(0x70, 0x3B, 0, c::kLeftAlt | c::kRightCtrl)}, "00:68"},
    {"Alt-X", {down('X', 0x2D, 'x', c::kLeftAlt)}, "00:2D"},
    {"Alt-1 and Alt-=", {down('1', 0x02, '1', c::kLeftAlt), down(0xBB, 0x0D, '=', c::kLeftAlt)},
     "00:78 00:83"},
    {"Alt and a key by its place, whatever the layout types",
     {down('A', 0x10, 'a', c::kLeftAlt)}, "00:10"},
    {"Ctrl-A", {down('A', 0x1E, 0x01, c::kLeftCtrl)}, "01:1E"},
    {"Ctrl-C is a key", {down('C', 0x2E, 0x03, c::kRightCtrl)}, "03:2E"},
    {"Ctrl-Z where the layout has it", {down('Z', 0x15, 0x1A, c::kLeftCtrl)}, "1A:15"},
    {"Ctrl-[ and Ctrl-2", {down(0xDB, 0x1A, 0x1B, c::kLeftCtrl), down('2', 0x03, 0, c::kLeftCtrl)},
     "1B:1A 00:03"},
    {"Ctrl-1 gives nothing", {down('1', 0x02, 0, c::kLeftCtrl)}, ""},
    {"Enter, Esc, Tab, Backspace",
     {down(vk::kReturn, 0x1C, '\r'), down(vk::kEscape, 0x01, 0x1B), down(vk::kTab, 0x0F, '\t'),
      down(vk::kBack, 0x0E, 0x08)},
     "0D:1C 1B:01 09:0F 08:0E"},
    {"keypad Enter", {down(vk::kReturn, 0x1C, '\r', c::kEnhanced)}, "0D:1C"},
    {"Ctrl-Enter", {down(vk::kReturn, 0x1C, '\n', c::kLeftCtrl)}, "0A:1C"},
    {"Shift-Tab", {down(vk::kTab, 0x0F, '\t', c::kShift)}, "00:0F"},
    {"grey cursor keys",
     {down(vk::kHome, 0x47, 0, c::kEnhanced), down(vk::kUp, 0x48, 0, c::kEnhanced),
      down(vk::kPrior, 0x49, 0, c::kEnhanced), down(vk::kLeft, 0x4B, 0, c::kEnhanced),
      down(vk::kRight, 0x4D, 0, c::kEnhanced), down(vk::kEnd, 0x4F, 0, c::kEnhanced),
      down(vk::kDown, 0x50, 0, c::kEnhanced), down(vk::kNext, 0x51, 0, c::kEnhanced),
      down(vk::kInsert, 0x52, 0, c::kEnhanced), down(vk::kDelete, 0x53, 0, c::kEnhanced)},
     "00:47 00:48 00:49 00:4B 00:4D 00:4F 00:50 00:51 00:52 00:53"},
    {"Ctrl-PgUp, Ctrl-PgDn, Ctrl-Home, Ctrl-End, Ctrl-Left",
     {down(vk::kPrior, 0x49, 0, c::kEnhanced | c::kLeftCtrl),
      down(vk::kNext, 0x51, 0, c::kEnhanced | c::kLeftCtrl),
      down(vk::kHome, 0x47, 0, c::kEnhanced | c::kLeftCtrl),
      down(vk::kEnd, 0x4F, 0, c::kEnhanced | c::kLeftCtrl),
      down(vk::kLeft, 0x4B, 0, c::kEnhanced | c::kLeftCtrl)},
     "00:84 00:76 00:77 00:75 00:73"},
    {"Alt and a grey cursor key", {down(vk::kHome, 0x47, 0, c::kEnhanced | c::kLeftAlt)}, "00:97"},
    {"keypad Home with Num Lock off", {down(vk::kHome, 0x47, 0)}, "00:47"},
    {"keypad 5 with Num Lock off", {down(vk::kClear, 0x4C, 0)}, "00:4C"},
    {"keypad digits keep their keys' scan codes",
     {down(vk::kNumpad0 + 7, 0x47, '7', c::kNumLockOn), down(vk::kNumpad0, 0x52, '0', c::kNumLockOn)},
     "37:47 30:52"},
    {"keypad operators",
     {down(vk::kMultiply, 0x37, '*'), down(vk::kSubtract, 0x4A, '-'), down(vk::kAdd, 0x4E, '+'),
      down(vk::kDivide, 0x35, '/', c::kEnhanced), down(vk::kDecimal, 0x53, '.', c::kNumLockOn)},
     "2A:37 2D:4A 2B:4E 2F:35 2E:53"},
    {"a code page 437 letter", {down(0xBA, 0x1A, U'\u00FC')}, "81:00"},
    {"a character code page 437 has not", {down('E', 0x12, U'\u20AC', c::kRightAlt | c::kLeftCtrl)},
     ""},
    {"AltGr types the layout's character", {down('Q', 0x10, '@', c::kRightAlt | c::kLeftCtrl)},
     "40:03"},
    {"Alt and keypad digits: the character comes with the release of Alt",
     {down(vk::kMenu, 0x38, 0, c::kLeftAlt), down(vk::kNumpad0 + 1, 0x4F, 0, c::kLeftAlt | c::kNumLockOn),
      up(vk::kNumpad0 + 1, 0x4F, 0, c::kLeftAlt | c::kNumLockOn),
      down(vk::kNumpad0 + 3, 0x51, 0, c::kLeftAlt | c::kNumLockOn),
      down(vk::kNumpad0 + 0, 0x52, 0, c::kLeftAlt | c::kNumLockOn),
      up(vk::kMenu, 0x38, U'\u00E9', c::kNumLockOn)},
     "82:00"},
    {"Ctrl-Break", {down(vk::kCancel, 0x46, 0, c::kLeftCtrl | c::kEnhanced)}, "BRK"},
    {"releases give no keystroke", {up('A', 0x1E, 'a'), up(0x70, 0x3B, 0)}, ""},
    {"modifier and lock keys alone give none",
     {down(vk::kShift, 0x2A, 0, c::kShift), down(vk::kControl, 0x1D, 0, c::kLeftCtrl),
      down(vk::kMenu, 0x38, 0, c::kLeftAlt), down(vk::kCapital, 0x3A, 0, c::kCapsLockOn),
      down(vk::kNumLock, 0x45, 0, c::kNumLockOn | c::kEnhanced), down(vk::kLeftWin, 0x5B, 0, c::kEnhanced)},
     ""},
    {"a held key's repeat count", {[] { KeyEvent e = down('B', 0x30, 'b'); e.repeat = 3; return e; }()},
     "62:30 62:30 62:30"},
};

// The generated tests are numbered by their place in the array, so a row put in the middle
// renumbers those after it. The text in the row's first field is what identifies it in a failure.
INSTANTIATE_TEST_SUITE_P(Keys, ConsoleKeyTable, ::testing::ValuesIn(kKeyCases));

// Give one expected byte per event: the vectors are compared whole, so a differing length fails as
// well.
struct ShiftCase {
  const char* what;
  std::vector<KeyEvent> events;
  std::vector<uint8_t> shift_after;  // 0040:0017 after each event
};

class ConsoleShiftByte : public ::testing::TestWithParam<ShiftCase> {};

// Looks only at the shift byte; keystrokes that the same events produce are ignored here.
TEST_P(ConsoleShiftByte, FollowsTheKeysHeld) {
  const ShiftCase& k = GetParam();
  EXPECT_EQ(play(k.events).shift_after, k.shift_after) << k.what;
}

// Bits in the expected bytes: 01 right Shift, 02 left Shift, 04 Ctrl, 08 Alt, 10 Scroll Lock, 20
// Num Lock, 40 Caps Lock. The control state has one flag for both Shift keys, so the scan code
// must tell them apart: right down gives 01, left down 03, right up 02 although the flag is still
// set, left up 00. For Alt, a release clears just its own side, so the bit stays while the other
// Alt is held.
const ShiftCase kShiftCases[] = {
    {"Alt held shows from its press to its release",
     {down(vk::kMenu, 0x38, 0, c::kLeftAlt), down(0x70, 0x3B, 0, c::kLeftAlt), up(vk::kMenu, 0x38, 0)},
     {0x08, 0x08, 0x00}},
    {"Alt's own press counts even before the state says so",
     {down(vk::kMenu, 0x38, 0), up(vk::kMenu, 0x38, 0, c::kLeftAlt)}, {0x08, 0x00}},
    {"the right Alt let go while the left one is held",
     {down(vk::kMenu, 0x38, 0, c::kLeftAlt),
      down(vk::kMenu, 0x38, 0, c::kLeftAlt | c::kRightAlt | c::kEnhanced),
      up(vk::kMenu, 0x38, 0, c::kLeftAlt | c::kEnhanced), up(vk::kMenu, 0x38, 0)},
     {0x08, 0x08, 0x08, 0x00}},
    {"Ctrl", {down(vk::kControl, 0x1D, 0, c::kLeftCtrl), up(vk::kControl, 0x1D, 0)}, {0x04, 0x00}},
    {"the two Shift keys told apart",
     {down(vk::kShift, kRightShiftScan, 0, c::kShift), down(vk::kShift, kLeftShiftScan, 0, c::kShift),
      up(vk::kShift, kRightShiftScan, 0, c::kShift), up(vk::kShift, kLeftShiftScan, 0)},
     {0x01, 0x03, 0x02, 0x00}},
    {"a Shift held since before the first event counts as the left one",
     {down('A', 0x1E, 'A', c::kShift), down('A', 0x1E, 'a')}, {0x02, 0x00}},
    {"lock states",
     {down(vk::kCapital, 0x3A, 0, c::kCapsLockOn), down(vk::kNumLock, 0x45, 0, c::kCapsLockOn | c::kNumLockOn),
      down(vk::kScroll, 0x46, 0, c::kCapsLockOn | c::kNumLockOn | c::kScrollLockOn),
      down('A', 0x1E, 'A', c::kScrollLockOn)},
     {0x40, 0x60, 0x70, 0x10}},
    {"a key and its release carry the modifiers",
     {down('S', 0x1F, 0x13, c::kLeftCtrl | c::kLeftAlt), up('S', 0x1F, 0, c::kLeftCtrl)}, {0x0C, 0x04}},
};

INSTANTIATE_TEST_SUITE_P(Shift, ConsoleShiftByte, ::testing::ValuesIn(kShiftCases));

TEST(ConsoleKeyTable, LosingTheFocusLetsGoOfTheModifiers) {
  KeyTable table;
  // These two presses leave a Shift and an Alt held with no release to follow, as when another
  // window takes the focus.
  table.translate(down(vk::kShift, kLeftShiftScan, 0, c::kShift));
  table.translate(down(vk::kMenu, 0x38, 0, c::kShift | c::kLeftAlt));
  InputEvent e = table.focus_lost();
  EXPECT_EQ(e.kind, InputEvent::kShiftState);
  // The mask covers the four modifier bits and the bits are all 0, so merging the event the way
  // play() does clears them and keeps the rest: 0x4A would become 0x40.
  EXPECT_EQ(e.shift_mask, shift::kLeftShift | shift::kRightShift | shift::kCtrl | shift::kAlt);
  EXPECT_EQ(e.shift_bits, 0);
  // The lock states are the console's to tell, the focus does not change them.
  EXPECT_EQ(e.shift_mask & (shift::kCapsLock | shift::kNumLock | shift::kScrollLock), 0);
  // Asks the table itself, because the returned event alone would not show that the earlier Shift
  // press was forgotten.
  EXPECT_EQ(table.shift_byte(0), 0) << "no Shift held after the focus came back";
}

} // namespace
} // namespace pc::console_keys
