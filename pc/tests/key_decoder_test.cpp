#include "key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pc {
namespace {

std::vector<Keystroke> keys_of(std::string_view bytes, bool kitty = false) {
  KeyDecoder d;
  d.set_kitty_protocol(kitty);
  d.feed(bytes);
  d.timeout();
  std::vector<Keystroke> out;
  for (const InputEvent& e : d.take_events())
    if (e.kind == InputEvent::kKey) out.push_back(e.key);
  return out;
}

std::string hex(const std::vector<Keystroke>& keys) {
  std::string s;
  char buf[16];
  for (Keystroke k : keys) {
    snprintf(buf, sizeof buf, "%s%02X:%02X", s.empty() ? "" : " ", k.ascii, k.scan);
    s += buf;
  }
  return s;
}

void expect_key(std::string_view bytes, uint8_t ascii, uint8_t scan, bool kitty = false) {
  std::vector<Keystroke> keys = keys_of(bytes, kitty);
  ASSERT_EQ(keys.size(), 1u) << "for " << testing::PrintToString(std::string(bytes))
                             << " got " << hex(keys);
  EXPECT_EQ(keys[0], (Keystroke{ascii, scan}))
      << "for " << testing::PrintToString(std::string(bytes)) << " got " << hex(keys);
}

void expect_no_key(std::string_view bytes, bool kitty = false) {
  EXPECT_EQ(hex(keys_of(bytes, kitty)), "") << testing::PrintToString(std::string(bytes));
}

TEST(KeyDecoder, XtermFunctionKeys) {
  expect_key("\x1bOP", 0, 0x3B);       // F1
  expect_key("\x1bOQ", 0, 0x3C);       // F2
  expect_key("\x1bOR", 0, 0x3D);       // F3
  expect_key("\x1bOS", 0, 0x3E);       // F4
  expect_key("\x1b[15~", 0, 0x3F);     // F5
  expect_key("\x1b[17~", 0, 0x40);     // F6
  expect_key("\x1b[21~", 0, 0x44);     // F10
  expect_key("\x1b[11~", 0, 0x3B);     // F1, rxvt form
  expect_key("\x1b[[A", 0, 0x3B);      // F1, Linux console form
  expect_key("\x1b[[E", 0, 0x3F);      // F5, Linux console form
  expect_key("\x1b[23~", 0, 0x85);     // F11
  expect_key("\x1b[24~", 0, 0x86);     // F12
  expect_key("\x1b[1;2P", 0, 0x54);    // Shift-F1
  expect_key("\x1b[1;2R", 0, 0x56);    // Shift-F3
  expect_key("\x1bO2R", 0, 0x56);      // Shift-F3, old xterm form
  expect_key("\x1b[21;2~", 0, 0x5D);   // Shift-F10
  expect_key("\x1b[1;5P", 0, 0x5E);    // Ctrl-F1
  expect_key("\x1b[21;5~", 0, 0x67);   // Ctrl-F10
  expect_key("\x1b[1;3P", 0, 0x68);    // Alt-F1
  expect_key("\x1b[19;3~", 0, 0x6F);   // Alt-F8
  expect_key("\x1b[19;7~", 0, 0x6F);   // Ctrl-Alt-F8: the BIOS takes Alt first
  expect_key("\x1b[19;9~", 0, 0x42);   // Super-F8: Super is not a PC key
}

TEST(KeyDecoder, XtermEditingKeys) {
  expect_key("\x1b[A", 0, 0x48);
  expect_key("\x1bOA", 0, 0x48);       // application cursor mode
  expect_key("\x1b[B", 0, 0x50);
  expect_key("\x1b[C", 0, 0x4D);
  expect_key("\x1b[D", 0, 0x4B);
  expect_key("\x1b[1;5D", 0, 0x73);    // Ctrl-Left
  expect_key("\x1b[1;5C", 0, 0x74);    // Ctrl-Right
  expect_key("\x1b[1;2A", 0, 0x48);    // Shift-Up is Up
  expect_key("\x1b[H", 0, 0x47);       // Home
  expect_key("\x1bOH", 0, 0x47);
  expect_key("\x1b[1~", 0, 0x47);
  expect_key("\x1b[7~", 0, 0x47);
  expect_key("\x1b[F", 0, 0x4F);       // End
  expect_key("\x1bOF", 0, 0x4F);
  expect_key("\x1b[4~", 0, 0x4F);
  expect_key("\x1b[8~", 0, 0x4F);
  expect_key("\x1b[1;5H", 0, 0x77);    // Ctrl-Home
  expect_key("\x1b[1;5F", 0, 0x75);    // Ctrl-End
  expect_key("\x1b[5~", 0, 0x49);      // PgUp
  expect_key("\x1b[6~", 0, 0x51);      // PgDn
  expect_key("\x1b[5;5~", 0, 0x84);    // Ctrl-PgUp
  expect_key("\x1b[6;5~", 0, 0x76);    // Ctrl-PgDn
  expect_key("\x1b[2~", 0, 0x52);      // Ins
  expect_key("\x1b[3~", 0, 0x53);      // Del
  expect_key("\x1b[3;3~", 0, 0xA3);    // Alt-Del
  expect_key("\x1b[Z", 0, 0x0F);       // Shift-Tab
}

TEST(KeyDecoder, CharactersAndControlKeys) {
  expect_key("a", 'a', 0x1E);
  expect_key("A", 'A', 0x1E);
  expect_key("1", '1', 0x02);
  expect_key("!", '!', 0x02);
  expect_key(" ", ' ', 0x39);
  expect_key("\r", 0x0D, 0x1C);        // Enter
  expect_key("\n", 0x0A, 0x1C);        // Ctrl-Enter
  expect_key("\t", 0x09, 0x0F);        // Tab
  expect_key("\x7f", 0x08, 0x0E);      // Backspace
  expect_key("\x08", 0x08, 0x0E);
  expect_key("\x0e", 0x0E, 0x31);      // Ctrl-N
  expect_key("\x19", 0x19, 0x15);      // Ctrl-Y
  expect_key("\x0c", 0x0C, 0x26);      // Ctrl-L
  expect_key("\x15", 0x15, 0x16);      // Ctrl-U
  expect_key("\xc3\xa9", 0x82, 0);     // é is code 82h
  expect_key("\xe2\x96\x88", 0xDB, 0); // the full block
  expect_no_key("\xe2\x82\xac");       // the euro sign is not in code page 437
  expect_no_key("\xff");               // not UTF-8
}

TEST(KeyDecoder, AltKeysAndEscape) {
  expect_key("\x1b", 0x1B, 0x01);      // a lone ESC after the wait is the Esc key
  expect_key("\x1b" "a", 0, 0x1E);     // Alt-A
  expect_key("\x1by", 0, 0x15);        // Alt-Y
  expect_key("\x1bY", 0, 0x15);        // Alt-Shift-Y
  expect_key("\x1b" "1", 0, 0x78);     // Alt-1
  expect_key("\x1b" "0", 0, 0x81);     // Alt-0
  expect_key("\x1b\x7f", 0, 0x0E);     // Alt-Backspace
  expect_key("\x1b\r", 0, 0x1C);       // Alt-Enter
  expect_key("\x1b[", 0, 0x1A);        // ESC [ with nothing after it: Alt-[
  expect_key("\x1bO", 0, 0x18);        // Alt-O
  EXPECT_EQ(hex(keys_of("\x1b\x1b")), "1B:01 1B:01");
  EXPECT_EQ(hex(keys_of("\x1b\x1b[A")), "1B:01 00:48");
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
  expect_no_key("\x1b[99~");
  expect_no_key("\x1b[1;5X");
  expect_no_key("\x1b[?1;2c");         // a device attributes answer is no key
  expect_no_key("\x1b[I");             // focus in
  expect_no_key("\x1b[<0;10;5M");      // a mouse report
  expect_no_key("\x1b[200~");          // bracketed paste start
  expect_no_key("\x1b[1$y");           // a mode report
  expect_no_key("\x1bOz");
  expect_no_key("\x1b[12;");           // cut off
  EXPECT_EQ(hex(keys_of("\x1b[99~x\x1b[3~")), "78:2D 00:53");
  // A sequence far too long is dropped to its end; nothing of it is typed.
  std::string longseq = "\x1b[" + std::string(200, '1') + "~a";
  EXPECT_EQ(hex(keys_of(longseq)), "61:1E");
}

TEST(KeyDecoder, BytesArriveInPieces) {
  KeyDecoder d;
  d.feed("\x1b");
  EXPECT_TRUE(d.pending());
  d.feed("[2");
  EXPECT_TRUE(d.take_events().empty());
  d.feed("1;5~\xc3");
  auto events = d.take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, (Keystroke{0, 0x67}));
  d.feed("\xa9");
  events = d.take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, (Keystroke{0x82, 0}));
  EXPECT_FALSE(d.pending());
}

