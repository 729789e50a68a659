// The OEM font that scripts/wine-oem-font.sh puts into the Wine prefix, as
// a program meets it: asked for by face in the OEM character set, drawn
// through GDI with the bytes of code page 437.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

class OemFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LOGFONTA lf = {};
    lf.lfHeight = 16;
    lf.lfCharSet = OEM_CHARSET;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strcpy(lf.lfFaceName, "Terminal");
    font_ = CreateFontIndirectA(&lf);
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 8;
    info.bmiHeader.biHeight = -16;  // top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_),
                               nullptr, 0);
    old_bitmap_ = SelectObject(dc_, bitmap_);
    old_font_ = SelectObject(dc_, font_);
  }
  void TearDown() override {
    SelectObject(dc_, old_font_);
    SelectObject(dc_, old_bitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    DeleteObject(font_);
  }

  // The pixels that the byte's glyph sets in the 8 x 16 cell, row by row.
  int InkOf(unsigned char byte, int first_row = 0, int rows = 16) {
    RECT cell = {0, 0, 8, 16};
    SetBkColor(dc_, RGB(255, 255, 255));
    SetTextColor(dc_, RGB(0, 0, 0));
    const char text = static_cast<char>(byte);
    ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &cell, &text, 1, nullptr);
    GdiFlush();
    int ink = 0;
    for (int i = first_row * 8; i < (first_row + rows) * 8; ++i) ink += (bits_[i] & 0xFFFFFF) == 0;
    return ink;
  }

  HFONT font_ = nullptr;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr, old_font_ = nullptr;
  DWORD* bits_ = nullptr;
};

TEST_F(OemFontTest, IsAFixedOemFontOf8By16Cells) {
  TEXTMETRICA tm = {};
  ASSERT_TRUE(GetTextMetricsA(dc_, &tm));
  char face[LF_FACESIZE] = "";
  GetTextFaceA(dc_, sizeof face, face);
  EXPECT_STREQ(face, "Terminal");
  EXPECT_EQ(tm.tmCharSet, OEM_CHARSET);
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAveCharWidth, 8);
  EXPECT_EQ(tm.tmMaxCharWidth, 8);
  EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // the bit set means variable pitch
  EXPECT_EQ(tm.tmFirstChar, 0);
  EXPECT_EQ(tm.tmLastChar, 255);
}

// Code page 437's block, shade and line characters, where Windows-1252 has
// letters and signs of much less ink.
TEST_F(OemFontTest, DrawsTheBytesAsCodePage437) {
  EXPECT_EQ(InkOf(0xDB), 8 * 16);                    // full block
  // The PC's half blocks and middle line split the cell below its 7th row.
  EXPECT_EQ(InkOf(0xDC, 0, 7), 0);                   // lower half block
  EXPECT_EQ(InkOf(0xDC, 7, 9), 8 * 9);
  EXPECT_EQ(InkOf(0xDF, 0, 7), 8 * 7);               // upper half block
  EXPECT_EQ(InkOf(0xDF, 7, 9), 0);
  EXPECT_EQ(InkOf(0xC4), 8);                         // horizontal line
  EXPECT_EQ(InkOf(0xC4, 7, 1), 8);
  const int light = InkOf(0xB0), medium = InkOf(0xB1), dark = InkOf(0xB2);
  EXPECT_GT(light, 16);
  EXPECT_LT(light, medium);
  EXPECT_LT(medium, dark);
  EXPECT_LT(dark, 8 * 16);
}

}  // namespace
