#include "bios_video.h"

#include <gtest/gtest.h>

#include "backend_headless.h"
#include "machine.h"
#include "screen_dump.h"

namespace pc {
namespace {

class VideoTest : public testing::Test {
protected:
  Regs int10(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    Regs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    m.int10(r);
    return r;
  }
  void write(int row, int column, const char* text, uint8_t attribute = 0x07) {
    for (int i = 0; text[i]; ++i) m.video.put(row, column + i, uint8_t(text[i]), attribute);
  }
  std::string row(int r) { return screen_dump::row_text(m, r); }
  Machine m{MachineOptions{}};
  Video& v = m.video;
};

TEST_F(VideoTest, StartsBlankLightGreyWithTheCursorHome) {
  std::string blank_line = std::string(160, '0');
  for (int i = 0; i < 80; ++i) blank_line[2 * i + 1] = '7';
  std::string attributes;
  for (int r = 0; r < 25; ++r) attributes += blank_line + "\n";
  EXPECT_EQ(screen_dump::attribute_dump(m), attributes);
  EXPECT_EQ(screen_dump::text_dump(m), [] {
    std::string s;
    for (int r = 0; r < 25; ++r) s += std::string(80, ' ') + "\n";
    return s;
  }());
  EXPECT_EQ(v.cursor_row(), 0);
  EXPECT_EQ(v.cursor_column(), 0);
  EXPECT_EQ(v.cursor_shape(), 0x0607);
  EXPECT_TRUE(v.cursor_visible());
  // The BIOS data area tells the same.
  EXPECT_EQ(m.memory.read8(0x40, 0x49), 3);
  EXPECT_EQ(m.memory.read16(0x40, 0x4A), 80);
  EXPECT_EQ(m.memory.read16(0x40, 0x60), 0x0607);
  EXPECT_EQ(m.memory.read8(0x40, 0x84), 24);
  Regs r = int10(0x0F00);
  EXPECT_EQ(r.al(), 3);
  EXPECT_EQ(r.ah(), 80);
  EXPECT_EQ(r.bh(), 0);
}

TEST_F(VideoTest, CellsAreInTheB800Page) {
  v.put(2, 5, 'Q', 0x1E);
  EXPECT_EQ(m.memory.read8(0xB800, (2 * 80 + 5) * 2), 'Q');
  EXPECT_EQ(m.memory.read8(0xB800, (2 * 80 + 5) * 2 + 1), 0x1E);
  m.memory.write8(0xB800, (3 * 80 + 7) * 2, 'Z');  // a program writing the page itself
  EXPECT_EQ(v.char_at(3, 7), 'Z');
}

TEST_F(VideoTest, CursorPositionAndShape) {
  int10(0x0200, 0, 0, 0x0C28);  // row 12, column 40
  EXPECT_EQ(m.memory.read16(0x40, 0x50), 0x0C28);
  Regs r = int10(0x0300);
  EXPECT_EQ(r.dx, 0x0C28);
  EXPECT_EQ(r.cx, 0x0607);
  int10(0x0200, 0, 0, 0x1950);  // row 25 does not exist: ignored
  EXPECT_EQ(v.cursor_row(), 12);
  int10(0x0100, 0, 0x0707);
  EXPECT_EQ(v.cursor_shape(), 0x0707);
  int10(0x0100, 0, 0x2000);  // bit 5 of the start line hides it
  EXPECT_FALSE(v.cursor_visible());
  v.set_cursor_shape(0x0707);
  v.show_cursor(false);
  EXPECT_EQ(v.cursor_shape(), 0x2707);
  v.show_cursor(true);
  EXPECT_EQ(v.cursor_shape(), 0x0707);
}

TEST_F(VideoTest, WriteCharacterWithAndWithoutAttribute) {
  int10(0x0200, 0, 0, 0x0A4E);  // row 10, column 78
  int10(0x0941, 0x001F, 5);     // 'A' in 1Fh five times: wraps to the next row
  EXPECT_EQ(row(10).substr(78), "AA");
  EXPECT_EQ(row(11), "AAA");
  EXPECT_EQ(v.attribute_at(11, 2), 0x1F);
  EXPECT_EQ(v.cursor_column(), 78);  // the cursor does not move
  int10(0x0A42, 0, 2);          // 'B' twice, attributes kept
  EXPECT_EQ(row(10).substr(78), "BB");
  EXPECT_EQ(v.attribute_at(10, 79), 0x1F);
  Regs r = int10(0x0800);
  EXPECT_EQ(r.ax, 0x1F42);
  int10(0x0200, 0, 0, 0x1800);
  int10(0x0943, 0x0007, 200);  // past the end of the screen: not written
  EXPECT_EQ(row(24), std::string(80, 'C'));
}

TEST_F(VideoTest, TeletypeActsOnControlCharacters) {
  for (char c : std::string("ab\rX\nY\bZ")) int10(uint16_t(0x0E00 | uint8_t(c)));
  EXPECT_EQ(row(0), "Xb");
  EXPECT_EQ(row(1), " Z");
  EXPECT_EQ(v.cursor_row(), 1);
  EXPECT_EQ(v.cursor_column(), 2);
  int10(0x0E07);  // BEL sounds, writes nothing
  EXPECT_EQ(row(1), " Z");
  ASSERT_EQ(HeadlessBackend::of(m).tones().size(), 1u);
  EXPECT_EQ(HeadlessBackend::of(m).tones()[0].hz, Sound::kBellHz);
  v.set_cursor(0, 0);
  int10(0x0E08);  // BS at column 0 stays
  EXPECT_EQ(v.cursor_column(), 0);
}

TEST_F(VideoTest, TeletypeWrapsAndScrollsAtTheBottom) {
  write(0, 0, "first line");
  write(24, 0, "last", 0x1E);
  v.set_cursor(24, 78);
  v.teletype('x');
  v.teletype('y');  // fills column 79, wraps: the screen scrolls up
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(row(23), "last" + std::string(74, ' ') + "xy");
  EXPECT_EQ(row(24), "");
  EXPECT_EQ(v.cursor_row(), 24);
  EXPECT_EQ(v.cursor_column(), 0);
  // The new line takes the attribute of the cell at the cursor (1Eh at
  // column 0 of the last row).
  EXPECT_EQ(v.attribute_at(24, 0), 0x1E);
  EXPECT_EQ(v.attribute_at(24, 79), 0x1E);
  v.set_cursor(24, 5);
  v.teletype('\n');
  EXPECT_EQ(row(22), "last" + std::string(74, ' ') + "xy");
  EXPECT_EQ(v.cursor_row(), 24);
  EXPECT_EQ(v.cursor_column(), 5);
}

TEST_F(VideoTest, ScrollWindowsUpAndDown) {
  // Rows 0-5 hold aaaaaaaaaa to ffffffffff; the window is rows 1-4,
  // columns 2-5; new lines are blanks in 70h.
  struct Case { uint16_t ax; const char* rows[6]; int blank_row; };
  const Case cases[] = {
      {0x0601, {"aaaaaaaaaa", "bbccccbbbb", "ccddddcccc", "ddeeeedddd", "ee    eeee", "ffffffffff"}, 4},
      {0x0702, {"aaaaaaaaaa", "bb    bbbb", "cc    cccc", "ddbbbbdddd", "eecccceeee", "ffffffffff"}, 1},
  };
  for (const Case& c : cases) {
    Machine fresh{MachineOptions{}};
    for (int r = 0; r < 6; ++r)
      for (int i = 0; i < 10; ++i) fresh.video.put(r, i, uint8_t('a' + r), 0x07);
    Regs r;
    r.ax = c.ax;
    r.bx = 0x7000;
    r.cx = 0x0102;
    r.dx = 0x0405;
    fresh.int10(r);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(screen_dump::row_text(fresh, i), c.rows[i])
          << std::hex << c.ax << " row " << i;
    EXPECT_EQ(fresh.video.attribute_at(c.blank_row, 3), 0x70);
    EXPECT_EQ(fresh.video.attribute_at(c.blank_row, 6), 0x07);
  }
  // Zero lines, or more than the window holds, clear it.
  write(5, 5, "text");
  int10(0x0600, 0x1F00, 0x0000, 0x184F);
  EXPECT_EQ(row(5), "");
  EXPECT_EQ(v.attribute_at(12, 40), 0x1F);
  write(5, 5, "text");
  int10(0x0619, 0x1F00, 0x0000, 0x184F);
  EXPECT_EQ(row(5), "");
  // A window reaching past the screen is cut at its edge.
  write(24, 79, "Z");
  int10(0x0601, 0x0700, 0x1800, 0xFFFF);
  EXPECT_EQ(row(24), "");
}

TEST_F(VideoTest, SetModeClearsAndWriteStringWrites) {
  write(3, 3, "something");
  v.set_cursor(5, 5);
  int10(0x0003);
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(v.cursor_row(), 0);
  const char text[] = "Hi\r\nyo";
  m.memory.write_block(0x2000, 0x0100, text, 6);
  Regs r;
  r.ax = 0x1301;  // move the cursor
  r.bx = 0x004E;
  r.cx = 6;
  r.dx = 0x0A0A;
  r.es = 0x2000;
  r.bp = 0x0100;
  m.int10(r);
  EXPECT_EQ(row(10), "          Hi");
  EXPECT_EQ(row(11), "yo");
  EXPECT_EQ(v.attribute_at(10, 10), 0x4E);
  EXPECT_EQ(v.cursor_row(), 11);
  EXPECT_EQ(v.cursor_column(), 2);
}

} // namespace
} // namespace pc
