// The console services on the headless machine: video state, key
// translation (Ctrl-C performs STOP RUN), the text attribute, character
// output with wrap and scroll, and the position conversions. An
// extension's statement (hook 0) calls the services.
#include "program_fixture.h"

namespace {

using namespace cobolrt_test;
using namespace cobolrt::layout;

class ConsoleScreen : public ProgramTest {
protected:
  // Hook 0 runs `body` with the run-time; the program runs it once.
  Outcome run_with(std::function<void(cobolrt::Runtime&)> body) {
    // The hook is set from before_run because it has to be registered with the run-time that
    // executes this program. The body is captured by value and so outlives this call.
    before_run = [this, body] {
      auto& rt = host->runtime();
      rt.set_hook(0, rt.add_native([&rt, body](pc::Regs&) { body(rt); }));
    };
    return run(program("line 1\n" + word_line({cobolrt::make_control(cobolrt::kSubHook0, 0)}) + " line 2\n stop\n"));
  }
  // Returns the registers as the service left them; callers read the result from AL or BX.
  static pc::Regs service(cobolrt::Runtime& rt, unsigned k, uint16_t bx = 0, uint8_t al = 0) {
    pc::Regs r;
    r.bx = bx;
    r.set_al(al);
    rt.call_service(k, r);
    return r;
  }
};

TEST_F(ConsoleScreen, VideoStateAtFirstEntry) {
  headless = true;
  Outcome r = run(program("stop\n"));
  auto& rt = host->runtime();
  // The field holds the address of the row count, not the count itself, hence the two reads.
  EXPECT_EQ(rt.d8(rt.d16(kScreenRowsPointer)), 25);
  EXPECT_EQ(rt.d8(rt.d16(kScreenColumnsPointer)), 80);
  EXPECT_EQ(rt.d16(kCursorShape), 0x0707) << "mode 3";
  // Positions count from 1, so the last cell is 2000 and the end position, 2001, is one past it.
  EXPECT_EQ(rt.d16(kEndPosition), 80 * 25 + 1);
  EXPECT_EQ(rt.d16(kCurrentPosition), 24 * 80 + 1) << "the first column of the last row";
  EXPECT_EQ(rt.d8(kDefaultAttribute), 0x07);
}

TEST_F(ConsoleScreen, KeyTranslation) {
  struct Case {
    uint8_t scan;  // extended key, 0: the character
    uint8_t ch;
    uint8_t result;
  };
  // F1 and F10 (0x3B, 0x44) give 0x0E and 0x17, and their shifted forms give the same codes.
  // Cursor up and Delete return the scan code with the high bit set, 0x48 as 0xC8. Ordinary
  // characters, Escape included, come back unchanged.
  const Case cases[] = {
      {0x3B, 0, 0x0E}, {0x44, 0, 0x17}, {0x54, 0, 0x0E}, {0x5D, 0, 0x17}, {0x4B, 0, 0x1A}, {0x4D, 0, 0x1C},
      {0x75, 0, 0x18}, {0x0F, 0, 0x02}, {0x48, 0, 0xC8}, {0x53, 0, 0xD3}, {0, 'a', 'a'},   {0, 0x1B, 0x1B},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.scan));
    headless = true;
    keys = [&](pc::HeadlessBackend& k) {
      if (c.scan) k.press_extended(c.scan);
      else k.press(pc::DosKey{c.ch, 0});
    };
    uint8_t got = 0;
    Outcome r = run_with([&](cobolrt::Runtime& rt) { got = service(rt, 66).al(); });
    EXPECT_EQ(r.lines, (std::vector<int>{1, 2}));
    EXPECT_EQ(got, c.result);
  }
}

TEST_F(ConsoleScreen, CtrlCAtAKeyReadPerformsStopRun) {
  for (unsigned k : {33u, 66u}) {
    SCOPED_TRACE(k);
    headless = true;
    keys = [](pc::HeadlessBackend& keys) { keys.press(pc::DosKey{0x03, 0x2E}); };
    Outcome r = run_with([&](cobolrt::Runtime& rt) { service(rt, k); });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.lines, (std::vector<int>{1}));
    EXPECT_EQ(r.trace.back(), "stop");
  }
}

TEST_F(ConsoleScreen, TextAttribute) {
  struct Case {
    uint16_t bx;
    uint8_t current, default_after;
  };
  // BL holds the colours, background in the high half byte. BH says what applies: 1 foreground, 2
  // background, 4 high intensity, 8 reverse, 0x10 underline, 0x20 blink, 0x80 store as default. In
  // 0x0B9C, reverse swaps only the three-bit colours 1 and 4, so 0x9C becomes 0xC9.
  const Case cases[] = {
      {0x0314, 0x14, 0x07},  // both colours given
      {0x0114, 0x04, 0x07},  // foreground only: the default's background
      {0x0214, 0x17, 0x07},  // background only: the default's foreground
      {0x0B14, 0x41, 0x07},  // reverse swaps the nibbles
      {0x0B9C, 0xC9, 0x07},  // keeping intensity and blink in place
      {0x2314, 0x94, 0x07},  // blink
      {0x0714, 0x1C, 0x07},  // high intensity
      {0x1314, 0x14, 0x07},  // underline does nothing on colour
      {0x8314, 0x14, 0x14},  // the new default
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bx);
    uint8_t current = 0, def = 0, after_reset = 0;
    Outcome r = run_with([&](cobolrt::Runtime& rt) {
      service(rt, 64, c.bx);
      current = rt.d8(kCurrentAttribute);
      def = rt.d8(kDefaultAttribute);
      // Service 65 puts the default back as the current attribute, which is 0x07 except after the
      // case that stored 0x14.
      service(rt, 65);
      after_reset = rt.d8(kCurrentAttribute);
    });
    EXPECT_EQ(current, c.current);
    EXPECT_EQ(def, c.default_after);
    EXPECT_EQ(after_reset, c.default_after);
  }
}

