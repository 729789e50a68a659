/*
 * Builds console fonts in memory, has ReadPsfGlyphs accept or refuse them, and follows the offsets
 * inside the file that OemFontFile makes from accepted glyphs. The glyph bytes follow one pattern,
 * glyph number plus row, so data taken from a neighbouring glyph or row shows up as a wrong value.
 */
#include "oem_font.h"

#include <gtest/gtest.h>

#include <string>

namespace wq_images {
namespace {

// at() throws past the end, so an offset that leads outside the file fails the test instead of
// reading stray memory.
unsigned Word(const std::string& s, std::size_t at) {
  return static_cast<unsigned char>(s.at(at)) | static_cast<unsigned char>(s.at(at + 1)) << 8;
}
unsigned long Dword(const std::string& s, std::size_t at) {
  return Word(s, at) | static_cast<unsigned long>(Word(s, at + 2)) << 16;
}

// A PSF1 font whose glyph c has the byte (c + row) in each row.
std::string Psf1(int height, int count) {
  std::string psf = {'\x36', '\x04', static_cast<char>(count > 256 ? 1 : 0),
                     static_cast<char>(height)};
  for (int c = 0; c < count; ++c)
    for (int row = 0; row < height; ++row) psf += static_cast<char>(c + row);
  return psf;
}

// The header is eight 32-bit fields, low byte first, and the glyphs follow at offset 32. Rows take
// whole bytes: a width of 9 needs 2 bytes per row, so 32 per glyph at height 16.
std::string Psf2(int width, int height, int count) {
  std::string psf(32, '\0');
  const unsigned long fields[] = {0x864AB572UL, 0, 32, 0, static_cast<unsigned long>(count),
                                  static_cast<unsigned long>(height * ((width + 7) / 8)),
                                  static_cast<unsigned long>(height),
                                  static_cast<unsigned long>(width)};
  for (int i = 0; i < 8; ++i)
    for (int b = 0; b < 4; ++b) psf[i * 4 + b] = static_cast<char>(fields[i] >> (8 * b));
  for (int c = 0; c < count; ++c)
    for (int row = 0; row < height * ((width + 7) / 8); ++row) psf += static_cast<char>(c + row);
  return psf;
}

struct PsfCase {
  std::string data;
  bool accepted;
};

class ReadPsfGlyphsTest : public ::testing::TestWithParam<PsfCase> {};

TEST_P(ReadPsfGlyphsTest, TakesOnly256GlyphsOf8By16) {
  std::string error;
  const auto glyphs = ReadPsfGlyphs(GetParam().data, &error);
  if (!GetParam().accepted) {
    EXPECT_TRUE(glyphs.empty());
    EXPECT_FALSE(error.empty());
    return;
  }
  ASSERT_EQ(glyphs.size(), 256u) << error;
  EXPECT_EQ(glyphs[0xB0][0], 0xB0);
  // 0xB0 + 15 is 0xBF. For glyph 255 below, row 1 gives 256, which wraps to 0.
  EXPECT_EQ(glyphs[0xB0][15], (0xB0 + 15) & 0xFF);
  EXPECT_EQ(glyphs[255][1], 0);
}

// A font of 512 glyphs passes because the first 256 are enough. Refused are a height of 14, a
// width of 9, 128 glyphs, data that ends one glyph early, a foreign signature and empty data.
INSTANTIATE_TEST_SUITE_P(
    Fonts, ReadPsfGlyphsTest,
    ::testing::Values(PsfCase{Psf1(16, 256), true}, PsfCase{Psf1(16, 512), true},
                      PsfCase{Psf2(8, 16, 256), true}, PsfCase{Psf1(14, 256), false},
                      PsfCase{Psf2(9, 16, 256), false}, PsfCase{Psf2(8, 16, 128), false},
                      PsfCase{Psf1(16, 256).substr(0, 4 + 255 * 16), false},
                      PsfCase{"MZ not a font at all", false}, PsfCase{"", false}));

// Reads the file as Windows and FreeType do: the MZ header's pointer to the
// NE header, its resource table, the FONT resource and the FNT header.
TEST(OemFontFileTest, HoldsOneOemFixedFontOfTheGlyphs) {
  std::string error;
  const auto glyphs = ReadPsfGlyphs(Psf1(16, 256), &error);
  ASSERT_EQ(glyphs.size(), 256u);
  const std::string fon = OemFontFile(glyphs, "Terminal");
  ASSERT_EQ(fon.substr(0, 2), "MZ");
  const std::size_t ne = Dword(fon, 0x3C);
  ASSERT_EQ(fon.substr(ne, 2), "NE");
  std::size_t res = ne + Word(fon, ne + 36);
  const unsigned shift = Word(fon, res);
  res += 2;
  ASSERT_EQ(Word(fon, res), 0x8008u);  // RT_FONT
  ASSERT_EQ(Word(fon, res + 2), 1u);
  // res now stands at the type block: 8 bytes, then the resource's offset and length in units of 1
  // << shift. With a shift of 4 the length is rounded up to 16 bytes, so the font's 5811 bytes are
  // listed as 5824.
  const std::size_t fnt = static_cast<std::size_t>(Word(fon, res + 8)) << shift;
  const std::size_t length = static_cast<std::size_t>(Word(fon, res + 10)) << shift;
  EXPECT_EQ(Word(fon, res + 20), 0u);  // no further resource type
  ASSERT_LE(fnt + length, fon.size());
  ASSERT_GE(length, Dword(fon, fnt + 2));
  EXPECT_EQ(Word(fon, fnt), 0x300u);
  EXPECT_EQ(static_cast<unsigned char>(fon[fnt + 85]), kOemCharSet);
  EXPECT_EQ(Word(fon, fnt + 86), 8u);   // pixel width
  EXPECT_EQ(Word(fon, fnt + 88), 16u);  // pixel height
  EXPECT_EQ(fon[fnt + 90] & 1, 0);      // fixed pitch
  EXPECT_EQ(static_cast<unsigned char>(fon[fnt + 95]), 0);
  EXPECT_EQ(static_cast<unsigned char>(fon[fnt + 96]), 255);
  // Nine characters take in the closing NUL.
  EXPECT_EQ(fon.substr(fnt + Dword(fon, fnt + 105), 9), std::string("Terminal", 9));
  for (int c : {0x00, 0x41, 0xB0, 0xDB, 0xFF}) {
    // The character table follows the 148-byte header, 6 bytes per character: 0x41 has its entry
    // at 148 + 65 * 6 = 538.
    const std::size_t entry = fnt + 148 + c * 6;
    EXPECT_EQ(Word(fon, entry), 8u);
    const std::size_t bits = fnt + Dword(fon, entry + 2);
    for (int row = 0; row < 16; ++row)
      EXPECT_EQ(static_cast<unsigned char>(fon.at(bits + row)), glyphs[c][row]) << c << " " << row;
  }
}

}  // namespace
}  // namespace wq_images