TEST(KeyDecoder, CursorReportOnlyWhenExpected) {
  KeyDecoder d;
  d.expect_cursor_report(true);
  d.feed("\x1b[12;40R\x1b[1;2R");
  auto events = d.take_events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, InputEvent::kCursorReport);
  EXPECT_EQ(events[0].row, 12);
  EXPECT_EQ(events[0].column, 40);
  // One report was expected; the next is Shift-F3 again.
  EXPECT_EQ(events[1].kind, InputEvent::kKey);
  EXPECT_EQ(events[1].key, (Keystroke{0, 0x56}));
}

TEST(KeyDecoder, KittyKeys) {
  expect_key("\x1b[97u", 'a', 0x1E, true);
  expect_key("\x1b[97:65;2u", 'A', 0x1E, true);     // Shift-a with its shifted key
  expect_key("\x1b[49:33;2u", '!', 0x02, true);
  expect_key("\x1b[97;65u", 'A', 0x1E, true);       // Caps Lock on
  expect_key("\x1b[97;5u", 0x01, 0x1E, true);       // Ctrl-A
  expect_key("\x1b[121;3u", 0, 0x15, true);         // Alt-Y
  expect_key("\x1b[13u", 0x0D, 0x1C, true);         // Enter
  expect_key("\x1b[27u", 0x1B, 0x01, true);         // Esc
  expect_key("\x1b[9;2u", 0, 0x0F, true);           // Shift-Tab
  expect_key("\x1b[127u", 0x08, 0x0E, true);        // Backspace
  expect_key("\x1b[13~", 0, 0x3D, true);            // F3
  expect_key("\x1b[13;2~", 0, 0x56, true);          // Shift-F3
  expect_key("\x1b[1;129P", 0, 0x3B, true);         // F1 with Num Lock on
  expect_key("\x1b[57399;129u", '0', 0x52, true);   // keypad 0
  expect_key("\x1b[57425u", 0, 0x52, true);         // keypad Insert
  expect_key("\x1b[233u", 0x82, 0, true);           // é
  expect_key("\x1b[97;1:2u", 'a', 0x1E, true);      // a repeat is a key again
  expect_no_key("\x1b[97;1:3u", true);              // a release is not
  expect_no_key("\x1b[57441;2u", true);             // Shift alone
  expect_no_key("\x1b[57376u", true);               // F13: not a PC key
}

