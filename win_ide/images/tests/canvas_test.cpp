/*
 * Checks the bitmap and icon writers by reading little-endian fields out of the strings they
 * return, and the toolbar strip by looking at its pixels on the canvas. A small hand-made canvas
 * shows the row and nibble order.
 */
#include "canvas.h"

#include <gtest/gtest.h>

#include "drawings.h"

namespace wq_images {
namespace {

unsigned u16(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8;
}
unsigned u32(const std::string& s, size_t at) { return u16(s, at) | u16(s, at + 2) << 16; }

TEST(Bitmap4, ToolbarStripIs504By33At4Bits) {
  const std::string bmp = Bitmap4(ToolbarStrip());
  ASSERT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(u32(bmp, 2), bmp.size());
  EXPECT_EQ(u32(bmp, 18), 504u);  // width
  EXPECT_EQ(u32(bmp, 22), 33u);   // height
  EXPECT_EQ(u16(bmp, 28), 4u);    // bits per pixel
  EXPECT_EQ(u32(bmp, 10), 14u + 40 + 64);
  // 504 pixels at 4 bits take 252 bytes, already a multiple of four, so the rows carry no padding.
  EXPECT_EQ(bmp.size(), 14u + 40 + 64 + 252 * 33);
}

TEST(Bitmap4, RowsAreBottomUpWithTheHighNibbleFirst) {
  Canvas c(8, 2, kBlack);
  c.set(0, 0, kWhite);  // top-left
  c.set(1, 1, kRed);    // bottom row, second pixel
  const std::string bmp = Bitmap4(c);
  const size_t bits = u32(bmp, 10);
  // Row 1 is black, then red: 0 in the high nibble and 9 in the low one. Eight pixels fill 4
  // bytes, so the next row starts at bits + 4.
  EXPECT_EQ(static_cast<uint8_t>(bmp[bits]), 0x09);      // bottom row first
  EXPECT_EQ(static_cast<uint8_t>(bmp[bits + 4]), 0xF0);  // then the top row
}

TEST(Icon4, ThreeSizesAt16Colours) {
  const std::string ico =
      Icon4({ProgramIcon(48), ProgramIcon(32), ProgramIcon(16)}, kIconTransparent);
  ASSERT_EQ(u16(ico, 2), 1u);
  ASSERT_EQ(u16(ico, 4), 3u);
  const unsigned sizes[] = {48, 32, 16};
  for (int i = 0; i < 3; ++i) {
    const size_t e = 6 + 16 * i;
    EXPECT_EQ(static_cast<uint8_t>(ico[e]), sizes[i]);
    EXPECT_EQ(static_cast<uint8_t>(ico[e + 2]), 16);
    EXPECT_EQ(u16(ico, e + 6), 4u);
    const unsigned size = u32(ico, e + 8), offset = u32(ico, e + 12);
    ASSERT_LE(offset + size, ico.size());
    EXPECT_EQ(u32(ico, offset + 4), sizes[i]);
    EXPECT_EQ(u32(ico, offset + 8), 2 * sizes[i]);  // colour and mask rows
    // Rows are padded to 32 bits: at 48 pixels a colour row is 24 bytes and a mask row 8, so the
    // image takes 104 + 48 * 32 = 1640 bytes.
    const unsigned row4 = (sizes[i] * 4 + 31) / 32 * 4, row1 = (sizes[i] + 31) / 32 * 4;
    EXPECT_EQ(size, 40 + 64 + sizes[i] * (row4 + row1));
  }
}

TEST(ToolbarStrip, EveryUsedImageIsDrawnInsideItsCell) {
  const Canvas strip = ToolbarStrip();
  for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 14, 16, 18, 19}) {
    int drawn = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x)
        drawn += strip.at(24 * n + x, y) != kToolbarBackground;
    EXPECT_GT(drawn, 40) << "image " << n;
  }
  for (int y = 24; y < 33; ++y)
    for (int x = 0; x < 504; ++x) ASSERT_EQ(strip.at(x, y), kToolbarBackground);
}

}  // namespace
}  // namespace wq_images