TEST_F(ConsoleScreen, MonochromeAttributes) {
  headless = true;
  uint8_t plain = 0, underline = 0;
  // The mode byte in the BIOS data area must be 7 before the program starts. The colours in BL are
  // then ignored.
  keys = [this](pc::HeadlessBackend&) { machine->memory.write8(0x40, 0x49, 7); };  // mode 7
  Outcome r = run_with([&](cobolrt::Runtime& rt) {
    service(rt, 64, 0x0314);
    plain = rt.d8(kCurrentAttribute);
    service(rt, 64, 0x1714);
    underline = rt.d8(kCurrentAttribute);
  });
  EXPECT_EQ(plain, 0x07);
  EXPECT_EQ(underline, 0x09) << "0x07, high intensity, bits 1-2 cleared";
}

TEST_F(ConsoleScreen, CharacterOutputWrapsAndScrolls) {
  headless = true;
  uint16_t position = 0;
  Outcome r = run_with([&](cobolrt::Runtime& rt) {
    service(rt, 64, 0x031E);  // yellow on blue
    pc::Regs at;
    at.bx = 0x1901;  // row 25, column 1
    rt.call_service(57, at);
    // The first 80 characters fill row 25 and the other five go to the new line. Character 80 is
    // 'A' + 80 % 26, a "C", so that line reads "CDEFG".
    for (int i = 0; i < 85; ++i) service(rt, 67, 0, uint8_t('A' + i % 26));
    position = rt.d16(kCurrentPosition);
  });
  EXPECT_EQ(r.status, 0);
  // Row 25 was filled past column 80, so the screen scrolled once.
  std::string first;
  for (int i = 0; i < 80; ++i) first += char('A' + i % 26);
  EXPECT_EQ(row_text(23), first);
  EXPECT_EQ(row_text(24), "CDEFG");
  EXPECT_EQ(machine->video.attribute_at(23, 0), 0x1E);
  // Column 11 was never written, so its attribute can only come from the scroll.
  EXPECT_EQ(machine->video.attribute_at(24, 10), 0x1E) << "the new line has the current attribute";
  EXPECT_EQ(position, 24 * 80 + 6) << "the run-time's position stays with the cursor";
}

TEST_F(ConsoleScreen, PositionConversions) {
  struct Case {
    uint16_t linear, row_column;
  };
  // The linear position is (row - 1) * 80 + column, and the packed form has the row in the high
  // byte: 2000 is row 25, column 80, or 0x1950. The cases include both sides of a row change, 80
  // and 81.
  const Case cases[] = {{1, 0x0101}, {80, 0x0150}, {81, 0x0201}, {2000, 0x1950}, {1921, 0x1901}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linear);
    uint16_t rc = 0, back = 0;
    run_with([&](cobolrt::Runtime& rt) {
      rc = service(rt, 50, c.linear).bx;
      back = service(rt, 51, c.row_column).bx;
    });
    EXPECT_EQ(rc, c.row_column);
    EXPECT_EQ(back, c.linear);
  }
}

TEST_F(ConsoleScreen, CursorAndClearing) {
  headless = true;
  keys = [this](pc::HeadlessBackend&) {
    for (int row = 0; row < 25; ++row)
      for (int c = 0; c < 80; ++c) machine->video.put(row, c, '#', 0x07);
  };
  uint16_t shown = 0, hidden = 0;
  Outcome r = run_with([&](cobolrt::Runtime& rt) {
    pc::Regs at;
    at.bx = 0x030A;
    rt.call_service(57, at);
    // The row byte is 0, so the row is the one the cursor was just put on; 19 characters stay in
    // front of column 20.
    service(rt, 63, 0x0014);  // clear from column 20 of row 3
    service(rt, 61, 5 * 80 + 41);  // from row 6, column 41, to the end
    service(rt, 58);
    shown = machine->video.cursor_shape();
    service(rt, 59);
    hidden = machine->video.cursor_shape();
  });
  EXPECT_EQ(row_text(2), std::string(19, '#'));
  EXPECT_EQ(row_text(4), std::string(80, '#'));
  EXPECT_EQ(row_text(5), std::string(40, '#'));
  EXPECT_EQ(row_text(6), "");
  // Neither clearing moves the cursor: it is still at row 3, column 10, counted here from 0.
  EXPECT_EQ(machine->video.cursor_row(), 2);
  EXPECT_EQ(machine->video.cursor_column(), 9);
  EXPECT_EQ(shown, 0x0707);
  EXPECT_FALSE(hidden == 0x0707);
}

}  // namespace