TEST(KeyDecoder, KittyTracksHeldKeysAndLocks) {
  KeyDecoder d;
  d.set_kitty_protocol(true);
  auto last_state = [&](std::string_view bytes) {
    d.feed(bytes);
    auto events = d.take_events();
    EXPECT_FALSE(events.empty()) << testing::PrintToString(std::string(bytes));
    return events.empty() ? -1 : int(events.back().shift_bits);
  };
  EXPECT_EQ(last_state("\x1b[57443;3u"), shift::kAlt);               // Alt down
  EXPECT_EQ(last_state("\x1b[57443;3:3u"), 0);                       // Alt up
  EXPECT_EQ(last_state("\x1b[57442;5u"), shift::kCtrl);              // left Ctrl down
  EXPECT_EQ(last_state("\x1b[57447;6u"), shift::kCtrl | shift::kRightShift);
  EXPECT_EQ(last_state("\x1b[97;1u"), 0);                            // a key says none are held
  EXPECT_EQ(last_state("\x1b[57358;65:3u"), shift::kCapsLock);       // Caps Lock released, on
  EXPECT_EQ(last_state("\x1b[97;193u"), shift::kCapsLock | shift::kNumLock);
  d.feed("\x1b[57359u");
  auto events = d.take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].shift_toggle, shift::kScrollLock);
  d.feed("\x1b[57362;5u");  // Ctrl-Pause
  events = d.take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::kBreak);
}

TEST(KeyDecoder, TerminalAnswers) {
  KeyDecoder d;
  d.feed("\x1b[?15u\x1b[?62;22c");
  auto events = d.take_events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, InputEvent::kKittyFlags);
  EXPECT_EQ(events[0].kitty_flags, 15);
  EXPECT_EQ(events[1].kind, InputEvent::kDeviceAttributes);
}

} // namespace
} // namespace pc
