/*
 * Checks memory as real-mode code addresses it: segment and offset fold into 20 bits, words and
 * strings lie over single bytes, and writes to the text page at B800 mark their cells. Tests that
 * store data build their own Memory on the heap, so nothing carries over between them.
 */
#include "memory.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(Memory, SegmentOffsetWrapsAt20Bits) {
  EXPECT_EQ(Memory::linear(0x0000, 0x0010), 0x00010u);
  EXPECT_EQ(Memory::linear(0x1234, 0x0005), 0x12345u);
  // FFFF0 + 10 = 100000: the carry into bit 20 is dropped, leaving 0.
  EXPECT_EQ(Memory::linear(0xFFFF, 0x0010), 0x00000u);
  EXPECT_EQ(Memory::linear(0xFFFF, 0xFFFF), 0x0FFEFu);
}

TEST(Memory, WordsAreLittleEndianAndWrapAtTheEnd) {
  auto m = std::make_unique<Memory>();
  m->write16(0x0040, 0x0010, 0xBEEF);
  EXPECT_EQ(m->read8(0x0040, 0x0010), 0xEF);
  EXPECT_EQ(m->read8(0x0040, 0x0011), 0xBE);
  EXPECT_EQ(m->read16(0x0041, 0x0000), 0xBEEF);  // the same place by another name

  m->write16(0xF000, 0xFFFF, 0x1234);  // linear FFFFF: the high byte wraps to 0
  EXPECT_EQ(m->read_linear8(0xFFFFF), 0x34);
  EXPECT_EQ(m->read_linear8(0x00000), 0x12);
  EXPECT_EQ(m->read16(0xF000, 0xFFFF), 0x1234);
}

TEST(Memory, WritesToTheTextPageMarkTheirCells) {
  auto m = std::make_unique<Memory>();
  m->clear_written_cells();
  m->write8(0xB800, 0x0000, 0);        // same value as before still counts
  m->write8(0xB800, 3 * 2 + 1, 0x1F);  // attribute byte of cell 3
  // Offset 3840 + 158 = 3998, two bytes a cell, so cell 1999; the word covers character and
  // attribute but marks one cell.
  m->write16(0xB800, 160 * 24 + 79 * 2, 0x0741);  // last cell
  m->write8(0xB800, 4000, 1);          // just past the page
  EXPECT_TRUE(m->written_cells().test(0));
  EXPECT_TRUE(m->written_cells().test(3));
  EXPECT_TRUE(m->written_cells().test(1999));
  EXPECT_EQ(m->written_cells().count(), 3u);
}

TEST(Memory, StringsAndBlocks) {
  auto m = std::make_unique<Memory>();
  m->write_asciiz(0x2000, 0x0100, "COMSPEC=C:\\COMMAND.COM");
  EXPECT_EQ(m->read_asciiz(0x2000, 0x0100), "COMSPEC=C:\\COMMAND.COM");
  EXPECT_EQ(m->read_asciiz(0x2000, 0x0100, 7), "COMSPEC");
  m->fill(0x2000, 0x0200, 0xAA, 3);
  uint8_t b[4];
  m->read_block(0x2000, 0x0200, b, 4);
  EXPECT_EQ(b[0], 0xAA);
  EXPECT_EQ(b[2], 0xAA);
  // Zero here shows that fill stopped after three bytes.
  EXPECT_EQ(b[3], 0x00);
}

} // namespace
} // namespace pc
